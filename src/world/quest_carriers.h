// Which monsters or containers of a map may take its quest item: the game
// hands the item out by this table, and the room compiler refuses a room
// that lacks the carriers its row counts on.
#pragma once

#include <span>
#include <vector>

// Who may carry a map's item.
enum class Carrier {
  goblin2, beholder, bat2, skeletonWarrior, zombie, orc2, demon2, spider, cyclops, darkKnight, scorpion,
  chest, coffin, box, tombstones, buckets, shelves
};

// The ring hides in one room of floor 12, drawn per game from these maps.
constexpr int firstRingRoom = 121;
constexpr int lastRingRoom = 128;
// A row's map that stands for whichever ring room the game drew.
constexpr int ringRoom = -1;

struct QuestCarriers {
  int map;
  int sub;        // -1: any sub-location
  int itemId;     // the green diamonds wait for the floor marker
  int drawnUpTo;  // 0: the first candidate takes the item; n: the k-th, k drawn from 1..n
  bool kindDrawn; // one of the kinds is drawn per game; the first of that kind takes it
  std::vector<Carrier> kinds;
};

std::span<const QuestCarriers> QuestCarrierRows();

// What the game's rules read from an item's id, category and pointer frame.
#pragma once

#include "state/item.h"

// Categories: 2 (worn equipment) and 6 (potions, elixirs and books, which
// have a quick-bar slot of their own) are the equipable ones; only they go
// into their equipSlot and into the merchants' index tables.
inline bool IsEquipable(const tItem& item) { return item.category == 2 || item.category == 6; }

constexpr int poisonId = 56;
constexpr int ironKeyId = 600;  // opens locked chests
constexpr int antidoteId = 57;
constexpr int vigourPotionId = 65;
constexpr int vashekNecklaceId = 705;
constexpr int vashekRingId = 1208;
constexpr int wrathElixirId = 54;  // the skeleton warriors of the first hidden passage carry one
constexpr int wardingTomeId = 61;
constexpr int mightTomeId = 62;
constexpr int scentedOilId = 63;  // a trade good: no use of its own
constexpr int wisdomTomeId = 64;

// What reading the tomes of warding and might teaches for good.
constexpr int wardingTomeDefence = 2;
constexpr int mightTomeAttack = 1;

// The gems and diamonds the castle's doors, altars and quests ask for.
constexpr int greenGemId = 68;
constexpr int redGemId = 69;
constexpr int blueGemId = 70;
constexpr int yellowGemId = 72;
constexpr int greenDiamondId = 73;
constexpr int blueDiamondId = 74;
constexpr int redDiamondId = 75;
constexpr int yellowDiamondId = 76;

// Door keys a rule names.
constexpr int castleKeyId = 602;
constexpr int lavaKeyId = 604;
constexpr int vashekKeyId = 605;
constexpr int volcanoKeyId = 607;
constexpr int zedivKeyId = 610;

inline bool IsHealingPotion(int id) { return id == 45 || id == 47 || id == 49; }
inline bool IsDefenceElixir(int id) { return id >= 50 && id <= 52; }
inline bool IsAttackElixir(int id) { return id >= 53 && id <= 55; }
// Tomes of warding and might, and of wisdom (a level): read once, kept for good.
inline bool IsBook(int id) { return id == 61 || id == 62 || id == 64; }
// Potions and elixirs look for a quick-bar slot first when picked up.
inline bool IsQuickStacking(int id) { return IsHealingPotion(id) || IsDefenceElixir(id) || IsAttackElixir(id); }

inline bool IsQuestObject(int id) { return id >= 68 && id <= 80; }
inline bool IsKey(int id) { return id >= 600 && id <= 699; }
inline bool IsDoorKey(int id) { return id >= 601 && id <= 610; }
inline bool IsShield(int id) { return id >= 800 && id <= 899; }
// Keys and Vashek's two pieces stay with the hero: merchants never buy them.
inline bool IsUnsellable(int id) { return (id >= 600 && id <= 610) || id == vashekNecklaceId || id == vashekRingId; }

// The pointer frames of weapons held in both hands.
inline bool IsTwoHandedFrame(int pointerFrame) {
  return pointerFrame == 20 || pointerFrame == 23 || pointerFrame == 29 || pointerFrame == 30;
}

// Which random-pick table a loaded item goes into.
enum class IndexTable { none, wares, potions };

inline IndexTable IndexTableFor(const tItem& item) {
  if (IsQuestObject(item.id) || !(IsEquipable(item) || item.id == 600)) return IndexTable::none;
  switch (item.id) {
    case 45: case 47: case 49: case 50: case 51: case 52: case 53: case 54: case 55:
    case 61: case 62: case 63: case 64: case 65: case 600:
      return IndexTable::potions;
    default:
      return IndexTable::wares;
  }
}

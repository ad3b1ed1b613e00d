// Loot on the ground: items and gold coins, what monsters and vases drop,
// and picking them up with a click. Positions are on the play area.
#pragma once

#include <memory>

struct tItem;
struct Tunit;

struct TgroundItem {
  std::shared_ptr<const tItem> item;
  int x = 0, y = 0;  // centre
  int dropY = 0;
  int quantity = 1;
  int mapNumber = 0;
  int mapSub = 0;
  // Clock value of the drop: a fresh item hops as it lands, and cannot be
  // taken before it has. Not saved: loaded loot lies still.
  int droppedAt = -100000;
};

// A coin's glint.
struct Tshine {
  float x = 0, y = 0;
  int frame = 0;
  int nextTime = 0;   // when the next glint starts
  int frameTime = 0;  // when the glint's next frame is due
};

struct Tcoin {
  float x = 0, y = 0;
  float floorY = 0;  // where it lands
  int frame = 0;
  int frameTime = 0;
  float vx = 0, vy = 0;
  int spare = 0;  // kept for the save line
  std::shared_ptr<Tshine> shine;
  int mapNumber = 0;
  int mapSub = 0;
};

// A coin's glint at (x, y), the first one 300 to 900 ms from now.
std::shared_ptr<Tshine> NewShine(float x, float y);

// number: the item's number in the table, or -1 for a random item.
void DropItem(float x, float y, int number, int quantity);
void DropCoin(float x, float y);
// One of the two coin sounds, played whenever coins spill.
void PlayCoinSound(int column);
// A handful of coins with their jingle.
void SpillCoins(float x, float y);
// A dead monster's drop: a potion for a hero in need, an item or coins.
void DropMonsterLoot(const Tunit& monster);

// Whether it lies in this room on the tile under the hand, where a click
// takes it.
bool CoinUnderHand(const Tcoin& coin);
bool GroundItemUnderHand(const TgroundItem& ground);

// Each draws its loot, picks up what the pointer takes and returns the
// pointer frame to use.
int UpdateCoins(int cursorFrame);
int UpdateGroundItems(int cursorFrame);
void DrawGroundItemTooltip();

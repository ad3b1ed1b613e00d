/*
 * Answers questions about single rooms from the map number, some also from a tile, unit type, item
 * or door frame. Longer sets of rooms sit in constant arrays searched by one helper; the other
 * rules compare numbers directly. Nothing here reads or changes game state, so the functions can
 * be called in any order and the caller passes the map it means.
 */
#include "world/map_rules.h"

#include <algorithm>
#include <array>

#include "items/item_ids.h"
#include "state/unit_kinds.h"
#include "world/door.h"

namespace {
template <size_t N>
bool Listed(const std::array<int, N>& maps, int map) {
  return std::find(maps.begin(), maps.end(), map) != maps.end();
}

// The array's size is deduced from its numbers, so a room can be added without changing a count;
// the search does not need them sorted.
constexpr std::array darkEveryLoad{28, 44, 59, 60, 61, 62, 64, 69, 71, 72, 73, 75, 76, 77, 78,
                                   79, 80, 84, 85, 86, 88, 89, 90, 97, 98, 99, 100, 101, 102, 103,
                                   104, 108, 109, 110, 111, 112, 114, 123, 124, 125, 127, 129, 130};
// Every room here is also in darkEveryLoad.
constexpr std::array darkUntilOpened{60, 64, 72, 75, 77, 97, 98, 103, 104, 108, 111, 112, 124, 125, 127};
constexpr std::array killAllCounter{39, 50, 129};
constexpr std::array unlockedChests{63, 85, 233};

constexpr int ambushCryptMap = 7;
constexpr int lavaKeyMap = 26;
constexpr int witchMap = 34;
constexpr int standingBlocksMap = 63;
constexpr int sidewaysPassageMap = 67;
constexpr int cryptMap = 80;
}  // namespace

bool DarkensOnEveryLoad(int map) { return Listed(darkEveryLoad, map); }
bool DoorStaysDarkUntilOpened(int map) { return Listed(darkUntilOpened, map); }

// Later tests override earlier ones, so their order matters: map 80 gets 100, map 110 passes both
// thresholds and ends at 85, and map 130 would also be 85 if the sanctum were not tested last.
int RoomLightLevel(int map) {
  int level = 130;
  if (map < 4 || (map >= 9 && map <= 12)) level = 255;  // the outdoor maps
  if (map > 71) level = 100;
  if (map > 102) level = 85;
  if (map == vashekMap) level = 60;
  return level;
}

bool DarknessDrawnTall(int map, int row) { return ((map == 61 || map == 69) && row >= 4) || (map == 71 && row <= 8); }

bool WitchKeepsTheRoomDark(int map) { return map == witchMap; }
bool LooseBlocksHideTheLight(int map) { return map == standingBlocksMap; }

// Type and room must match as a pair: a chest on map 38 is placed in plain view, though a portal
// there is hidden.
bool HiddenUntilRevealed(int type, int map) {
  return (type == unitChest && (map == 23 || map == 39 || map == vashekMap)) || (type == unitPortal && map == 38) ||
         (type == unitLeverRed && map == cryptMap);
}

bool TombstoneRevealsThePortal(int map) { return map == 38; }

bool BrokenWallShowsRubble(int map) { return map != standingBlocksMap; }
bool PassageRunsSideways(int map) { return map == sidewaysPassageMap; }
bool LooseBlocksOpenAPassage(int map) { return map == sidewaysPassageMap; }

bool CastleSignAt(int map, int tileX, int tileY) { return map == 1 && tileX == 16 && tileY == 5; }

bool DoorOpensByClickAt(int map, int tileX, int tileY) { return map == 59 && tileX == 13 && tileY == 6; }
bool DoorTakesNoClicks(int map, int frame) {
  return map == 44 && (frame == lockedDoorOpenFrame || frame == litArchwayFrame);
}
bool LeversWorkTheDoors(int map) { return map == 30; }
bool YellowGemWorksTheMechanism(int map) { return map == 89; }
bool MapHasKillAllCounter(int map) { return Listed(killAllCounter, map); }
bool MapCountsCryptSleepers(int map) { return map == cryptMap; }

bool WitchWaitsHere(int map) { return map == witchMap; }
bool SkeletonWarriorsWalkSlowly(int map) { return map == 49; }
bool SkeletonWarriorsCarryWrath(int map) { return map == 232; }
bool GoblinsCryForTheRing(int map) { return map >= 121 && map <= 128; }

// Each key counts only in its own room; the Castle key picked up on map 26 wakes nothing.
bool TakingItemWakesTheRoom(int itemId, int map) {
  return (itemId == castleKeyId && map == ambushCryptMap) || (itemId == lavaKeyId && map == lavaKeyMap);
}
bool AmbushRaisesTheCryptDead(int map) { return map == ambushCryptMap; }
bool AmbushShutsTheDoors(int map) { return map == lavaKeyMap; }

bool ChestsStayUnlocked(int map) { return Listed(unlockedChests, map); }
bool CampfireLeavesItsNeighboursFree(int map) { return map == 49 || map == 50; }

// DrawMerchantStock makes this many separate random potion draws, so the potions may differ in
// kind or share a slot.
int MerchantHealingPotions(int map) { return map == 120 ? 5 : 3; }

/*
 * Brings the doors and mechanisms of a newly built screen in line with what the game remembers.
 * DoorAndMechanismSteps runs the steps in a fixed order, and the current and previous map decide
 * which of them act. They read the doors and units already in the world lists, so those must be
 * filled first. The guard count is added to flow.monstersLeft, which has to start from zero.
 */
#include "world/door_steps.h"

#include <algorithm>
#include <array>
#include <vector>

#include "assets/sounds.h"
#include "state/current_location.h"
#include "state/game_state.h"
#include "world/door.h"
#include "world/doors.h"
#include "world/map_rules.h"

namespace {
// Rooms whose opened doors are opened again whenever the room is entered.
constexpr std::array reopenMaps{11, 27, 28, 29, 34, 44, 56, 58, 59, 60, 61, 62, 64, 69, 70, 71, 72, 73,
                                75, 76, 77, 78, 79, 80, 84, 85, 86, 88, 89, 90, 97, 98, 99, 100, 101, 102,
                                103, 104, 108, 109, 110, 111, 112, 114, 116, 118, 123, 124, 125, 127, 129, 130};

// Returns a copy, so that OpenDoor can remove doors from the world's list while a caller loops,
// and each door stays alive through that loop.
std::vector<std::shared_ptr<Tdoor>> Doors() {
  std::vector<std::shared_ptr<Tdoor>> doors;
  world.doorList.Walk([&](const std::shared_ptr<Tdoor>& door) { doors.push_back(door); });
  return doors;
}

std::vector<std::shared_ptr<Tunit>> UnitsHere() {
  std::vector<std::shared_ptr<Tunit>> units;
  world.unitList.Walk([&](const std::shared_ptr<Tunit>& unit) {
    if (OfCurrentLocation(*unit) && unit != progress.player) units.push_back(unit);
  });
  return units;
}

// Map 30: each lever works the first free door of frame 2; a lever already
// pulled leaves its door open.
void LinkLevers() {
  for (const auto& lever : UnitsHere()) {
    if (lever->type != unitLever && lever->type != unitLeverRed) continue;
    for (const auto& door : Doors()) {
      if (door->linkedUnit.lock() || door->frame != ironDoorFrame) continue;
      door->linkedUnit = lever;
      // A pulled lever drops the link because PassDoor refuses a door of map 30 while its link
      // holds. The changed frame also keeps the next lever from taking this door.
      if (lever->used || lever->animFrame == 1) {
        lever->used = 1;
        door->frame = ironDoorOpenFrame;
        door->linkedUnit.reset();
      }
      break;
    }
  }
}

void ReopenDoors() {
  const int map = flow.currentMap;
  if (std::find(reopenMaps.begin(), reopenMaps.end(), map) == reopenMaps.end() || map >= mapTileStateMaps) return;
  for (const auto& door : Doors())
    if (maps.mapTileState[map][door->tileX][door->tileY] == 1) OpenDoor(door);
}

// Coming back through a broken passage: its block is found broken.
void BreakPassageBlock() {
  const int from = flow.previousMap, map = flow.currentMap;
  const bool fromFirst = from == 232 && (map == 36 || map == 32);
  const bool fromSecond = from == 233 && (map == 64 || map == 67);
  if (!fromFirst && !fromSecond) return;
  for (const auto& unit : UnitsHere()) {
    const bool kind =
        fromFirst ? unit->type == unitBlocks : (unit->type == unitLooseBlocks || unit->type == unitBrickBlocks);
    // Frame 3 and above count as broken. The first block below that is broken and the search ends,
    // so one arrival breaks one block.
    if (!kind || unit->animFrame >= 3) continue;
    unit->animFrame = 3;
    PlaySound(sounds.sndEffects[sndStoneBreaks], options.soundVolume, "som", 0, ColumnOf(unit->tileCentreX));
    return;
  }
}

void CountGuardsAndGuardians() {
  const int map = flow.currentMap;
  bool witch = false, blockStanding = false;
  for (const auto& unit : UnitsHere()) {
    const bool monster = unit->type == unitMelee || unit->type == unitRanged;
    if (MapHasKillAllCounter(map) && monster) flow.monstersLeft++;
    const bool sleeper = (unit->type == unitCoffin && unit->animFrame == 0) || unit->kind == kindVampire;
    if (MapCountsCryptSleepers(map) && sleeper) flow.monstersLeft++;
    if (unit->kind == kindWitch) witch = true;
    if (unit->type == unitLooseBlocks && unit->animFrame < 3) blockStanding = true;
  }
  // There is no door to hand over here; with a null pointer OpenDoor acts only on maps whose rule
  // needs no door.
  if (WitchKeepsTheRoomDark(map) && !witch) OpenDoor(nullptr);
  if (LooseBlocksHideTheLight(map) && !blockStanding) OpenDoor(nullptr);
}

void RevealMap125() {
  if (flow.currentMap != 125) return;
  if (flow.previousMap == 123) {
    LightTiles(3, 13, 1, 4);
    // Tile (8, 7) decides for the doors in row 4: when its state is 1 they are opened, whatever
    // their own state.
    if (maps.mapTileState[125][8][7] == 1)
      for (const auto& door : Doors())
        if (door->tileY == 4) OpenDoor(door);
    LightTiles(8, 8, 0, 0);
  } else if (flow.previousMap == 126) {
    LightTiles(1, 3, 1, 7);
    LightTiles(1, 15, 4, 7);
    LightTiles(13, 15, 1, 7);
    LightTiles(0, 0, 5, 5);
  }
}
}  // namespace

void DoorAndMechanismSteps() {
  if (LeversWorkTheDoors(flow.currentMap)) LinkLevers();
  ReopenDoors();
  BreakPassageBlock();
  CountGuardsAndGuardians();
  RevealMap125();
}

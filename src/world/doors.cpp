/*
 * Opens doors in place and lets the hero pass through doors to other maps. OpenDoor picks its rule
 * by the current map, then unblocks, remembers and lights tiles through Remember and LightTiles.
 * PassDoor first asks Refused, which runs through the key, ambush, lever, mechanism, monster and
 * diamond rules and tells the player why a door stays shut. If nothing refuses, it raises
 * flow.mapChangePending and starts the sounds for the way taken.
 */
#include "world/doors.h"

#include <algorithm>
#include <array>

#include "assets/sounds.h"
#include "items/bag.h"
#include "items/item_ids.h"
#include "platform/clock.h"
#include "state/game_state.h"
#include "state/screen_requests.h"
#include "state/utility.h"
#include "story/messages.h"
#include "story/quests.h"
#include "world/door.h"
#include "world/map_rules.h"
#include "world/reveal_table.h"

namespace {
constexpr int lockedSound = 9;

template <size_t N>
bool Listed(const std::array<int, N>& maps, int map) {
  return std::find(maps.begin(), maps.end(), map) != maps.end();
}

// Rooms whose every dark tile lights up when one of their doors opens.
constexpr std::array wholeScreenMaps{11, 27, 29, 34, 58, 62, 70, 73, 78, 80, 84, 86, 88, 89,
                                     101, 102, 103, 104, 109, 110, 111, 114, 116, 118, 123, 129, 130};

// The bound guards the array index: on a map at or past mapTileStateMaps the tile is unblocked but
// nothing is remembered.
void Remember(const Tdoor& door) {
  const int map = flow.currentMap;
  if (map >= 0 && map < mapTileStateMaps) maps.mapTileState[map][door.tileX][door.tileY] = 1;
  grids.blockGrid[door.tileX][door.tileY] = 0;
}

void RemoveDoor(const std::shared_ptr<Tdoor>& door) { world.doorList.Remove(door.get()); }

void Refuse(const Tdoor& door, const std::string& english, const std::string& portuguese) {
  AddMessage(nullptr, Tr(english, portuguese), "chave", &door);
}

void Volcano(const std::shared_ptr<Tdoor>& door) {
  if (door->frame == lockedDoorFrame && !BagHolds(volcanoKeyId)) {
    Refuse(*door, "You need the Volcano key.", "Você precisa da chave Volcano.");
    AddQuest("Find the Volcano key.", "Encontre a chave Volcano.", volcanoKeyId, 0, 0);
    grids.blockGrid[door->tileX][door->tileY] = 1;
    return;
  }
  // This door stays in the list and shows its next frame, 5 becoming 6 for the locked one. A door
  // at (8, 6) lights columns 6 to 10 and rows 3 to 5.
  Remember(*door);
  door->frame += 1;  // drawn open from now on
  LightTiles(door->tileX - 2, door->tileX + 2, door->tileY - 3, door->tileY - 1);
}
}  // namespace

// Both ends are included and cut to the grid, so a range may run past an edge: an x0 of -1 starts
// at column 0. A reversed range lights nothing.
void LightTiles(int x0, int x1, int y0, int y1) {
  for (int x = std::max(0, x0); x <= std::min(gridColumns - 1, x1); x++)
    for (int y = std::max(0, y0); y <= std::min(gridRows - 1, y1); y++) grids.tileVisible[x][y] = 1;
}

// The first matching rule wins. Whole-screen maps and map 63 work without a door, and the null
// check stands before the rules that read one. Some rules read the door again after RemoveDoor, so
// the caller's pointer must keep it alive and not be the list's own.
void OpenDoor(const std::shared_ptr<Tdoor>& door) {
  const int map = flow.currentMap;
  if (Listed(wholeScreenMaps, map)) {
    LightTiles(0, gridColumns - 1, 0, gridRows - 1);
    if (door) {
      Remember(*door);
      RemoveDoor(door);
    }
    return;
  }
  if (map == 63) {
    LightTiles(3, 3, 5, 6);
    return;
  }
  if (!door) return;
  if (map == 44) {
    Volcano(door);
    return;
  }
  if (map == 56) {
    Remember(*door);
    RemoveDoor(door);
    if (door->tileX == 5)
      LightTiles(door->tileX - 1, door->tileX + 1, door->tileY - 3, door->tileY - 1);
    else
      LightTiles(door->tileX - 1, door->tileX + 1, door->tileY + 1, door->tileY + 3);
    return;
  }
  bool listed = false;
  const std::vector<LitArea> areas = RevealedBy(map, door->tileX, door->tileY, listed);
  if (!listed) return;  // elsewhere an opened door is not remembered
  Remember(*door);
  RemoveDoor(door);
  for (const LitArea& area : areas) LightTiles(area.x0, area.x1, area.y0, area.y1);
}

namespace {
struct KeyPassage {
  int from, to, key;
  const char *nameEng, *namePor;
};

// Each row holds in one direction: going from 3 to 4 asks for key 602, while going from 4 to 3
// finds no row.
constexpr KeyPassage keyPassages[] = {{3, 4, 602, "Castle", "do Castelo"}, {8, 4, 601, "Blue", "Azul"},
                                      {20, 24, 603, "Gem", "Gema"},        {28, 29, 604, "Lava", "Lava"},
                                      {59, 60, 606, "Moir", "Moir"},       {81, 82, 609, "Solek", "Solek"}};

// Every refusal starts with the locked sound.
void FailureSound(const Tdoor& door) {
  PlaySound(sounds.sndEffects[lockedSound], options.soundVolume, "som", 0, door.tileX);
}

struct MechanismPassage {
  int from, to, questCode;
  const int* flag;
};

// Holding the key is enough; it is not taken from the bag.
bool KeyRefused(const Tdoor& door, const KeyPassage& passage) {
  if (BagHolds(passage.key)) return false;
  FailureSound(door);
  Refuse(door, std::string("You need the ") + passage.nameEng + " key.",
         std::string("Você precisa da chave ") + passage.namePor + ".");
  AddQuest(std::string("Find the ") + passage.nameEng + " key.",
           std::string("Encontre a chave ") + passage.namePor + ".", passage.key, 0, 0);
  return true;
}

void OpenedFromElsewhere(const Tdoor& door) {
  Refuse(door, "This door is opened from elsewhere.", "Essa porta é aberta em outro lugar.");
}

// Seven green diamonds, paid once at the door of the eleventh floor.
bool GreenDoorRefused(const Tdoor& door) {
  if (flags.greenDoorPaid) return false;
  if (BagCount(greenDiamondId) < 7) {
    FailureSound(door);
    Refuse(door, "You need seven green diamonds.", "Você precisa de sete diamantes verdes.");
    AddQuest("Find seven green diamonds.", "Encontre sete diamantes verdes.", deedSevenGreenDiamonds, 0, 0);
    return true;
  }
  // Payment is part of the check: of 9 diamonds 7 go and 2 stay, and the flag makes later passes
  // free. Refused must therefore be called only when the hero is really passing.
  TakeFromBag(greenDiamondId, 7);
  flags.greenDoorPaid = 1;
  return false;
}

// Whether the rule of this passage refuses it (and says why).
bool Refused(const Tdoor& door) {
  const int from = flow.currentMap, to = door.targetMap;
  // A passage with a row here is settled by its key alone; the rules below are then not reached.
  for (const KeyPassage& passage : keyPassages)
    if (passage.from == from && passage.to == to) return KeyRefused(door, passage);
  if (door.closedMark) {
    FailureSound(door);
    Refuse(door, "Kill all monsters", "Mate todos os monstros");
    return true;
  }
  if (from == 30 && door.linkedUnit.lock()) {
    FailureSound(door);
    OpenedFromElsewhere(door);
    return true;
  }
  const MechanismPassage mechanisms[] = {
      {47, 48, deedMechanismOf47, &flags.mechanismFlag47},
      {89, 90, deedMechanismOf89, &flags.mechanismFlag89},
      {108, 111, deedMechanismOf111, &flags.mechanismFlag111}};
  for (const MechanismPassage& m : mechanisms) {
    if (m.from != from || m.to != to) continue;
    if (*m.flag == 1) return false;
    FailureSound(door);
    AddQuest("Find a way to open the door.", "Encontre uma forma de abrir a porta.", m.questCode, 0, 0);
    OpenedFromElsewhere(door);
    return true;
  }
  // The target is not looked at, so the way back waits for the count as well.
  // CountGuardsAndGuardians adds to that count when a room is loaded.
  if (from == 39 || from == 50 || from == 129) {
    if (flow.monstersLeft < 1) return false;
    FailureSound(door);
    Refuse(door, "Kill all monsters", "Mate todos os monstros");
    return true;
  }
  if (from == 112 && to == 119) return GreenDoorRefused(door);
  return false;
}

bool Between(int a, int b, int x, int y) { return (a == x && b == y) || (a == y && b == x); }

void StairSound(int from, int to) {
  const int pairs[][2] = {{11, 13}, {4, 20},   {29, 30},  {33, 40},   {48, 51},   {53, 61},  {67, 72},
                          {82, 83}, {90, 93}, {97, 103}, {111, 112}, {119, 120}, {129, 130}};
  for (const auto& pair : pairs)
    if (Between(from, to, pair[0], pair[1])) PlaySound(sounds.sndDoor[3], options.soundVolume, "som");
}

}  // namespace

int PassageKey(int from, int to) {
  for (const KeyPassage& passage : keyPassages)
    if (passage.from == from && passage.to == to) return passage.key;
  return 0;
}

// Thresholds are tested from the highest down and the first match wins. Maps 232, 233 and 130 come
// earlier because they would otherwise fall under 103 and up. Map 50 gives track 4, map 4 gives 2
// and map 5 gives 1.
int AreaMusicTrack(int map) {
  // The passages inside the walls belong to the floors they join.
  if (map == 232) return 2;
  if (map == 233) return 5;
  if (map == 130) return 8;
  if (map >= 103) return 7;
  if (map >= 83) return 6;
  if (map >= 61) return 5;
  if (map >= 40) return 4;
  if (map == 4 || map >= 14) return 2;
  return 1;
}

namespace {
// Each area of the castle has its own music, changed at its thresholds.
void AreaMusic(int from, int to) {
  // While this stays -1 the music plays on: 33 to 40 starts track 4, 40 to 33 starts track 2, and
  // 40 to 41 changes nothing.
  int track = -1;
  if (from == 4 && (to == 3 || to == 8)) track = 1;
  if (((from == 3 || from == 8) && to == 4) || (from == 40 && to == 33)) track = 2;
  if ((from == 33 && to == 40) || (from == 61 && to == 53)) track = 4;
  if ((from == 53 && to == 61) || (from == 83 && to == 82)) track = 5;
  if ((from == 82 && to == 83) || (from == 103 && to == 97)) track = 6;
  if ((from == 97 && to == 103) || (from == 130 && to == 129)) track = 7;
  if (track >= 0) PlaySound(sounds.music[track], options.musicVolume, "musica");
}

void WakeVashek() {
  const int now = Millisecs();
  flow.vashekSummonTime = now;
  flow.vashekDashTime = now + 15000;
  // Searches by map number because currentMap is still the room being left. If no unit matches,
  // the track does not start.
  for (const auto& unit : world.unitList.items)
    if (unit && unit->mapNumber == vashekMap && unit->kind == kindVashek) {
      unit->speed = 1.0f;
      PlaySound(sounds.music[musicVashek], options.musicVolume, "musica");
      return;
    }
}
}  // namespace

// A refusal must leave mapChangePending untouched, because once set it stops DrawRemains and
// DrawSwings until LoadMap clears it. After the game is won the ending is asked for instead, and
// no stair sound or area music starts.
void PassDoor(const Tdoor& door) {
  if (Refused(door)) return;
  flow.mapChangePending = 1;
  if (flow.gameWon == 1) {
    AskForScreen(AskedScreen::Ending);  // the play loop plays it once the frame is done
    return;
  }
  StairSound(flow.currentMap, door.targetMap);
  AreaMusic(flow.currentMap, door.targetMap);
  if (door.targetMap == vashekMap) WakeVashek();
}

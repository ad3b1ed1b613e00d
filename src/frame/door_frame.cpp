/*
 * Draws the doors of the play screen and turns a click on one into an opening in place or a
 * passage to another room. DoorFrame first asks IsDoorToOpen; if the door opens in place, the key
 * rule of the current room decides and may take items from the bag. Otherwise PassDoor decides,
 * and DoorFrame reads the outcome back from the shared flow state. A door answers the pointer only
 * while its tile is visible and nothing else has claimed the pointer.
 */
#include "frame/door_frame.h"

#include <algorithm>
#include <array>

#include "assets/asset_bank.h"
#include "assets/sounds.h"
#include "items/bag.h"
#include "items/item_ids.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/utility.h"
#include "story/messages.h"
#include "story/quests.h"
#include "world/door.h"
#include "world/doors.h"
#include "world/map_rules.h"
#include "world/room_view.h"

namespace {
// An index into sounds.sndEffects; entry 9 of the effect list is bau_trancado_v1.ogg.
constexpr int lockedSound = 9;

// Rooms whose in-place doors open with a click even when not marked so.
constexpr std::array clickOpenMaps{28, 60, 61, 62, 64, 69, 70, 71, 72, 75, 76, 77, 78, 79, 80, 84, 85, 86, 88,
                                   89, 90, 97, 98, 99, 100, 101, 102, 103, 104, 108, 109, 110, 111, 112, 114,
                                   116, 118, 123, 124, 125, 127, 129, 130};

bool HeroDead() { return progress.player && progress.player->state == unitDead; }

// A door qualifies by its own mark, by a rule for its room and tile, or by having no target room
// (targetMap 0) in one of the listed rooms. A door that fails all three goes to PassDoor instead.
bool IsDoorToOpen(const Tdoor& door) {
  if (door.opensByClick == 1) return true;
  if (DoorOpensByClickAt(flow.currentMap, door.tileX, door.tileY)) return true;
  return door.targetMap == 0 &&
         std::find(clickOpenMaps.begin(), clickOpenMaps.end(), flow.currentMap) != clickOpenMaps.end();
}

void Refuse(const Tdoor& door, const std::string& english, const std::string& portuguese) {
  AddMessage(nullptr, Tr(english, portuguese), "chave", &door);
}

void LockedSound(const Tdoor& door) {
  PlaySound(sounds.sndEffects[lockedSound], options.soundVolume, "som", 0, door.tileX);
}

void OpenedElsewhere(const Tdoor& door) {
  LockedSound(door);
  Refuse(door, "This door is opened from elsewhere.", "Essa porta é aberta em outro lugar.");
}

// Counts slots rather than quantities, so a stack in one slot adds one. Slots 0 to 19 are
// searched, and without a hero the result is 0.
int GemSlots() {
  int slots = 0;
  for (int id : {greenGemId, redGemId, blueGemId}) {
    const Tunit* hero = progress.player.get();
    if (!hero) break;
    for (int slot = 0; slot < 20; slot++) {
      const auto& entry = hero->inventory[static_cast<size_t>(slot)];
      if (entry && entry->item && entry->item->id == id) slots++;
    }
  }
  return slots;
}

// The key rules of the doors that open in place, by room. True when the
// door opens (what it asks for is then taken).
bool KeyRuleAllows(const Tdoor& door) {
  switch (flow.currentMap) {
    case 27:
      if (GemSlots() == 3) {
        for (int id : {greenGemId, redGemId, blueGemId}) RemoveFromBag(id);
        return true;
      }
      LockedSound(door);
      AddQuest("Recover three gems: one green, one red and one blue.",
               "Recupere três gemas: uma verde, uma vermelha e uma azul.", greenGemId, redGemId, blueGemId);
      Refuse(door, "You need the green, the red and the blue gems.", "Você precisa das gemas verde, vermelha e azul.");
      return false;
    case 58:
      // A door with a target room skips the flag; one with targetMap 0 waits for it.
      if (door.targetMap != 0 || flags.mechanismFlag58 == 1) return true;
      OpenedElsewhere(door);
      return false;
    case 70:
    case 86: {
      const bool red = flow.currentMap == 70;
      const int id = red ? redDiamondId : zedivKeyId;
      // The removal is itself the test: a result above zero counts as paid, so the bag is not
      // searched beforehand.
      if (RemoveFromBag(id) > 0) return true;
      LockedSound(door);
      if (red) {
        AddQuest("Recover a red diamond.", "Recupere um diamante vermelho.", redDiamondId, 0, 0);
        Refuse(door, "You need a red diamond.", "Você precisa de um diamante vermelho.");
      } else {
        AddQuest("Find the Zediv key.", "Encontre a chave Zediv.", zedivKeyId, 0, 0);
        Refuse(door, "You need the Zediv key.", "Você precisa da chave Zediv.");
      }
      return false;
    }
    case 78:
    case 104:
      if ((flow.currentMap == 78 ? flags.mechanismFlag78 : flags.mechanismFlag104) == 1) return true;
      OpenedElsewhere(door);
      return false;
    case 97:
      // Only the door in tile row 7 waits for the flag; the room's other doors open freely.
      if (door.tileY != 7 || flags.mechanismFlag97 == 1) return true;
      OpenedElsewhere(door);
      return false;
    case 98:
      if (door.tileX != 11) return true;
      // Counted before anything is taken, so a hero with a single diamond keeps it when refused.
      if (BagCount(yellowDiamondId) >= 2) {
        TakeFromBag(yellowDiamondId, 2);
        return true;
      }
      LockedSound(door);
      Refuse(door, "You need two yellow diamonds.", "Você precisa de dois diamantes amarelos.");
      AddQuest("Find two yellow diamonds.", "Encontre dois diamantes amarelos.", deedTwoYellowDiamonds, 0, 0);
      return false;
    case 129:
    case 130:
      if (BagHolds(vashekKeyId)) return true;  // Vashek's key is shown, not given
      LockedSound(door);
      Refuse(door, "You need the Vashek's key to open this door.",
             "Você precisa da chave do Vashek para abrir essa porta.");
      return false;
    default:
      return true;
  }
}

void DoorSound(const Tdoor& door) { PlaySound(sounds.sndDoor[Rand(1, 2)], options.soundVolume, "som", 0, door.tileX); }

void OpenInPlace(const std::shared_ptr<Tdoor>& door) {
  // A refusal has already given its sound and message, and leaves the tile blocked and the door
  // shut.
  if (!KeyRuleAllows(*door)) return;
  if (door->frame != edgeExitFrame) DoorSound(*door);
  maps.mapFresh[flow.currentMap] = 0;
  // The hero stays in this room, so a room change still pending is dropped.
  flow.mapChangePending = 0;
  grids.blockGrid[door->tileX][door->tileY] = 0;
  OpenDoor(door);
}

void DrawDoor(const Tdoor& door) {
  // Frames from edgeExitFrame up get no door picture; ExitArrows marks the edge exits with arrows
  // instead.
  if (door.frame >= edgeExitFrame) return;
  DrawImage(images[imgPortas], static_cast<float>(display.originX + tileSize * door.tileX),
            static_cast<float>(display.originY + tileSize * door.tileY), door.closedMark ? shutDoorFrame : door.frame);
}

bool OnGrid(int x, int y) { return x >= 0 && x < gridColumns && y >= 0 && y < gridRows; }
}  // namespace

bool DoorFrame(const std::shared_ptr<Tdoor>& door) {
  const int mx = pointer.mouseTileX, my = pointer.mouseTileY;
  // The pointer can lie outside the grid, so the bounds are tested before the lookup; outside
  // counts as not visible.
  const int lit = OnGrid(mx, my) ? grids.tileVisible[mx][my] : 0;
  // Drawn before the early returns below, so the door appears whatever the pointer is doing.
  DrawDoor(*door);
  if (pointer.hoverKind != hoverNone) return false;
  if (DoorTakesNoClicks(flow.currentMap, door->frame)) return false;
  if (lit != 1 || mx != door->tileX || my != door->tileY) return false;
  pointer.hoverKind = hoverObject;
  pointer.cursorFrame = cursorPlain;
  // A dead hero still gets the hover cursor, but his click does nothing.
  if (!MouseHit(mouseLeft) || HeroDead()) return false;
  pointer.cursorFrame = cursorPressed;
  FlushMouse();
  if (IsDoorToOpen(*door)) {
    OpenInPlace(door);
    return false;
  }
  // PassDoor answers through flow: gameWon ends the game, mapChangePending asks for the target
  // room, and with neither set the hero stays where he is.
  PassDoor(*door);
  if (flow.gameWon == 1) return true;
  if (flow.mapChangePending == 1) {
    if (door->frame != edgeExitFrame) DoorSound(*door);
    // Saved before currentMap is overwritten: passing from room 5 to room 6 leaves previousMap 5
    // and currentMap 6.
    flow.previousMap = flow.currentMap;
    flow.currentMap = door->targetMap;
    flow.currentSub = door->targetSub;
  }
  return false;
}

void DrawClosedDoors() {
  world.doorList.Walk([](const std::shared_ptr<Tdoor>& door) {
    if (grids.tileVisible[door->tileX][door->tileY] == 1) DrawDoor(*door);
  });
}

void ExitArrows() {
  if (world.doorList.Count() == 0 || panels.overlayOpen || HeroDead()) return;
  SetAlpha(0.3f);
  world.doorList.Walk([](const std::shared_ptr<Tdoor>& door) {
    // Once the game is won, a door counts as an edge wherever it stands, but the next test still
    // demands edgeExitFrame.
    const bool edge = door->tileX == 0 || door->tileX == gridColumns - 1 || door->tileY == 0 ||
                      door->tileY == gridRows - 1 || flow.gameWon == 1;
    if (door->frame != edgeExitFrame || !edge) return;
    if (!ArrowShown(*door) || grids.tileVisible[door->tileX][door->tileY] != 1) return;
    const bool won = flow.gameWon == 1;
    SetRotation(won ? 90 : ArrowRotation(*door));
    // The arrow normally sits 24 pixels right of and below the tile's corner; in a won game it is
    // turned by 90 and drawn 48 pixels higher.
    DrawImage(images[imgSeta], static_cast<float>(display.originX + tileSize * door->tileX + 24),
              static_cast<float>(display.originY + tileSize * door->tileY + (won ? -24 : 24)));
  });
  // Rotation and alpha stay set between draws, so both are put back or later images would come out
  // turned and faint.
  SetRotation(0);
  SetAlpha(1.0f);
}

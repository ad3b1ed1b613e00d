/*
 * Checks the live game state against rules that must hold between frames and describes the first
 * breach as a sentence; an empty string means no breach. BrokenInvariant runs the rule groups in a
 * fixed order and returns at the first non-empty answer, so later groups are not consulted. The
 * groups read the shared flow, world, panels and progress state and change none of it. The one
 * thing kept between calls is the wall grid of the current room, which the unit rules use.
 */
#include "invariants.h"

#include <memory>

#include "platform/paths.h"
#include "platform/pixmap.h"
#include "state/game_state.h"
#include "units/loot.h"
#include "state/unit_kinds.h"
#include "world/map_loader.h"

namespace {
// The walls of the current room as its layer file draws them (black on the
// first layer), read again whenever the room changes.
struct Walls {
  // No room has been read yet at -1, so the first lookup loads one.
  int map = -1, sub = -1;
  bool wall[gridColumns][gridRows] = {};
};
Walls walls;

const Walls& CurrentWalls() {
  if (walls.map == flow.currentMap && walls.sub == flow.currentSub) return walls;
  // The new room is recorded and the grid cleared before the file is read. If loading fails, every
  // tile counts as open and the file is not tried again until the room changes.
  walls = Walls{flow.currentMap, flow.currentSub};
  PixelMap layers;
  std::string error;
  if (!LoadPixelMap(ContentPath(LayerFileName(flow.currentMap, flow.currentSub)), layers, error)) return walls;
  for (int x = 0; x < gridColumns; x++)
    for (int y = 0; y < gridRows; y++) {
      int r, g, b;
      ReadPixel(layers, x, y, r, g, b);
      // One pixel stands for one tile, and only pure black is a wall: 0,0,0 blocks, 1,0,0 does
      // not.
      walls.wall[x][y] = r == 0 && g == 0 && b == 0;
    }
  return walls;
}

std::string Where(const Tunit& unit) {
  return "unit " + std::to_string(unit.objectId) + " (type " + std::to_string(unit.type) + ", kind " +
         std::to_string(unit.kind) + ")";
}

std::string HeroRules(const Tunit& hero) {
  // A living hero has at least 1 energy; the blow that kills may take him
  // below 0, and a dead hero's energy is never shown.
  const bool dead = hero.state == unitDead;
  // With a maxEnergy of 50, a living hero breaks the rule at 0 and at 51, while 1 and 50 pass.
  if (!dead && (hero.energy < 1 || hero.energy > hero.maxEnergy))
    return "the living hero's energy " + std::to_string(hero.energy) + " is outside 1.." + std::to_string(hero.maxEnergy);
  if (dead && hero.energy > 0) return "the dead hero has " + std::to_string(hero.energy) + " energy";
  if (hero.gold < 0) return "the hero's gold is " + std::to_string(hero.gold);
  for (int i = 0; i < inventorySize; i++) {
    const auto& entry = hero.inventory[i];
    if (!entry) continue;
    const std::string at = "the hero's slot " + std::to_string(i);
    // The array is longer than the slots he may use; entries from slotCount up must stay empty.
    if (i >= slotCount) return at + " holds an item, but he has only " + std::to_string(slotCount) + " slots";
    if (!entry->item) return at + " holds an entry without an item";
    if (entry->quantity < 1) return at + " holds " + std::to_string(entry->quantity) + " of an item";
    // Each entry also stores its own slot number, so code that moves an item must update both.
    if (entry->slot != i) return at + " holds an entry that says it lies in slot " + std::to_string(entry->slot);
  }
  return "";
}

std::string FloorRules() {
  std::string broken;
  world.groundItemList.Walk([&](const std::shared_ptr<TgroundItem>& ground) {
    // The walk still visits the remaining items; this keeps the first breach from being
    // overwritten.
    if (!broken.empty()) return;
    if (!ground->item || ground->quantity < 1) broken = "an item on the floor has no item or no quantity";
    else if (ground->x < 0 || ground->y < 0 || ground->x >= gridColumns * tileSize || ground->y >= gridRows * tileSize)
      broken = "an item on the floor lies at " + std::to_string(ground->x) + ", " + std::to_string(ground->y) +
               ", outside the room";
  });
  if (broken.empty() && panels.heldItem && (!panels.heldItem->item || panels.heldItem->quantity < 1))
    broken = "the item in the hand has no item or no quantity";
  return broken;
}

// Monsters and the merchant walk only on open floor; map objects sit where
// they were placed, some on a wall.
std::string UnitRules() {
  std::string broken;
  const Walls& room = CurrentWalls();
  world.unitList.Walk([&](const std::shared_ptr<Tunit>& unit) {
    if (!broken.empty() || unit == progress.player) return;
    // The list can hold units of other rooms, and the wall grid describes only the current one.
    if (unit->mapNumber != flow.currentMap || unit->mapSub != flow.currentSub) return;
    if (unit->type != unitMelee && unit->type != unitRanged && unit->type != unitMerchant) return;
    const int x = static_cast<int>(unit->tileCentreX) / tileSize, y = static_cast<int>(unit->tileCentreY) / tileSize;
    // The sign is tested on the centre itself because the cast and division round towards zero: a
    // centre of -1 would give tile 0 and look inside. This test must also come before the wall
    // lookup, which it keeps within the grid.
    if (unit->tileCentreX < 0 || unit->tileCentreY < 0 || x >= gridColumns || y >= gridRows)
      broken = Where(*unit) + " stands outside the room";
    else if (room.wall[x][y])
      broken = Where(*unit) + " stands inside the wall at tile " + std::to_string(x) + ", " + std::to_string(y);
  });
  return broken;
}

// The play screen's panels are open only on the play screen, and the
// merchant's only with a merchant to trade with.
std::string PanelRules() {
  const bool playing = flow.screen == Screen::Play;
  const bool panelOpen = panels.inventoryOpen || panels.questsOpen || panels.miniMapOpen || panels.merchantOpen;
  if (panelOpen && !playing) return std::string("a play panel is open on the ") + ScreenName(flow.screen) + " screen";
  if (panels.merchantOpen && !panels.merchant) return "the merchant's panel is open without a merchant";
  if (panels.merchantDialogOpen && !panels.merchantOpen) return "the trade dialog is open without the merchant's panel";
  // The game menu counts here but not in panelOpen, so having it open on another screen breaks no
  // rule.
  if (playing && (panelOpen || panels.gameMenuOpen) && !panels.overlayOpen)
    return "a panel is open but the room is not frozen";
  return "";
}
}  // namespace

std::string BrokenInvariant() {
  // Hero and unit rules need a running game; floor and panel rules apply on every screen.
  if (flow.screen == Screen::Play && progress.player) {
    if (std::string broken = HeroRules(*progress.player); !broken.empty()) return broken;
    if (std::string broken = UnitRules(); !broken.empty()) return broken;
  }
  if (std::string broken = FloorRules(); !broken.empty()) return broken;
  return PanelRules();
}

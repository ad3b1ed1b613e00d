/*
 * Rebuilds the units of the current location from their saved text lines. RestoreSavedUnits picks
 * the waiting lines, and RestoreUnit parses each one, replaces values that do not carry over,
 * attaches item, image and stock, and enters the unit in the grids. Lever sequences are rebuilt
 * along the way in flags.
 */
#include "world/restore_unit.h"

#include <cmath>
#include <memory>

#include "assets/asset_bank.h"
#include "items/item_lookup.h"
#include "world/unit_line.h"
#include "platform/clock.h"
#include "state/game_state.h"
#include "state/utility.h"
#include "world/map_objects.h"
#include "world/occupancy.h"

namespace {
// The merchant's wares come back from the stock kept for his map.
void RestoreStock(Tunit& merchant) {
  if (merchant.mapNumber < 0 || merchant.mapNumber >= merchantStockMaps) return;
  for (int slot = 0; slot < merchantStockCells; slot++) {
    const std::string& cell = maps.merchantStock[merchant.mapNumber][slot];
    // An empty cell or an unknown item leaves its slot untouched, so the other wares keep their
    // slot numbers.
    if (cell.empty()) continue;
    auto item = ItemById(ToInt(SplitField(cell, "|", 1)));
    if (!item) continue;
    auto entry = std::make_shared<tInventario>();
    entry->item = item;
    entry->quantity = ToInt(SplitField(cell, "|", 2));
    entry->slot = slot;
    merchant.inventory[static_cast<size_t>(slot)] = entry;
  }
}

// Appends "|type" for each used lever, so the sequence follows the order of the stored lines.
void RememberLever(const Tunit& lever) {
  if (!lever.used || (lever.type != unitLever && lever.type != unitLeverRed)) return;
  if (lever.mapNumber == 23) flags.leverInput23 += "|" + std::to_string(lever.type);
  if (lever.mapNumber == 50) flags.leverInput50 += "|" + std::to_string(lever.type);
}
}  // namespace

void RestoreUnit(const std::string& line) {
  // Field 7 is moveMode, where 1 is movePlayer.
  if (line.empty() || ToInt(SplitField(line, "|", 7)) == 1) return;  // the player is never stored
  auto unit = std::make_shared<Tunit>();
  world.unitList.Add(unit);
  // Four zero bytes make one waypoint, tile (0, 0).
  unit->pathWaypoints.assign(4, 0);
  int carriedId = 0;
  ReadUnitLine(line, *unit, carriedId);
  const int now = Millisecs();
  // The saved times were read from an earlier clock, so both restart from now; this has to follow
  // ReadUnitLine, which fills them in.
  unit->frameTime = static_cast<float>(now);
  unit->nextAttackTime = now;
  unit->hurt = -1;
  if (unit->type == unitSavePoint) unit->kind = 0;
  if (carriedId > 0) unit->carriedItem = ItemById(carriedId);
  const int image = RestoredUnitImage(unit->type, unit->kind);
  if (image >= 0) unit->image = images[image];
  if (unit->type == unitMerchant) RestoreStock(*unit);
  RememberLever(*unit);
  if (unit->type != unitMelee && unit->type != unitRanged) {
    // floor keeps positions left of or above the room out: with 48-pixel tiles, -10 gives -1 and
    // is rejected, where a plain cast would give 0. Melee and ranged units skip this because they
    // move and must not block their tile for good.
    const int x = static_cast<int>(std::floor(unit->tileCentreX / tileSize));
    const int y = static_cast<int>(std::floor(unit->tileCentreY / tileSize));
    if (x >= 0 && x < gridColumns && y >= 0 && y < gridRows) grids.blockGrid[x][y] = 1;
  }
  PlaceInOccupancy(unit, false);
}

// The lever inputs must be emptied before the loop, since RememberLever only appends to them.
void RestoreSavedUnits() {
  const int map = flow.currentMap, sub = flow.currentSub;
  if (map < 0 || map >= storedUnitMaps || sub < 0 || sub >= subLocations) return;
  // The lever puzzles' entered sequences are rebuilt from the levers found used.
  if (map == 23) flags.leverInput23.clear();
  if (map == 50) flags.leverInput50.clear();
  for (auto& place : maps.storedUnits[map][sub]) {
    if (place[0] != "0") continue;
    // The flag is set before restoring, so a second call for this location skips the line.
    place[0] = "1";
    RestoreUnit(place[1]);
  }
}

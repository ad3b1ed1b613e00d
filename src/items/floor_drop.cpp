#include "items/floor_drop.h"

#include "items/player_slots.h"
#include "state/game_state.h"
#include "state/current_location.h"
#include "units/loot.h"

namespace {
// A pointer left of or above the play area lies outside the room, not in its
// first column or row.
int CellOf(int pixels) { return pixels >= 0 ? pixels / tileSize : -1; }

bool UnitStandsOn(int column, int row) {
  for (const auto& unit : world.unitList.items) {
    if (!unit || unit == progress.player || !OfCurrentLocation(*unit)) continue;
    // Where the unit is now, even halfway between two tiles.
    if (CellOf(static_cast<int>(unit->x)) == column && CellOf(static_cast<int>(unit->y)) == row)
      return true;
  }
  return false;
}
}  // namespace

bool FloorCellTakesItem(int column, int row) {
  if (column < 0 || column >= gridColumns || row < 0 || row >= gridRows) return false;
  return grids.blockGrid[column][row] == 0 && !UnitStandsOn(column, row);
}

bool DropEntryOnFloor(const tInventario& entry, int screenX, int screenY) {
  const int column = CellOf(screenX - display.originX), row = CellOf(screenY - display.originY);
  if (!entry.item || entry.slot < 0 || entry.slot >= slotCount || !FloorCellTakesItem(column, row)) return false;
  auto& slot = PlayerSlot(entry.slot);
  if (slot.get() != &entry) return false;  // it left its slot meanwhile
  const int number = entry.item->number, quantity = entry.quantity;
  slot.reset();
  DropItem(static_cast<float>(column * tileSize + tileSize / 2), static_cast<float>(row * tileSize + tileSize / 2),
           number, quantity);
  return true;
}

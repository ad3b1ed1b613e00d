// Letting a dragged inventory entry fall on the floor of the room.
#pragma once

#include "state/inventory_entry.h"

// Whether an item may be laid on that cell of the room: inside the 17 x 12
// grid, not walled, shut by a door or already holding loot, and no unit of
// the room standing on it.
bool FloorCellTakesItem(int column, int row);

// Lays the entry on the cell under the screen point, at the cell's centre,
// and empties its slot. False when the cell refuses it; the entry then stays
// in its slot.
bool DropEntryOnFloor(const tInventario& entry, int screenX, int screenY);

// Which unit stands on, or has reserved, each tile of the room (unitGrid).
// A unit holds its own tile and, while stepping, the tile it is entering;
// the path finder routes around units that stand still.
#pragma once

#include <memory>

#include "state/unit.h"

struct Tile;

// Inside the 17 x 12 play area.
bool InPlayArea(const Tile& tile);

// Clears the unit's cells around its tile and, unless removeOnly, puts it
// on its tile. A unit that dies or is taken away calls it with removeOnly.
void PlaceInOccupancy(const std::shared_ptr<Tunit>& unit, bool removeOnly);

// For the map loader, once the new location (currentMap, currentSub) is set:
// forgets every unit of the screen left behind and places the units of this
// location again (the player has no figure on the map and holds no tile).
void ResetOccupancy();

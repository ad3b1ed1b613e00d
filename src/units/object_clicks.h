// What clicking a map object does: containers open and spill their loot,
// vases break, chests may be locked or trapped, coffins release the dead,
// walls give way, portals carry the hero off, levers and gem locks work
// their doors.
#pragma once

#include <memory>
#include <string>

#include "state/unit.h"

struct Tile;

struct PortalEnd {
  int map = 0, sub = 0;
};
// Where a portal on (map, sub) sends the hero: a lit portal (the second
// colour) and a plain one lead to different places; a portal with no way
// out of its room leads back into it.
PortalEnd PortalDestination(int map, int sub, bool lit);

// The free tile beside an object where its loot lands, as "column|row", or
// empty when none is free.
std::string FreeNeighbour(int column, int row);
// Where an object's loot lands: the tile FreeNeighbour names, or the
// object's own tile when none beside it is free.
Tile LootTile(int column, int row);
// The pointer and the highlight over an object still of use.
void ObjectHover(const Tunit& unit);
// Returns false when the object is gone (a broken vase).
bool ClickMapObject(const std::shared_ptr<Tunit>& unit);

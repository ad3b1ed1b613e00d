// The mini-map and the rooms agree: rooms joined on one floor lie in cells
// side by side, and the door between them stands in the walls that face.
#pragma once

#include "diagnostics.h"
#include "world.h"

// Every same-floor exit of the design joins two neighbouring cells.
void CheckCellsOfExits(const WorldTable& table, Problems& problems);
// Every door and breakable wall to a room of the same floor stands in the
// wall facing that room's cell; a building's door inside an outdoor screen
// opens the same way as the door inside the building.
void CheckDoorsFaceNeighbours(const World& world, const Room& room, Problems& problems);

// Making units: the one way a unit comes into the world. A new unit joins
// unitList, takes the monster table's numbers for its kind on the current
// map, and is placed on its tile in the occupancy grid.
#pragma once

#include <memory>

#include "state/unit.h"

std::shared_ptr<Tunit> CreateUnit(int objectId, int moveMode, const Image* image, int x, int y, int speed, int type,
                                  int frame, int kind);

// Making units: the one way a unit comes into the world.
#pragma once

#include <memory>

#include "units/unit.h"

std::shared_ptr<Tunit> CreateUnit(int objectId, int moveMode, const Image* image, int x, int y, int speed, int type,
                                  int frame, int kind);

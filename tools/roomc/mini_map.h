// The mini-map layouts mini_map_F.dat: one 34 x 24 picture per floor, one
// pixel per grid cell, the green channel naming the map shown there.
#pragma once

#include <map>

#include "canvas.h"
#include "world.h"

// Only rooms that are written get a cell: a cell's picture is the room's
// background, which a later room does not have yet.
std::map<int, Canvas> MiniMapLayouts(const World& world);

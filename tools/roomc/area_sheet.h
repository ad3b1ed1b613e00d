// One room painted in every art area, side by side at half size: the proof
// that a player can tell the castle's parts apart at a glance.
#pragma once

#include <string>
#include <vector>

#include "canvas.h"
#include "room.h"

// The art areas in the order the hero meets them.
const std::vector<std::string>& ArtAreas();

// Four panels a row, each labelled with its area's name.
Canvas AreaSheet(const Room& sample);

// The furniture and fittings a room source can place as tile looks: painted
// into the room's background picture over the area's own floor and walls,
// in the art's style (light from the top left, an outline round each part).
#pragma once

#include "tile_art.h"

// Paints the tile when its look is a piece of furniture; false otherwise.
bool PaintFurniture(Canvas& canvas, const TileSpot& spot, const AreaStyle& style);

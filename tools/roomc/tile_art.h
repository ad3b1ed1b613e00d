// Painting one 48 x 48 tile of a room's background picture from its look
// and the looks around it.
#pragma once

#include <string>

#include "area_style.h"
#include "canvas.h"

constexpr int kTile = 48;

struct TileSpot {
  int x = 0, y = 0;  // tile position
  std::string look, up, down, left, right;  // outside the room: the tile's own look
};

bool WallLike(const std::string& look);  // masonry: wall, doorway, void
void PaintTile(Canvas& canvas, const TileSpot& spot, const AreaStyle& style);
// Soft shadow that walls cast on the walkable tile below and right of them.
void ShadeUnderWalls(Canvas& canvas, const TileSpot& spot);
// A tent drawn over a block of tent tiles (left, top, width, height in tiles).
void PaintTent(Canvas& canvas, int left, int top, int width, int height);

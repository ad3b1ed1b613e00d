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
  std::string ground = "floor";  // the room's ground, under what stands on the tile
};

bool WallLike(const std::string& look);  // masonry: walls of stone or timber, doorway, tapestry, void
void PaintTile(Canvas& canvas, const TileSpot& spot, const AreaStyle& style);
// The area's floor, and its wall (face or top, by what lies below), on one tile.
void PaintFloor(Canvas& canvas, int px, int py, const AreaStyle& style);
void PaintWall(Canvas& canvas, const TileSpot& spot, const AreaStyle& style);
// The room's own ground under something standing on the tile: its grass or
// earth, else the area's floor.
void PaintUnderfoot(Canvas& canvas, const TileSpot& spot, const AreaStyle& style);
// Soft shadow that walls cast on the walkable tile below and right of them.
void ShadeUnderWalls(Canvas& canvas, const TileSpot& spot);
// A tent drawn over a block of tent tiles (left, top, width, height in tiles).
void PaintTent(Canvas& canvas, int left, int top, int width, int height);

/*
 * Paints a room in passes over one canvas: tiles, shadows, tents, then brightening for the map's
 * light. SpotAt hands the tile painters each tile with its four neighbours' looks, so they can
 * join pieces.
 */
#include "background.h"

#include <algorithm>

#include "area_style.h"
#include "tile_art.h"

namespace {

const std::string& LookAt(const Room& room, int x, int y, const std::string& otherwise) {
  if (x < 0 || y < 0 || x >= kRoomColumns || y >= kRoomRows) return otherwise;
  return room.tiles[x][y].look;
}

// Beyond the room's edge a tile sees its own look, so a wall at column 0 counts as continuing to
// the left.
TileSpot SpotAt(const Room& room, int x, int y) {
  TileSpot s;
  s.x = x;
  s.y = y;
  s.look = room.tiles[x][y].look;
  s.ground = room.ground;
  s.up = LookAt(room, x, y - 1, s.look);
  s.down = LookAt(room, x, y + 1, s.look);
  s.left = LookAt(room, x - 1, y, s.look);
  s.right = LookAt(room, x + 1, y, s.look);
  return s;
}

// Each block of neighbouring tent tiles is one tent, drawn over its box.
void PaintTents(Canvas& canvas, const Room& room) {
  bool done[kRoomColumns][kRoomRows] = {};
  for (int x = 0; x < kRoomColumns; x++) {
    for (int y = 0; y < kRoomRows; y++) {
      if (done[x][y] || room.tiles[x][y].look != "tent") continue;
      // The scan reaches a block's top left corner first. Only its top row and left column are
      // measured, so a block must be a full rectangle: columns 3 to 5, rows 2 to 3 give a tent 3
      // wide, 2 high.
      int right = x, bottom = y;
      while (right + 1 < kRoomColumns && room.tiles[right + 1][y].look == "tent") right++;
      while (bottom + 1 < kRoomRows && room.tiles[x][bottom + 1].look == "tent") bottom++;
      for (int tx = x; tx <= right; tx++)
        for (int ty = y; ty <= bottom; ty++) done[tx][ty] = true;
      PaintTent(canvas, x, y, right - x + 1, bottom - y + 1);
    }
  }
}

}  // namespace

Canvas PaintBackground(const Room& room) {
  Canvas canvas(kRoomColumns * kTile, kRoomRows * kTile, Rgb{0, 0, 0});
  const AreaStyle style = StyleOf(room.area);
  for (int x = 0; x < kRoomColumns; x++)
    for (int y = 0; y < kRoomRows; y++) PaintTile(canvas, SpotAt(room, x, y), style);
  // Shadows wait until all tiles are painted, so no tile covers them.
  for (int x = 0; x < kRoomColumns; x++)
    for (int y = 0; y < kRoomRows; y++) ShadeUnderWalls(canvas, SpotAt(room, x, y));
  PaintTents(canvas, room);
  // Lifted little further than its brightest channel allows, so no colour
  // turns into another by running out of range.
  const float lift = PaintedLift(room.area, room.loc.map);
  if (lift > 1)
    for (Rgb& p : canvas.pixels) {
      // The floor of 1 avoids dividing by zero on black. With a top channel of 204 the cap is 306
      // / 204 = 1.5, even if the lift is 2.
      const int top = std::max({p.r, p.g, p.b, uint8_t{1}});
      p = Shade(p, std::min(lift, 1.2f * 255.0f / static_cast<float>(top)));
    }
  return canvas;
}

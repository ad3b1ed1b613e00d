/*
 * Paints the background of a room tile by tile, in layers of flat shapes over a grained base
 * colour. PaintTile turns a TileSpot into a pixel origin, offers the tile to PaintFurniture, and
 * otherwise picks a painter by the tile's look. The looks of the four neighbours decide where
 * borders, rims and frayed edges go, so that equal tiles join without a seam. Variation comes from
 * Hash and Noise of the pixel position, each use with its own salt, so a tile at a given place
 * comes out the same on each run. ShadeUnderWalls and PaintTent work on pixels already there and
 * must come after the tiles they touch.
 */
#include "tile_art.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "furniture_art.h"
#include "palette.h"
#include "tile_paint.h"

namespace {

// Scatters small squares over one tile. The remainder by kTile - size keeps each square inside the
// tile: with size 2 the offsets run from 0 to 45. `size` must stay below kTile, or the remainder
// has no valid divisor. The salt after the given one is used as well, for y.
void Speckle(Canvas& c, int px, int py, Rgb colour, int count, int size, int salt) {
  for (int i = 0; i < count; i++) {
    const int x = static_cast<int>(Hash(px + i, py, salt) % (kTile - size));
    const int y = static_cast<int>(Hash(px, py + i, salt + 1) % (kTile - size));
    c.Fill(px + x, py + y, size, size, colour);
  }
}

void Grass(Canvas& c, int px, int py) {
  Grain(c, px, py, Pal("grass.mid"), 0.08f, 1);
  for (int i = 0; i < 26; i++) {  // blades: short strokes, light tip over dark root
    const int x = static_cast<int>(Hash(px + i, py, 3) % 46);
    const int y = static_cast<int>(Hash(px, py + i, 4) % 44);
    const Rgb blade = Hash(i, px, 5) % 2 ? Pal("grass.light") : Pal("grass.dark");
    c.Fill(px + x, py + y, 1, 3, blade);
  }
}

// Draws a ragged grass edge inwards from each side that borders grass. It paints over the ground,
// so the caller must lay its grain and speckles first. The match is on the look "grass" alone.
void FrayIntoGrass(Canvas& c, const TileSpot& s, int px, int py) {
  auto fray = [&](bool vertical, int at, int dir) {
    for (int i = 0; i < kTile; i++) {
      // Each pixel along the edge gets its own depth of 3 to 8 pixels, which makes the border
      // uneven.
      const int depth = 3 + static_cast<int>(Hash(px + i, py + at, 11) % 6);
      for (int d = 0; d < depth; d++) {
        const int x = vertical ? at + dir * d : i, y = vertical ? i : at + dir * d;
        c.Put(px + x, py + y, Noise(px + x, py + y, 12) > 0.5f ? Pal("grass.mid") : Pal("grass.dark"));
      }
    }
  };
  if (s.up == "grass") fray(false, 0, 1);
  if (s.down == "grass") fray(false, kTile - 1, -1);
  if (s.left == "grass") fray(true, 0, 1);
  if (s.right == "grass") fray(true, kTile - 1, -1);
}

void Earth(Canvas& c, const TileSpot& s, int px, int py) {
  Grain(c, px, py, Pal("earth.mid"), 0.1f, 6);
  Speckle(c, px, py, Pal("earth.dark"), 10, 2, 7);
  FrayIntoGrass(c, s, px, py);
}

// Ash and a ring of stones: the campfire decoration burns in the middle.
void FirePit(Canvas& c, const TileSpot& s, int px, int py) {
  Earth(c, s, px, py);
  c.Disc(px + 24, py + 26, 19, 15, Shade(Pal("earth.dark"), 0.7f));
  for (int i = 0; i < 12; i++) {
    // Twelve stones stand 30 degrees apart on the rim of the ash ellipse: stone 0 lies at (24 +
    // 19, 26), that is (43, 26) in the tile.
    const float a = 6.2832f * i / 12;
    const int x = px + 24 + static_cast<int>(19 * std::cos(a)), y = py + 26 + static_cast<int>(15 * std::sin(a));
    c.Disc(x, y, 4, 3, Pal("outline"));
    c.Disc(x, y, 3, 2, Pal("stone.mid"));
    c.Put(x - 1, y - 1, Pal("stone.light"));
  }
}

// A trodden path: earth with pebbles, frayed into the grass beside it.
void Path(Canvas& c, const TileSpot& s, int px, int py) {
  Grain(c, px, py, Pal("earth.light"), 0.08f, 8);
  Speckle(c, px, py, Pal("earth.mid"), 14, 2, 9);
  Speckle(c, px, py, Pal("stone.light"), 4, 2, 10);
  FrayIntoGrass(c, s, px, py);
}

void Planks(Canvas& c, int px, int py, const AreaStyle& st) {
  for (int board = 0; board < 4; board++) {
    // One tone per board, 0.9 to 1.1 of the wood colour, sets neighbouring boards apart; the finer
    // noise below varies the pixels within a board.
    const Rgb wood = Shade(Pal("wood.mid"), 0.9f + 0.2f * Noise(px, py + board, 13));
    for (int y = 0; y < 12; y++)
      for (int x = 0; x < kTile; x++)
        c.Put(px + x, py + board * 12 + y, Shade(wood, 0.94f + 0.12f * Noise(px + x, py + y / 3, 14)));
    c.Fill(px, py + board * 12 + 11, kTile, 1, Pal("wood.dark"));
    // The joint falls at 4 to 43, clear of the tile's sides, and is 11 pixels high so that it ends
    // at the gap line in the board's twelfth row.
    const int joint = static_cast<int>(Hash(px, py + board, 15) % 40) + 4;
    c.Fill(px + joint, py + board * 12, 1, 11, Pal("wood.dark"));
  }
  (void)st;
}

// Square stones with mortar; light catches their top and left edges.
void Flagstones(Canvas& c, int px, int py, const AreaStyle& st) {
  for (int sy = 0; sy < 2; sy++) {
    for (int sx = 0; sx < 2; sx++) {
      const int x0 = px + sx * 24, y0 = py + sy * 24;
      const Rgb stone = Shade(st.floor, 0.85f + 0.25f * Noise(x0, y0, 16));
      for (int y = 0; y < 24; y++)
        for (int x = 0; x < 24; x++)
          c.Put(x0 + x, y0 + y, Shade(stone, 0.93f + 0.14f * Noise(x0 + x, y0 + y, 17)));
      c.Fill(x0 + 1, y0 + 1, 22, 1, Shade(stone, 1.2f));
      c.Fill(x0 + 1, y0 + 1, 1, 22, Shade(stone, 1.15f));
      // Mortar takes the last row and column of each 24-pixel stone, so within the tile the joints
      // lie at 23 and 47. Moss, Embers and Inlay use these same numbers and must change along with
      // the stone size.
      c.Fill(x0, y0 + 23, 24, 1, st.floorDark);
      c.Fill(x0 + 23, y0, 1, 24, st.floorDark);
    }
  }
}

// A jagged line wandering across a tile from (x, y), one pixel a step.
template <typename Mark>
void Crack(int px, int py, int x, int y, int length, int salt, Mark mark) {
  for (int i = 0; i < length; i++) {
    mark(px + x, py + y);
    x += 1;
    // The remainder 0, 1 or 2 less one moves the line up, level or down by a pixel, so it never
    // breaks apart.
    y += static_cast<int>(Hash(px + i, py + x, salt) % 3) - 1;
    x = std::clamp(x, 1, kTile - 2);
    y = std::clamp(y, 1, kTile - 2);
  }
}

// One tile in five to three carries a crack; which ones is fixed by place.
bool Marked(int px, int py, int salt, int inHundred) { return static_cast<int>(Hash(px, py, salt) % 100) < inHundred; }

void Cracks(Canvas& c, int px, int py, const AreaStyle& st) {
  // Hash remainders 0 to 34 out of 100 pass, so about a third of the tiles get a crack.
  if (!Marked(px, py, 30, 35)) return;
  const int x = 3 + static_cast<int>(Hash(px, py, 31) % 16), y = 6 + static_cast<int>(Hash(px, py, 32) % 34);
  // The start lies at x 3 to 18 and the length is 14 to 27, so the last mark is at 44 at most and
  // the crack ends inside its tile.
  Crack(px, py, x, y, 14 + static_cast<int>(Hash(px, py, 33) % 14), 34,
        [&](int cx, int cy) { c.Put(cx, cy, Shade(st.floorDark, 0.7f)); });
}

// Moss creeps out of the mortar: tufts along the joints between stones.
void Moss(Canvas& c, int px, int py) {
  const Rgb moss = Pal("grass.dark"), light = Pal("crypt.moss");
  for (int i = 0; i < 18; i++) {
    const bool across = Hash(px + i, py, 35) % 2;
    const int along = static_cast<int>(Hash(px, py + i, 36) % kTile);
    const int joint = (Hash(px + i, py + i, 37) % 2) ? 23 : 47;
    // Tufts sit on the joint or one pixel to either side of it: 22 to 24, or 46 to 48 for the
    // outer joint.
    const int x = across ? along : joint - 1 + static_cast<int>(Hash(i, px, 38) % 3);
    const int y = across ? joint - 1 + static_cast<int>(Hash(i, py, 39) % 3) : along;
    // The limit of 46 keeps the 2 x 2 tuft inside the tile when the sum above gives 47 or 48.
    // Every third tuft is the lighter colour.
    c.Fill(px + std::min(x, kTile - 2), py + std::min(y, kTile - 2), 2, 2, i % 3 ? moss : light);
  }
}

// The lava floors' rock glows through its joints: seams of red edges and an
// orange core that run along the mortar between the stones.
void Embers(Canvas& c, int px, int py) {
  if (!Marked(px, py, 40, 55)) return;
  const bool across = Hash(px, py, 41) % 2;
  const int joint = Hash(px, py, 42) % 2 ? 23 : 47;
  const int start = static_cast<int>(Hash(px, py, 43) % 20), length = 12 + static_cast<int>(Hash(px, py, 44) % 20);
  // A seam starting at 19 with length 31 would end at 50; the limit cuts it off at the tile's
  // edge.
  for (int i = start; i < std::min(kTile, start + length); i++) {
    const int x = across ? i : joint, y = across ? joint : i;
    const int dx = across ? 0 : 1, dy = across ? 1 : 0;
    c.Put(px + x - dx, py + y - dy, Pal("lava.red"));
    c.Put(px + x + dx, py + y + dy, Pal("lava.red"));
    c.Put(px + x, py + y, Pal("lava.orange"));
  }
}

// Vashek's halls: a gold lozenge where four stones meet, every other tile.
void Inlay(Canvas& c, int px, int py, const AreaStyle& st) {
  // Tile column plus row must be even, which gives a chessboard pattern over the whole room rather
  // than one that restarts.
  if ((px / kTile + py / kTile) % 2) return;
  const int cx = px + 23, cy = py + 23;
  for (int d = 0; d <= 5; d++) {
    const Rgb rim = d == 5 ? Shade(st.trim, 0.55f) : Shade(st.trim, 1.0f - 0.06f * d);
    // Ring d holds the pixels whose horizontal and vertical distances from the centre add up to d:
    // for d = 5 and k = -2 the two pixels lie 3 above and 3 below. The rings 0 to 5 therefore fill
    // the lozenge without gaps, with the last one darkened as its rim.
    for (int k = -d; k <= d; k++) {
      c.Put(cx + k, cy - (d - std::abs(k)), rim);
      c.Put(cx + k, cy + (d - std::abs(k)), rim);
    }
  }
  c.Put(cx, cy, st.carpet);
}

// Lays the base first and the wear over it, since the wear only touches some pixels and the base
// would cover it.
void Floor(Canvas& c, int px, int py, const AreaStyle& st) {
  if (st.floorKind == FloorKind::Planks) Planks(c, px, py, st);
  else Flagstones(c, px, py, st);
  switch (st.wear) {
    case FloorWear::Cracks: Cracks(c, px, py, st); break;
    case FloorWear::Moss: Moss(c, px, py); break;
    case FloorWear::Embers: Embers(c, px, py); break;
    case FloorWear::Inlay: Inlay(c, px, py, st); break;
    case FloorWear::None: break;
  }
}

void Carpet(Canvas& c, const TileSpot& s, int px, int py, const AreaStyle& st) {
  Grain(c, px, py, st.carpet, 0.06f, 18);
  // The trim is a 3-pixel stripe set in by 2 pixels, at rows 2 to 4 here and 43 to 45 at the
  // bottom. At the room's edge the missing neighbour counts as the tile's own look, so a carpet
  // running out of the room gets no trim there.
  if (s.up != "carpet") c.Fill(px, py + 2, kTile, 3, st.trim);
  if (s.down != "carpet") c.Fill(px, py + kTile - 5, kTile, 3, st.trim);
  if (s.left != "carpet") c.Fill(px + 2, py, 3, kTile, st.trim);
  if (s.right != "carpet") c.Fill(px + kTile - 5, py, 3, kTile, st.trim);
}

// Brick face of a wall seen from the room: top course, then staggered bricks.
void WallFace(Canvas& c, int px, int py, const AreaStyle& st) {
  Grain(c, px, py, st.wallDark, 0.1f, 19);
  for (int row = 0; row < 4; row++) {
    // Courses are 9 pixels apart and bricks 8 high, so one row of the dark base stays visible as
    // mortar.
    const int y0 = py + 12 + row * 9;
    const int offset = row % 2 ? 8 : 0;
    for (int bx = -offset; bx < kTile; bx += 16) {
      // The tone depends on the brick's unclipped position. In odd rows the brick at -8 is the
      // same canvas position as the brick at 40 in the tile to the left, so the two parts, 8 and 7
      // pixels wide, match in colour across the border.
      const Rgb brick = Shade(st.wall, 0.85f + 0.25f * Noise(px + bx, y0, 20));
      const int x0 = std::max(bx, 0), x1 = std::min(bx + 15, kTile);
      c.Fill(px + x0, y0, x1 - x0, 8, brick);
      c.Fill(px + x0, y0, x1 - x0, 1, Shade(brick, 1.2f));
    }
  }
  c.Fill(px, py + 11, kTile, 1, st.wallLight);
  // Darkens the foot of the wall, rows 40 to 47. It scales what is there, so it has to follow the
  // bricks.
  for (int y = 40; y < kTile; y++)
    for (int x = 0; x < kTile; x++) Darken(c, px + x, py + y, 0.9f);
}

// The top of a wall: dark, with a lighter rim where it meets the room. Where
// it borders the room its coping stones show, so a wall beside the room
// reads as a wall and its doors stand in masonry.
void Coping(Canvas& c, int px, int py, const AreaStyle& st) {
  for (int row = 0; row < 3; row++)
    for (int bx = row % 2 ? -12 : 0; bx < kTile; bx += 24) {
      // As with the bricks, the unclipped position sets the tone: a stone at -12 here and at 36 in
      // the tile to the left are one stone in one colour.
      const Rgb stone = Shade(st.wall, 0.55f + 0.12f * Noise(px + bx, py + row, 22));
      const int x0 = std::max(bx, 0), x1 = std::min(bx + 23, kTile);
      c.Fill(px + x0, py + row * 16, x1 - x0, 15, stone);
      c.Fill(px + x0, py + row * 16, x1 - x0, 1, Shade(stone, 1.2f));
    }
}

void WallTop(Canvas& c, const TileSpot& s, int px, int py, const AreaStyle& st) {
  Grain(c, px, py, st.wallDark, 0.08f, 21);
  // `down` is not tested, because Wall comes here only when the tile below is WallLike. The rims
  // follow the coping, which would otherwise hide them.
  if (!WallLike(s.up) || !WallLike(s.left) || !WallLike(s.right)) Coping(c, px, py, st);
  if (!WallLike(s.up)) c.Fill(px, py, kTile, 2, st.wall);
  if (!WallLike(s.left)) c.Fill(px, py, 2, kTile, st.wall);
  if (!WallLike(s.right)) c.Fill(px + kTile - 2, py, 2, kTile, Shade(st.wall, 0.8f));
}

void Wall(Canvas& c, const TileSpot& s, int px, int py, const AreaStyle& st) {
  // A wall shows its face only when something other than masonry lies below it. On the room's
  // bottom row `down` is the tile's own look, so a wall there shows its top.
  if (WallLike(s.down)) WallTop(c, s, px, py, st);
  else WallFace(c, px, py, st);
}

// A doorway: the wall face with a dark arch; the door itself is drawn by
// the game over it.
void Doorway(Canvas& c, const TileSpot& s, int px, int py, const AreaStyle& st) {
  Wall(c, s, px, py, st);
  const Rgb dark = Pal("outline");
  // The arch is drawn twice, first light and then dark and 2 pixels narrower on each side (6 to
  // 41, then 8 to 39), which leaves a pale frame around the opening.
  c.Fill(px + 6, py + 18, 36, 30, st.wallLight);
  c.Disc(px + 24, py + 20, 18, 10, st.wallLight);
  c.Fill(px + 8, py + 20, 32, 28, dark);
  c.Disc(px + 24, py + 21, 16, 9, dark);
}

void Stairs(Canvas& c, int px, int py, const AreaStyle& st, bool up) {
  for (int step = 0; step < 6; step++) {
    // Steps leading up fade from 1.25 at the top of the tile to 0.85 at the bottom; steps leading
    // down brighten from 0.7 to 1.1, so their far end sinks into the dark.
    const float f = up ? 1.25f - step * 0.08f : 0.7f + step * 0.08f;
    c.Fill(px, py + step * 8, kTile, 8, Shade(st.floor, f));
    c.Fill(px, py + step * 8 + 7, kTile, 1, st.floorDark);
  }
  c.Fill(px, py, 4, kTile, st.wallDark);
  c.Fill(px + kTile - 4, py, 4, kTile, st.wallDark);
}

void Water(Canvas& c, const TileSpot& s, int px, int py) {
  Grain(c, px, py, Pal("water"), 0.05f, 22);
  for (int i = 0; i < 6; i++) {
    // The offset is at most 35, so a 10-pixel ripple ends before the tile does.
    const int x = static_cast<int>(Hash(px + i, py, 23) % 36);
    const int y = static_cast<int>(Hash(px, py + i, 24) % 44);
    c.Fill(px + x, py + y, 10, 1, Shade(Pal("water"), 1.35f));
  }
  const Rgb shore = Pal("earth.light");
  if (s.up != "water") c.Fill(px, py, kTile, 3, shore);
  if (s.down != "water") c.Fill(px, py + kTile - 3, kTile, 3, shore);
  if (s.left != "water") c.Fill(px, py, 3, kTile, shore);
  if (s.right != "water") c.Fill(px + kTile - 3, py, 3, kTile, shore);
}

void Lava(Canvas& c, const TileSpot& s, int px, int py) {
  Grain(c, px, py, Pal("lava.red"), 0.1f, 25);
  for (int i = 0; i < 5; i++)
    c.Disc(px + 6 + static_cast<int>(Hash(px + i, py, 26) % 36), py + 6 + static_cast<int>(Hash(px, py + i, 27) % 36),
           5, 3, Pal("lava.orange"));
  Speckle(c, px, py, Pal("lava.yellow"), 5, 2, 28);
  // The crust comes last, over any glowing blob that reaches the edge, and only on sides where the
  // lava stops.
  const Rgb crust = Pal("basalt");
  if (s.up != "lava") c.Fill(px, py, kTile, 4, crust);
  if (s.left != "lava") c.Fill(px, py, 4, kTile, crust);
  if (s.right != "lava") c.Fill(px + kTile - 4, py, 4, kTile, crust);
  if (s.down != "lava") c.Fill(px, py + kTile - 4, kTile, 4, crust);
}


// What lies under a rock, a grave or a tent: the room's ground, its grass or
// its earth, or else the area's floor (grass where the area has no stone).
void Underfoot(Canvas& c, const TileSpot& s, int px, int py, const AreaStyle& st) {
  // Earth looks at the neighbours, so earth under a rock or grave still frays where the next tile
  // is grass.
  if (s.ground == "earth") Earth(c, s, px, py);
  else if (s.ground == "grass" || st.floorKind != FloorKind::Flagstones) Grass(c, px, py);
  else Floor(c, px, py, st);
}

// Things that stand on grass outdoors: seen from above, lit from the top left.
void Tree(Canvas& c, int px, int py) {
  Grass(c, px, py);
  c.Disc(px + 28, py + 30, 19, 15, Shade(Pal("grass.dark"), 0.6f));  // shadow
  // Each outline disc is one pixel larger than the shape put over it, so only a thin dark ring
  // remains.
  c.Disc(px + 24, py + 24, 21, 21, Pal("outline"));
  c.Disc(px + 24, py + 24, 20, 20, Pal("grass.dark"));
  c.Disc(px + 20, py + 20, 13, 13, Pal("grass.mid"));
  c.Disc(px + 16, py + 15, 6, 5, Pal("grass.light"));
}

void Rock(Canvas& c, const TileSpot& s, int px, int py, const AreaStyle& st) {
  Underfoot(c, s, px, py, st);
  for (int y = 20; y < 44; y++)  // its shadow on whatever it lies on
    for (int x = 12; x < 46; x++)
      if ((x - 27) * (x - 27) * 144 + (y - 30) * (y - 30) * 289 <= 144 * 289) Darken(c, px + x, py + y, 0.6f);
  c.Disc(px + 24, py + 26, 18, 15, Pal("outline"));
  c.Disc(px + 24, py + 26, 17, 14, Pal("stone.mid"));
  c.Disc(px + 28, py + 30, 11, 8, Pal("stone.dark"));
  c.Disc(px + 19, py + 20, 8, 6, Pal("stone.light"));
}

void Grave(Canvas& c, const TileSpot& s, int px, int py, const AreaStyle& st) {
  Underfoot(c, s, px, py, st);
  c.Disc(px + 24, py + 34, 15, 9, Pal("earth.dark"));
  c.Disc(px + 24, py + 33, 13, 7, Pal("earth.mid"));
  c.Fill(px + 16, py + 6, 16, 20, Pal("outline"));
  c.Disc(px + 24, py + 8, 8, 6, Pal("outline"));
  c.Fill(px + 17, py + 8, 14, 17, Pal("stone.mid"));
  c.Disc(px + 24, py + 9, 7, 5, Pal("stone.mid"));
  c.Fill(px + 17, py + 8, 2, 17, Pal("stone.light"));
  c.Fill(px + 21, py + 13, 6, 2, Pal("stone.dark"));
  c.Fill(px + 23, py + 11, 2, 8, Pal("stone.dark"));
}

// Something left on a table top: a mug, a plate, a candle or a book.
void TableThing(Canvas& c, int px, int py) {
  // One hash settles everything, through different divisions. With h = 100 the remainder by 3 is
  // 1, so a thing is drawn; 33 % 20 puts x at 10 + 13, 1 % 14 puts y at 12 + 1, and 14 % 4 = 2
  // picks the candle. A remainder of 0 leaves the table bare.
  const uint32_t h = Hash(px, py, 50);
  if (h % 3 == 0) return;
  const int x = px + 10 + static_cast<int>(h / 3 % 20), y = py + 12 + static_cast<int>(h / 60 % 14);
  switch (h / 7 % 4) {
    case 0: c.Fill(x, y, 5, 6, Pal("outline")), c.Fill(x + 1, y + 1, 3, 4, Pal("iron")), c.Fill(x + 5, y + 2, 1, 2, Pal("outline")); break;
    case 1: c.Disc(x + 3, y + 3, 5, 4, Pal("outline")), c.Disc(x + 3, y + 3, 4, 3, Pal("bone")), c.Disc(x + 3, y + 3, 2, 1, Pal("bone.shadow")); break;
    case 2: c.Fill(x, y, 3, 7, Pal("wrap")), c.Fill(x + 1, y - 2, 1, 2, Pal("lava.yellow")), c.Fill(x - 1, y + 7, 5, 1, Pal("outline")); break;
    default: c.Fill(x, y, 9, 6, Pal("outline")), c.Fill(x + 1, y + 1, 7, 4, Pal("banner.red")), c.Fill(x + 2, y + 1, 5, 1, Pal("bone")); break;
  }
}

// Neighbouring table tiles make one long table: planks run across the
// whole top, the rim only goes round its outside, the front shows its
// apron and the floor below it lies in its shadow.
void Table(Canvas& c, const TileSpot& s, int px, int py, const AreaStyle& st) {
  Floor(c, px, py, st);
  const bool up = s.up == "table", down = s.down == "table", left = s.left == "table", right = s.right == "table";
  // Sides that join another table run to the tile's edge and open sides are set in. With a
  // neighbour only on the right, x goes from 3 to 48.
  const int x0 = left ? 0 : 3, x1 = right ? kTile : kTile - 3, y0 = up ? 0 : 5, y1 = down ? kTile : kTile - 8;
  if (!down) c.Fill(px + x0 + 2, py + y1, x1 - x0, 7, Shade(st.floorDark, 0.7f));
  c.Fill(px + x0, py + y0, x1 - x0, y1 - y0, Pal("outline"));
  // The wood leaves one pixel of the outline showing on open sides and none on joined ones, so no
  // dark line crosses a long table.
  const int ix0 = left ? 0 : x0 + 1, ix1 = right ? kTile : x1 - 1, iy0 = up ? 0 : y0 + 1, iy1 = down ? kTile : y1 - 1;
  for (int y = iy0; y < iy1; y++) {
    // Seams follow the canvas position; as kTile is a multiple of 12, they fall on the same rows
    // in tiles side by side.
    const bool seam = (py + y) % 12 == 11;
    for (int x = ix0; x < ix1; x++)
      c.Put(px + x, py + y, seam ? Pal("wood.dark") : Shade(Pal("wood.mid"), 0.92f + 0.14f * Noise(px + x, (py + y) / 3, 51)));
  }
  if (!up) c.Fill(px + ix0, py + iy0, ix1 - ix0, 2, Pal("wood.light"));
  if (!left) c.Fill(px + ix0, py + iy0, 1, iy1 - iy0, Pal("wood.light"));
  if (!down) c.Fill(px + ix0, py + iy1 - 4, ix1 - ix0, 4, Pal("wood.dark"));
  TableThing(c, px, py);
}

}  // namespace

// Decides whether a wall above shows its top or face, where wall rims go and where shadows fall.
// Furniture such as "bookshelf" is not listed, so a wall above it shows its face.
bool WallLike(const std::string& look) {
  return look == "wall" || look == "doorway" || look == "void" || look == "tapestry" || look == "timber";
}

// Takes pixels, unlike its neighbours, which take tile positions from the spot and multiply by
// kTile themselves.
void PaintFloor(Canvas& c, int px, int py, const AreaStyle& st) { Floor(c, px, py, st); }
void PaintWall(Canvas& c, const TileSpot& s, const AreaStyle& st) { Wall(c, s, s.x * kTile, s.y * kTile, st); }
void PaintUnderfoot(Canvas& c, const TileSpot& s, const AreaStyle& st) { Underfoot(c, s, s.x * kTile, s.y * kTile, st); }

void PaintTile(Canvas& c, const TileSpot& s, const AreaStyle& st) {
  const int px = s.x * kTile, py = s.y * kTile;
  const std::string& l = s.look;
  // Furniture has the first say; only when PaintFurniture returns false does the chain below run.
  // A look with no branch there, "floor" included, ends as the area's floor without any error.
  if (PaintFurniture(c, s, st)) return;
  if (l == "grass") Grass(c, px, py);
  else if (l == "earth") Earth(c, s, px, py);
  else if (l == "firepit") FirePit(c, s, px, py);
  else if (l == "path") Path(c, s, px, py);
  else if (l == "planks") Planks(c, px, py, st);
  else if (l == "carpet") Carpet(c, s, px, py, st);
  else if (l == "wall") Wall(c, s, px, py, st);
  else if (l == "doorway") Doorway(c, s, px, py, st);
  else if (l == "stairs-up" || l == "stairs-down") Stairs(c, px, py, st, l == "stairs-up");
  else if (l == "water") Water(c, s, px, py);
  else if (l == "lava") Lava(c, s, px, py);
  else if (l == "tree") Tree(c, px, py);
  else if (l == "rock") Rock(c, s, px, py, st);
  else if (l == "grave") Grave(c, s, px, py, st);
  else if (l == "table") Table(c, s, px, py, st);
  else if (l == "tent") Underfoot(c, s, px, py, st);  // the tent itself is drawn over its block
  else if (l == "void") c.Fill(px, py, kTile, kTile, Pal("outline"));
  else Floor(c, px, py, st);
}

// Multiplies the pixels already painted, so it must follow PaintTile and run once per tile; a
// second run would darken the shadow again. Near the top left corner both shadows can apply, down
// to 0.55 * 0.7 = 0.385.
void ShadeUnderWalls(Canvas& c, const TileSpot& s) {
  if (WallLike(s.look) || s.look == "water" || s.look == "lava") return;
  const int px = s.x * kTile, py = s.y * kTile;
  if (WallLike(s.up))
    for (int y = 0; y < 10; y++)
      for (int x = 0; x < kTile; x++) Darken(c, px + x, py + y, 0.55f + 0.045f * y);
  if (WallLike(s.left))
    for (int x = 0; x < 6; x++)
      for (int y = 0; y < kTile; y++) Darken(c, px + x, py + y, 0.7f + 0.05f * x);
}

// The shadow reaches 4 pixels past the block on the right and 2 below it, so the surrounding tiles
// must be painted first or they would cover it.
void PaintTent(Canvas& c, int left, int top, int width, int height) {
  const int x0 = left * kTile + 2, y0 = top * kTile + 4;
  const int w = width * kTile - 4, h = height * kTile - 6;
  const int mid = x0 + w / 2;
  // Shadow on the ground, then an A-shaped canvas seen from the front: the
  // left slope faces the light, an open flap at the foot of the ridge.
  for (int y = y0 + h - 6; y < y0 + h + 4; y++)
    for (int x = x0 + 6; x < x0 + w + 6; x++) Darken(c, x, y, 0.65f);
  for (int y = 0; y < h; y++) {
    // Multiplying before dividing keeps the slope in whole numbers. A tent of 2 x 2 tiles has w =
    // 92 and h = 90, so `half` grows from 46 * 1 / 90 = 0 at the ridge to 46 at the ground.
    const int half = (w / 2) * (y + 1) / h;
    for (int x = mid - half; x <= mid + half; x++) {
      Rgb canvas = x < mid ? Pal("straw") : Shade(Pal("straw"), 0.7f);
      canvas = Shade(canvas, 0.94f + 0.1f * Noise(x, y0 + y / 3, 29));
      if (x == mid - half || x == mid + half || y == h - 1) canvas = Pal("outline");
      c.Put(x, y0 + y, canvas);
    }
  }
  c.Fill(mid - 1, y0 - 3, 3, 8, Pal("wood.dark"));  // the pole through the top
  const int flap = h / 2;
  for (int y = 0; y < flap; y++) {
    // The flap widens in the same way over the lower half of the tent, up to a sixth of the width
    // on each side of the ridge.
    const int half = (w / 6) * (y + 1) / flap;
    c.Fill(mid - half, y0 + h - flap + y, 2 * half + 1, 1, Pal("outline"));
  }
}

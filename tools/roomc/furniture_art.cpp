#include "furniture_art.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "palette.h"
#include "tile_paint.h"

namespace {

struct Run {  // how a piece joins the same piece beside it
  bool left = false, right = false;
};
Run RunOf(const TileSpot& s) { return {s.left == s.look, s.right == s.look}; }

// The stretch of a piece on its tile: to the tile's edge where it joins its
// neighbour, `inset` pixels short of it where it ends.
Run Span(const TileSpot& s, int px, int inset, int& x0, int& x1) {
  const Run run = RunOf(s);
  x0 = px + (run.left ? 0 : inset), x1 = px + (run.right ? kTile : kTile - inset);
  return run;
}

// One solid part: outlined, its top and left edges catching the light, its
// bottom and right edges in shadow. A part that runs on into the next tile
// has no edge on that side.
void Part(Canvas& c, int x, int y, int w, int h, Rgb colour, Run run = {}) {
  c.Fill(x, y, w, h, Pal("outline"));
  const int x0 = run.left ? x : x + 1, x1 = run.right ? x + w : x + w - 1;
  c.Fill(x0, y + 1, x1 - x0, h - 2, colour);
  c.Fill(x0, y + 1, x1 - x0, 1, Shade(colour, 1.25f));
  if (!run.left) c.Fill(x + 1, y + 1, 1, h - 2, Shade(colour, 1.15f));
  c.Fill(x0, y + h - 2, x1 - x0, 1, Shade(colour, 0.7f));
  if (!run.right) c.Fill(x + w - 2, y + 1, 1, h - 2, Shade(colour, 0.75f));
}

void Knob(Canvas& c, int x, int y, int r, Rgb colour) {
  c.Disc(x, y, r + 1, r + 1, Pal("outline"));
  c.Disc(x, y, r, r, colour);
  c.Put(x - 1, y - 1, Shade(colour, 1.25f));
}

// A straight stroke `width` pixels thick.
void Stroke(Canvas& c, int x0, int y0, int x1, int y1, int width, Rgb colour) {
  const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
  for (int i = 0; i <= steps; i++) {
    const int x = x0 + (steps ? (x1 - x0) * i / steps : 0), y = y0 + (steps ? (y1 - y0) * i / steps : 0);
    c.Fill(x - width / 2, y - width / 2, width, width, colour);
  }
}

void ShadowBelow(Canvas& c, int x, int y, int w, int h) {
  for (int dy = 0; dy < h; dy++)
    for (int dx = 0; dx < w; dx++) Darken(c, x + dx, y + dy, 0.55f + 0.08f * dy);
}

// --- Against the walls: cases of shelves, tapestries --------------------------

// A tall case against the wall behind; neighbouring cases make one long one.
void Case(Canvas& c, const TileSpot& s, int px, int py, Rgb wood, int& x0, int& x1) {
  const Run run = Span(s, px, 2, x0, x1);
  Part(c, x0, py + 1, x1 - x0, kTile - 3, wood, run);
  c.Fill(x0 + (run.left ? 0 : 3), py + 4, x1 - x0 - (run.left ? 0 : 3) - (run.right ? 0 : 3), kTile - 9, Shade(wood, 0.45f));
  for (int shelf = 0; shelf < 3; shelf++) c.Fill(x0 + 1, py + 16 + shelf * 14, x1 - x0 - 2, 2, Shade(wood, 1.15f));
  ShadowBelow(c, x0 + 2, py + kTile - 2, x1 - x0 - 2, 2);
}

void Books(Canvas& c, const TileSpot& s, int px, int py) {
  int x0, x1;
  Case(c, s, px, py, Pal("wood.dark"), x0, x1);
  const Rgb spines[] = {Pal("banner.red"), Pal("cloth.blue"), Pal("cloth.green"), Pal("straw"), Pal("wood.light"),
                        Pal("cloth.purple"), Pal("bone.shadow")};
  for (int shelf = 0; shelf < 3; shelf++) {
    const int floorY = py + 16 + shelf * 14;
    for (int x = x0 + 3, i = 0; x < x1 - 4; i++) {
      const uint32_t h = Hash(px + x, py + shelf, 60 + i);
      const int w = 2 + static_cast<int>(h % 3), height = 8 + static_cast<int>(h / 3 % 4);
      if (h % 11 == 0) {  // a gap where a book was taken
        x += 4;
        continue;
      }
      const Rgb spine = spines[h / 12 % 7];
      c.Fill(x, floorY - height, w, height, spine);
      c.Fill(x, floorY - height + 2, w, 1, Shade(spine, 1.4f));
      c.Fill(x + w - 1, floorY - height, 1, height, Shade(spine, 0.6f));
      x += w + 1 - static_cast<int>(h / 40 % 2);
    }
  }
}

// Food on pantry shelves: jars, sacks, cheeses and bottles.
void Stores(Canvas& c, const TileSpot& s, int px, int py) {
  int x0, x1;
  Case(c, s, px, py, Pal("wood.mid"), x0, x1);
  for (int shelf = 0; shelf < 3; shelf++) {
    const int floorY = py + 16 + shelf * 14;
    for (int x = x0 + 4, i = 0; x < x1 - 8; i++) {
      const uint32_t h = Hash(px + x, py + shelf, 70 + i);
      switch (h % 4) {
        case 0:  // a jar with a cloth lid
          Part(c, x, floorY - 9, 7, 9, Pal("bone.shadow"));
          c.Fill(x, floorY - 10, 7, 2, Pal("banner.red"));
          x += 8;
          break;
        case 1:  // a sack, tied at the neck
          c.Disc(x + 4, floorY - 4, 5, 4, Pal("outline"));
          c.Disc(x + 4, floorY - 4, 4, 3, Pal("earth.light"));
          c.Fill(x + 3, floorY - 10, 3, 3, Pal("earth.mid"));
          x += 10;
          break;
        case 2:  // a round cheese, one wedge cut
          c.Disc(x + 4, floorY - 4, 5, 4, Pal("outline"));
          c.Disc(x + 4, floorY - 4, 4, 3, Pal("straw"));
          c.Fill(x + 5, floorY - 6, 3, 2, Pal("lava.yellow"));
          x += 10;
          break;
        default:  // a bottle
          c.Fill(x + 1, floorY - 10, 4, 10, Pal("outline"));
          c.Fill(x + 2, floorY - 9, 2, 8, Pal("cloth.green"));
          c.Fill(x + 2, floorY - 12, 2, 3, Pal("wood.dark"));
          x += 6;
          break;
      }
    }
  }
}

// A cloth hung from a rod on the wall's face; neighbours make one wide cloth.
void Tapestry(Canvas& c, const TileSpot& s, int px, int py, const AreaStyle& st) {
  PaintWall(c, s, st);
  if (WallLike(s.down)) return;  // seen from above there is no face to hang it on
  int x0, x1;
  const Run run = Span(s, px, 6, x0, x1);
  c.Fill(x0 - (run.left ? 0 : 2), py + 3, x1 - x0 + (run.left ? 0 : 2) + (run.right ? 0 : 2), 3, Pal("wood.dark"));
  c.Fill(x0, py + 6, x1 - x0, 36, Pal("outline"));
  for (int y = py + 7; y < py + 41; y++)
    for (int x = x0 + (run.left ? 0 : 1); x < x1 - (run.right ? 0 : 1); x++)
      c.Put(x, y, Shade(st.carpet, 0.88f + 0.2f * std::sin((x - px) * 0.4f)));  // the folds
  c.Fill(x0 + (run.left ? 0 : 3), py + 9, x1 - x0 - (run.left ? 0 : 3) - (run.right ? 0 : 3), 2, st.trim);
  c.Fill(x0 + (run.left ? 0 : 3), py + 37, x1 - x0 - (run.left ? 0 : 3) - (run.right ? 0 : 3), 2, st.trim);
  for (int d = 0; d <= 7; d++) {  // a lozenge in the middle of each width of cloth
    c.Fill(px + 24 - d, py + 16 + d, 2 * d + 1, 1, d == 7 ? st.trim : Shade(st.trim, 0.75f + 0.03f * d));
    c.Fill(px + 24 - d, py + 30 - d, 2 * d + 1, 1, d == 7 ? st.trim : Shade(st.trim, 0.75f + 0.03f * d));
  }
  c.Fill(px + 22, py + 21, 5, 5, st.carpet);
  for (int x = x0 + 1; x < x1 - 1; x += 2) c.Fill(x, py + 42, 1, 3, st.trim);  // the fringe
}

// --- Standing in the room ------------------------------------------------------

// A piece that joins its neighbours, standing on the floor: the floor, the
// piece's stretch and its shadow on the floor from `shadowY` down.
Run StandingPiece(Canvas& c, const TileSpot& s, const AreaStyle& st, int inset, int shadowY, int shadowHeight, int& x0,
                  int& x1) {
  const int px = s.x * kTile, py = s.y * kTile;
  PaintFloor(c, px, py, st);
  const Run run = Span(s, px, inset, x0, x1);
  ShadowBelow(c, x0 + 3, py + shadowY, x1 - x0, shadowHeight);
  return run;
}

void Altar(Canvas& c, const TileSpot& s, int px, int py, const AreaStyle& st) {
  int x0, x1;
  const Run run = StandingPiece(c, s, st, 3, 42, 5, x0, x1);
  Part(c, x0, py + 12, x1 - x0, 30, Pal("stone.light"), run);
  Part(c, x0, py + 12, x1 - x0, 13, Pal("bone"), run);  // the altar cloth over the top and the front
  if (!run.right) {  // the runner down the middle of the whole altar, and its cross
    const int mid = run.left ? px : px + 24;
    c.Fill(mid - 5, py + 12, 10, 22, Pal("outline"));
    c.Fill(mid - 4, py + 13, 8, 20, st.carpet);
    c.Fill(mid - 4, py + 31, 8, 2, st.trim);
    Part(c, mid - 2, py - 2, 5, 16, Pal("gold"));
    Part(c, mid - 6, py + 2, 13, 5, Pal("gold"));
  }
}

// A church bench: a back rail above a seat; neighbouring pews make one bench.
void Pew(Canvas& c, const TileSpot& s, int py, const AreaStyle& st) {
  int x0, x1;
  const Run run = StandingPiece(c, s, st, 4, 36, 6, x0, x1);
  Part(c, x0, py + 8, x1 - x0, 10, Pal("wood.mid"), run);
  Part(c, x0, py + 20, x1 - x0, 16, Pal("wood.light"), run);
  c.Fill(x0, py + 27, x1 - x0, 1, Pal("wood.mid"));
  if (!run.left) Part(c, x0 - 2, py + 6, 5, 32, Pal("wood.dark"));
  if (!run.right) Part(c, x1 - 3, py + 6, 5, 32, Pal("wood.dark"));
}

// A grave slab set in the floor, a cross cut in it and a gilt name plate.
void Tomb(Canvas& c, const TileSpot& s, int px, int py, const AreaStyle& st) {
  PaintUnderfoot(c, s, st);
  ShadowBelow(c, px + 12, py + 44, 30, 3);
  Part(c, px + 9, py + 4, 30, 40, Pal("stone.light"));
  c.Fill(px + 23, py + 9, 3, 20, Shade(Pal("stone.light"), 0.6f));
  c.Fill(px + 17, py + 14, 15, 3, Shade(Pal("stone.light"), 0.6f));
  c.Fill(px + 16, py + 33, 17, 6, Pal("outline"));
  c.Fill(px + 17, py + 34, 15, 4, Pal("gold"));
  c.Fill(px + 18, py + 35, 13, 1, Pal("lava.yellow"));
}

// A high-backed throne in the area's cloth and trim.
void Throne(Canvas& c, int px, int py, const AreaStyle& st) {
  PaintFloor(c, px, py, st);
  ShadowBelow(c, px + 10, py + 44, 32, 4);
  Part(c, px + 9, py + 1, 30, 34, st.trim);
  Part(c, px + 13, py + 5, 22, 26, st.carpet);
  Knob(c, px + 10, py + 3, 3, st.trim);
  Knob(c, px + 37, py + 3, 3, st.trim);
  Part(c, px + 5, py + 24, 8, 18, st.trim);  // the arms
  Part(c, px + 35, py + 24, 8, 18, st.trim);
  Part(c, px + 12, py + 30, 24, 13, st.carpet);
  c.Fill(px + 13, py + 31, 22, 2, Shade(st.carpet, 1.3f));
}

// A raised step of lighter stone, its front edge in shadow.
void Dais(Canvas& c, const TileSpot& s, int px, int py, const AreaStyle& st) {
  AreaStyle raised = st;  // stone even where the floor is of planks
  raised.floorKind = FloorKind::Flagstones;
  raised.floor = Shade(st.floor, 1.3f);
  raised.floorDark = Shade(st.floor, 0.8f);
  PaintFloor(c, px, py, raised);
  if (s.down != "dais" && s.down != "throne") {
    c.Fill(px, py + kTile - 6, kTile, 6, Shade(st.floor, 0.6f));
    c.Fill(px, py + kTile - 6, kTile, 1, Shade(st.floor, 1.5f));
  }
  if (s.left != "dais" && s.left != "throne") c.Fill(px, py, 2, kTile, Shade(st.floor, 1.5f));
  if (s.right != "dais" && s.right != "throne") c.Fill(px + kTile - 3, py, 3, kTile, Shade(st.floor, 0.6f));
}

// --- On the floor ----------------------------------------------------------------

void Bone(Canvas& c, int x0, int y0, int x1, int y1) {
  Stroke(c, x0, y0, x1, y1, 4, Pal("outline"));
  Stroke(c, x0, y0, x1, y1, 2, Pal("bone"));
  Knob(c, x0, y0, 2, Pal("bone"));
  Knob(c, x1, y1, 2, Pal("bone"));
}

void Skull(Canvas& c, int x, int y) {
  c.Disc(x, y, 7, 6, Pal("outline"));
  c.Disc(x, y, 6, 5, Pal("bone"));
  c.Fill(x - 3, y + 4, 7, 4, Pal("outline"));
  c.Fill(x - 2, y + 4, 5, 3, Pal("bone.shadow"));
  c.Fill(x - 4, y - 1, 3, 3, Pal("outline"));
  c.Fill(x + 2, y - 1, 3, 3, Pal("outline"));
  c.Put(x - 2, y - 3, Pal("eye.white"));
}

void Bones(Canvas& c, const TileSpot& s, int px, int py, const AreaStyle& st) {
  PaintUnderfoot(c, s, st);
  for (int i = 0; i < 3; i++) {
    const uint32_t h = Hash(px + i, py, 80);
    const int x = px + 8 + static_cast<int>(h % 30), y = py + 8 + static_cast<int>(h / 30 % 30);
    const int dx = static_cast<int>(h / 900 % 17) - 8, dy = static_cast<int>(h / 15300 % 9) - 4;
    Bone(c, std::clamp(x - dx, px + 4, px + 43), std::clamp(y - dy, py + 4, py + 43), std::clamp(x + dx, px + 4, px + 43),
         std::clamp(y + dy, py + 4, py + 43));
  }
  if (Hash(px, py, 81) % 2) Skull(c, px + 14 + static_cast<int>(Hash(px, py, 82) % 20), py + 18 + static_cast<int>(Hash(px, py, 83) % 16));
}

// The dead stacked up: a heap of bones and skulls too high to cross.
void BonePile(Canvas& c, int px, int py, const AreaStyle& st) {
  PaintFloor(c, px, py, st);
  c.Disc(px + 26, py + 28, 21, 17, Shade(st.floorDark, 0.6f));
  c.Disc(px + 24, py + 25, 20, 16, Pal("outline"));
  c.Disc(px + 24, py + 25, 19, 15, Pal("bone.shadow"));
  for (int i = 0; i < 5; i++) {
    const uint32_t h = Hash(px + i, py, 84);
    const int x = px + 12 + static_cast<int>(h % 24), y = py + 14 + static_cast<int>(h / 24 % 20);
    const int dx = static_cast<int>(h / 480 % 13) - 6, dy = static_cast<int>(h / 6240 % 7) - 3;
    Bone(c, x - dx, y - dy, x + dx, y + dy);
  }
  Skull(c, px + 17 + static_cast<int>(Hash(px, py, 85) % 6), py + 20);
  Skull(c, px + 30, py + 27 + static_cast<int>(Hash(px, py, 86) % 5));
}

// A spider's web spun across a corner: threads out from it, rings across.
void Web(Canvas& c, const TileSpot& s, int px, int py, const AreaStyle& st) {
  PaintUnderfoot(c, s, st);
  const bool right = WallLike(s.right) || (!WallLike(s.left) && Hash(px, py, 90) % 2);
  const bool bottom = WallLike(s.down) || (!WallLike(s.up) && Hash(px, py, 91) % 2);
  const int cx = right ? px + kTile - 1 : px, cy = bottom ? py + kTile - 1 : py;
  const int sx = right ? -1 : 1, sy = bottom ? -1 : 1;
  const Rgb silk = Shade(Pal("bone"), 0.95f), shade = Shade(Pal("bone.shadow"), 0.8f);
  constexpr int kThreads = 5;
  int ends[kThreads][2];
  for (int k = 0; k < kThreads; k++) {
    const float a = 1.5708f * (k + 0.5f) / kThreads;
    ends[k][0] = cx + sx * static_cast<int>(44 * std::cos(a)), ends[k][1] = cy + sy * static_cast<int>(44 * std::sin(a));
    Stroke(c, cx + sx, cy + sy + 1, ends[k][0] + sx, ends[k][1] + 1, 1, shade);
    Stroke(c, cx, cy, ends[k][0], ends[k][1], 1, silk);
  }
  for (float f : {0.3f, 0.55f, 0.8f})
    for (int k = 0; k + 1 < kThreads; k++) {
      auto at = [&](int i, int axis) { return (axis ? cy : cx) + static_cast<int>(f * (ends[i][axis] - (axis ? cy : cx))); };
      Stroke(c, at(k, 0), at(k, 1), at(k + 1, 0), at(k + 1, 1), 1, silk);
    }
}

// --- Timber walls of the farm and the houses of the grounds ------------------

void Timber(Canvas& c, const TileSpot& s, int px, int py) {
  if (WallLike(s.down)) {  // seen from above: the thatch
    Grain(c, px, py, Pal("straw"), 0.12f, 92);
    for (int i = 0; i < 14; i++) {
      const int x = static_cast<int>(Hash(px + i, py, 93) % 44), y = static_cast<int>(Hash(px, py + i, 94) % 40);
      Stroke(c, px + x, py + y, px + x + 3, py + y + 7, 1, Shade(Pal("straw"), 0.65f));
    }
    if (!WallLike(s.up)) c.Fill(px, py, kTile, 3, Shade(Pal("straw"), 1.2f));
    if (!WallLike(s.left)) c.Fill(px, py, 3, kTile, Shade(Pal("straw"), 1.15f));
    if (!WallLike(s.right)) c.Fill(px + kTile - 3, py, 3, kTile, Shade(Pal("straw"), 0.6f));
    return;
  }
  for (int log = 0; log < 4; log++) {  // the face: four logs laid one on another
    const int y0 = py + log * 12;
    Part(c, px - 1, y0, kTile + 2, 12, Shade(Pal("wood.mid"), 0.9f + 0.2f * Noise(px, y0, 95)));
    c.Fill(px + 4 + static_cast<int>(Hash(px, y0, 96) % 30), y0 + 5, 8, 1, Pal("wood.dark"));
  }
}

}  // namespace

bool PaintFurniture(Canvas& c, const TileSpot& s, const AreaStyle& st) {
  const int px = s.x * kTile, py = s.y * kTile;
  const std::string& l = s.look;
  if (l == "bookshelf") Books(c, s, px, py);
  else if (l == "pantry") Stores(c, s, px, py);
  else if (l == "tapestry") Tapestry(c, s, px, py, st);
  else if (l == "altar") Altar(c, s, px, py, st);
  else if (l == "pew") Pew(c, s, py, st);
  else if (l == "tomb") Tomb(c, s, px, py, st);
  else if (l == "throne") Throne(c, px, py, st);
  else if (l == "dais") Dais(c, s, px, py, st);
  else if (l == "bones") Bones(c, s, px, py, st);
  else if (l == "bonepile") BonePile(c, px, py, st);
  else if (l == "web") Web(c, s, px, py, st);
  else if (l == "timber") Timber(c, s, px, py);
  else return false;
  return true;
}

/*
 * Composes scene elements from polygons, ellipses, lines and glows, painting straight over what
 * the canvas already holds. Callers therefore work from back to front, starting with Sky, which
 * covers the whole canvas. Ground and base arguments are the y of an element's foot, and heights
 * are subtracted from it because y grows downwards. Several elements look up palette colours
 * themselves, so the palette must be loaded first.
 */
#include "scenery.h"

#include <cmath>

#include "palette.h"
#include "raster.h"

void Sky(Canvas& c, Rgb top, Rgb middle, Rgb bottom) { GradientRect(c, 0, 0, c.width, c.height, {top, middle, bottom}); }

// The star's index and a fixed second coordinate per property feed the hash, so x, y and tint vary
// independently, yet a seed repeats the same sky.
void Stars(Canvas& c, int count, float maxY, uint32_t seed) {
  for (int i = 0; i < count; i++)
    c.Put(static_cast<int>(Hash01(i, 1, seed) * c.width), static_cast<int>(Hash01(i, 2, seed) * maxY), Mix(Pal("bone"), Pal("eye.white"), Hash01(i, 3, seed)));
}

void Moon(Canvas& c, float x, float y, float r) {
  // The halo goes first so that the disc covers its bright centre and keeps a crisp edge.
  Glow(c, x, y, r * 5, Pal("bone"), 0.35f);
  FillEllipse(c, x, y, r, r, Pal("bone"));
  FillEllipse(c, x - r * 0.3f, y + r * 0.2f, r * 0.25f, r * 0.2f, Pal("bone.shadow"));
}

// The noise is only subtracted, so baseY is the lowest the ridge gets and baseY - amplitude the
// highest. The two bottom corners close the polygon. Layers need different seeds or cells to avoid
// parallel ridges.
void Hills(Canvas& c, float baseY, float amplitude, float cell, uint32_t seed, Rgb colour) {
  std::vector<Pt> ridge{{0, static_cast<float>(c.height)}};
  for (int x = 0; x <= c.width; x += 4) ridge.push_back({static_cast<float>(x), baseY - amplitude * ValueNoise(x, 0, cell, seed)});
  ridge.push_back({static_cast<float>(c.width), static_cast<float>(c.height)});
  FillPolygon(c, ridge, colour);
}

void Castle(Canvas& c, float cx, float base, float s, Rgb colour, Rgb windows) {
  FillPolygon(c, {{cx - 75 * s, base}, {cx - 75 * s, base - 35 * s}, {cx + 75 * s, base - 35 * s}, {cx + 75 * s, base}}, colour);
  for (int k = -2; k <= 2; k++) {
    // Towers stand 35 * s apart and get lower outwards: 95 * s in the middle, then 57 * s and 49 *
    // s on either side.
    const float tx = cx + k * 35 * s, top = base - (k == 0 ? 95 : 65 - std::abs(k) * 8) * s;
    FillPolygon(c, {{tx - 10 * s, base}, {tx - 10 * s, top}, {tx + 10 * s, top}, {tx + 10 * s, base}}, colour);
    FillPolygon(c, {{tx - 13 * s, top}, {tx, top - 25 * s}, {tx + 13 * s, top}}, colour);
    // The added half pixel keeps windows from shrinking away at small scales.
    FillEllipse(c, tx, top + 15 * s, 1.5f * s + 0.5f, 2.5f * s + 0.5f, windows);
  }
  // Battlements: seven blocks 22 * s apart, starting 4 * s above the wall top at 35 * s so that
  // they rest on it.
  for (int k = -6; k <= 6; k += 2) c.Fill(static_cast<int>(cx + k * 11 * s), static_cast<int>(base - 39 * s), static_cast<int>(5 * s + 1), static_cast<int>(4 * s + 1), colour);
}

// x is the left wall, not the centre. The roof rises by half the width, so a house 40 wide and 30
// high peaks 50 above the ground, and its eaves overhang by 4 pixels at any size.
void House(Canvas& c, float x, float ground, float w, float h, Rgb colour, Rgb window, bool lit) {
  FillPolygon(c, {{x, ground}, {x, ground - h}, {x + w, ground - h}, {x + w, ground}}, colour);
  FillPolygon(c, {{x - 4, ground - h}, {x + w / 2, ground - h - w * 0.5f}, {x + w + 4, ground - h}}, Shade(colour, 0.8f));
  const int wx = static_cast<int>(x + w * 0.3f), wy = static_cast<int>(ground - h * 0.7f);
  c.Fill(wx, wy, static_cast<int>(w * 0.18f) + 2, static_cast<int>(h * 0.22f) + 2, lit ? window : Shade(colour, 0.6f));
  // The glow comes last because it has to tint the finished wall and roof, and it also reaches the
  // scenery behind them.
  if (lit) Glow(c, wx + w * 0.1f, wy + h * 0.1f, w * 0.7f, window, 0.3f);
}

void Fire(Canvas& c, float x, float base, float size) {
  // Light first, then flames from the largest and darkest to the small bright core; another order
  // would bury the inner ones.
  Glow(c, x, base - size * 0.5f, size * 6, Pal("sky.glow"), 0.55f);
  FillPolygon(c, {{x - size, base}, {x - size * 0.5f, base - size * 1.2f}, {x, base - size * 2.2f}, {x + size * 0.6f, base - size}, {x + size, base}}, Pal("lava.red"));
  FillPolygon(c, {{x - size * 0.6f, base}, {x, base - size * 1.5f}, {x + size * 0.6f, base}}, Pal("lava.orange"));
  FillEllipse(c, x, base - size * 0.3f, size * 0.3f, size * 0.4f, Pal("lava.yellow"));
}

// Every part is a fraction of h, and the head's top lands at 0.9 + 0.1 = 1.0 of it. Multiplying
// sideways offsets by f mirrors the head, arm and sword, while the torso and legs stay the same
// either way.
void Person(Canvas& c, float x, float ground, float h, int f, Rgb colour, bool sword) {
  FillEllipse(c, x + f * h * 0.02f, ground - h * 0.9f, h * 0.09f, h * 0.1f, colour);
  FillPolygon(c, {{x - h * 0.13f, ground - h * 0.78f}, {x + h * 0.13f, ground - h * 0.78f}, {x + h * 0.1f, ground - h * 0.42f}, {x - h * 0.1f, ground - h * 0.42f}}, colour);
  ThickLine(c, {x - h * 0.05f, ground - h * 0.45f}, {x - h * 0.12f, ground}, h * 0.08f, colour);
  ThickLine(c, {x + h * 0.05f, ground - h * 0.45f}, {x + h * 0.1f, ground}, h * 0.08f, colour);
  ThickLine(c, {x + f * h * 0.1f, ground - h * 0.74f}, {x + f * h * 0.18f, ground - h * 0.45f}, h * 0.07f, colour);
  if (sword) ThickLine(c, {x - f * h * 0.18f, ground - h * 0.98f}, {x + f * h * 0.14f, ground - h * 0.4f}, h * 0.03f + 1, Pal("steel"));
}

// Here h is not the full height: the horn reaches 1.05 * h and the raised weapon 1.1 * h, so leave
// room above.
void Raider(Canvas& c, float x, float ground, float h, int f, Rgb colour) {
  FillEllipse(c, x + f * h * 0.1f, ground - h * 0.75f, h * 0.13f, h * 0.12f, colour);
  FillPolygon(c, {{x + f * h * 0.05f, ground - h * 0.85f}, {x + f * h * 0.0f, ground - h * 1.05f}, {x + f * h * 0.12f, ground - h * 0.85f}}, colour);
  FillEllipse(c, x, ground - h * 0.5f, h * 0.22f, h * 0.22f, colour);
  ThickLine(c, {x - h * 0.08f, ground - h * 0.35f}, {x - h * 0.15f, ground}, h * 0.1f, colour);
  ThickLine(c, {x + h * 0.08f, ground - h * 0.35f}, {x + h * 0.15f, ground}, h * 0.1f, colour);
  ThickLine(c, {x + f * h * 0.15f, ground - h * 0.6f}, {x + f * h * 0.3f, ground - h * 1.0f}, h * 0.07f, colour);
  FillPolygon(c, {{x + f * h * 0.3f, ground - h * 1.0f}, {x + f * h * 0.45f, ground - h * 1.1f}, {x + f * h * 0.42f, ground - h * 0.88f}}, colour);
  // The eye keeps a fixed radius of one pixel, enough to cover a pixel centre even on a tiny
  // figure.
  FillEllipse(c, x + f * h * 0.16f, ground - h * 0.77f, 1, 1, Pal("eye.red"));
}

// span is measured from the body to one wing tip, so a span of 20 draws a bat 40 pixels wide.
void Bat(Canvas& c, float x, float y, float span, Rgb colour) {
  FillPolygon(c, {{x - span, y - span * 0.4f}, {x - span * 0.4f, y}, {x, y - span * 0.15f}, {x + span * 0.4f, y}, {x + span, y - span * 0.4f}, {x + span * 0.3f, y + span * 0.3f}, {x, y + span * 0.1f}, {x - span * 0.3f, y + span * 0.3f}}, colour);
}

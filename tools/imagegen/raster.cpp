/*
 * Software drawing on a Canvas with no blending against the transparent colour: a pixel is either
 * exactly magenta, meaning undrawn, or opaque. Shapes are sampled at pixel centres, and ThickLine
 * is reduced to a four-cornered FillPolygon. Randomness and dithering depend only on coordinates,
 * seed and coverage, so the same calls give the same picture.
 */
#include "raster.h"

#include <algorithm>
#include <cmath>

Rgb Mix(Rgb a, Rgb b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  auto m = [t](uint8_t u, uint8_t v) { return static_cast<uint8_t>(std::lround(u + (v - u) * t)); };
  return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

float Hash01(int x, int y, uint32_t seed) {
  // Unsigned arithmetic wraps by definition, so negative coordinates hash just as reliably as
  // positive ones.
  uint32_t h = seed * 374761393u + static_cast<uint32_t>(x) * 668265263u + static_cast<uint32_t>(y) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  // The low 24 bits fit a float exactly; dividing by their maximum makes both 0 and 1 possible
  // results.
  return static_cast<float>((h ^ (h >> 16)) & 0xffffff) / 16777215.0f;
}

float ValueNoise(float x, float y, float cell, uint32_t seed) {
  const float fx = x / cell, fy = y / cell;
  // Floor, unlike a plain cast, keeps tx and ty in 0..1 left of and above the origin as well.
  const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
  const float tx = fx - ix, ty = fy - iy;
  // This easing flattens the slope at cell borders, which hides the grid of hashed corners.
  const float sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
  const float a = Hash01(ix, iy, seed), b = Hash01(ix + 1, iy, seed);
  const float c = Hash01(ix, iy + 1, seed), d = Hash01(ix + 1, iy + 1, seed);
  return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy;
}

bool Dithered(int x, int y, float t) {
  static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  // The half step makes t = 0 set no pixel and t = 1 set all 16; t = 0.5 compares 8 with the
  // thresholds and sets 8 of them.
  return t * 16.0f > bayer[y & 3][x & 3] + 0.5f;
}

Rgb DitherRamp(int x, int y, const std::vector<Rgb>& ramp, float t) {
  if (ramp.size() == 1) return ramp[0];
  const float pos = std::clamp(t, 0.0f, 1.0f) * (ramp.size() - 1);
  // Capping i leaves a next colour to pick at t = 1. With three colours, t = 0.75 gives pos 1.5,
  // so i = 1 and half the pixels take the third.
  const size_t i = std::min(static_cast<size_t>(pos), ramp.size() - 2);
  return Dithered(x, y, pos - i) ? ramp[i + 1] : ramp[i];
}

bool IsMagenta(Rgb c) { return c.r == 255 && c.g == 0 && c.b == 255; }

void FillPolygon(Canvas& c, const std::vector<Pt>& points, Rgb colour) {
  float top = 1e9f, bottom = -1e9f;
  for (const Pt& p : points) top = std::min(top, p.y), bottom = std::max(bottom, p.y);
  const size_t n = points.size();
  for (int y = std::max(0, static_cast<int>(top)); y <= std::min(c.height - 1, static_cast<int>(bottom) + 1); y++) {
    const float sy = y + 0.5f;
    std::vector<float> xs;
    for (size_t i = 0; i < n; i++) {
      const Pt a = points[i], b = points[(i + 1) % n];
      // The half-open test counts a vertex shared by two edges once and skips level edges, which
      // would divide by zero.
      if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy)) xs.push_back(a.x + (sy - a.y) / (b.y - a.y) * (b.x - a.x));
    }
    std::sort(xs.begin(), xs.end());
    // Crossings pair up as enter and leave: a span from 2.3 to 5.6 fills pixels 2 to 5, whose
    // centres lie inside.
    for (size_t k = 0; k + 1 < xs.size(); k += 2)
      for (int x = static_cast<int>(std::ceil(xs[k] - 0.5f)); x + 0.5f <= xs[k + 1]; x++) c.Put(x, y, colour);
  }
}

void ThickLine(Canvas& c, Pt a, Pt b, float width, Rgb colour) {
  // The minimum length avoids dividing by zero when both ends coincide.
  const float dx = b.x - a.x, dy = b.y - a.y, len = std::max(0.001f, std::hypot(dx, dy));
  const float nx = -dy / len * width / 2, ny = dx / len * width / 2;
  FillPolygon(c, {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}}, colour);
}

void FillEllipse(Canvas& c, float cx, float cy, float rx, float ry, Rgb colour) {
  for (int y = static_cast<int>(cy - ry) - 1; y <= static_cast<int>(cy + ry) + 1; y++)
    for (int x = static_cast<int>(cx - rx) - 1; x <= static_cast<int>(cx + rx) + 1; x++) {
      const float u = (x + 0.5f - cx) / rx, v = (y + 0.5f - cy) / ry;
      if (u * u + v * v <= 1.0f) c.Put(x, y, colour);
    }
}

void GradientRect(Canvas& c, int x0, int y0, int w, int h, const std::vector<Rgb>& ramp) {
  for (int y = y0; y < y0 + h; y++)
    for (int x = x0; x < x0 + w; x++) c.Put(x, y, DitherRamp(x, y, ramp, h > 1 ? static_cast<float>(y - y0) / (h - 1) : 0));
}

void Glow(Canvas& c, float cx, float cy, float radius, Rgb colour, float strength) {
  for (int y = std::max(0, static_cast<int>(cy - radius)); y < std::min(c.height, static_cast<int>(cy + radius) + 1); y++)
    for (int x = std::max(0, static_cast<int>(cx - radius)); x < std::min(c.width, static_cast<int>(cx + radius) + 1); x++) {
      Rgb& p = c.pixels[static_cast<size_t>(y) * c.width + x];
      if (IsMagenta(p)) continue;
      const float d = std::hypot(x - cx, y - cy) / radius;
      // Squared falloff: halfway out, only a quarter of the strength is left.
      if (d < 1) p = Mix(p, colour, strength * (1 - d) * (1 - d));
      // Blending can round to exact magenta; one step of green keeps the pixel opaque.
      if (IsMagenta(p)) p.g = 1;
    }
}

void OutlineShapes(Canvas& c, Rgb outline) {
  // Neighbours are read from a copy, or fresh outline pixels would count as drawn and the outline
  // would spread.
  const Canvas before = c;
  auto drawn = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < c.width && y < c.height && !IsMagenta(before.pixels[static_cast<size_t>(y) * c.width + x]);
  };
  for (int y = 0; y < c.height; y++)
    for (int x = 0; x < c.width; x++)
      if (!drawn(x, y) && (drawn(x - 1, y) || drawn(x + 1, y) || drawn(x, y - 1) || drawn(x, y + 1))) c.Put(x, y, outline);
}

void Blit(Canvas& to, const Canvas& from, int x0, int y0) {
  for (int y = 0; y < from.height; y++)
    for (int x = 0; x < from.width; x++) {
      const Rgb p = from.pixels[static_cast<size_t>(y) * from.width + x];
      if (!IsMagenta(p)) to.Put(x0 + x, y0 + y, p);
    }
}

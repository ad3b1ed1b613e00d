// Small painting helpers the tile painters share: a fixed hash for the
// grain and the placing of details, and per-pixel darkening.
#pragma once

#include <cstdint>

#include "canvas.h"

// A fixed hash: the same room paints the same picture on every build.
inline uint32_t Hash(int x, int y, int salt) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
               static_cast<uint32_t>(salt) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}

inline float Noise(int x, int y, int salt) { return static_cast<float>(Hash(x, y, salt) % 1000) / 1000.0f; }

inline Rgb Get(const Canvas& c, int x, int y) { return c.pixels[static_cast<size_t>(y) * c.width + x]; }

inline void Darken(Canvas& c, int x, int y, float f) {
  if (x >= 0 && y >= 0 && x < c.width && y < c.height) c.Put(x, y, Shade(Get(c, x, y), f));
}

// A base colour with grain: every pixel a little lighter or darker.
inline void Grain(Canvas& c, int px, int py, Rgb base, float amount, int salt) {
  constexpr int kSide = 48;
  for (int y = 0; y < kSide; y++)
    for (int x = 0; x < kSide; x++)
      c.Put(px + x, py + y, Shade(base, 1.0f - amount + 2 * amount * Noise(px + x, py + y, salt)));
}


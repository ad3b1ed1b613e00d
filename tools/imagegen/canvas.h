// A picture being drawn by the generator: plain RGB pixels, magenta where
// the game will see through it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
};

constexpr Rgb magenta{255, 0, 255};

struct Canvas {
  int width = 0, height = 0;
  std::vector<Rgb> pixels;

  Canvas(int w, int h, Rgb fill) : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}
  void Put(int x, int y, Rgb c) {
    if (x >= 0 && y >= 0 && x < width && y < height) pixels[static_cast<size_t>(y) * width + x] = c;
  }
  void Fill(int x, int y, int w, int h, Rgb c);
  void Frame(int x, int y, int w, int h, Rgb c);  // a one-pixel outline
  void Disc(int cx, int cy, int rx, int ry, Rgb c);
  // Text in the generator's 3 x 5 pixel letters, each pixel `scale` wide.
  void Text(int x, int y, const std::string& text, Rgb c, int scale = 1);
};

int TextPixelWidth(const std::string& text, int scale = 1);
Rgb Shade(Rgb c, float factor);

// Writes .bmp files as BMP and .png files as PNG.
bool SaveCanvas(const Canvas& canvas, const std::string& path, std::string& error);
// A PNG with an alpha channel, magenta fully transparent: for the desktop,
// which knows nothing of the game's mask colour.
bool SaveCanvasSeeThrough(const Canvas& canvas, const std::string& path, std::string& error);

/*
 * Drawing primitives and file output for the canvas. Frame and Text build their shapes from Fill,
 * while Fill and Disc set pixels through Put, which drops coordinates outside the picture, so a
 * shape may hang over an edge. Both save functions lead to SavePicture, which copies the pixels
 * into an SDL surface, picks the format from the path and frees the surface.
 */
#include "canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

namespace {
// Rows of three bits, top to bottom, for the letters the labels use.
struct Glyph {
  char ch;
  // Bit 4 is the left column, 2 the middle and 1 the right, so L is 4, 4, 4, 4, 7: a left stroke
  // above a full bottom row.
  uint8_t rows[5];
};
const Glyph glyphs[] = {
    {'0', {7, 5, 5, 5, 7}}, {'1', {2, 6, 2, 2, 7}}, {'2', {7, 1, 7, 4, 7}}, {'3', {7, 1, 3, 1, 7}},
    {'4', {5, 5, 7, 1, 1}}, {'5', {7, 4, 7, 1, 7}}, {'6', {7, 4, 7, 5, 7}}, {'7', {7, 1, 2, 2, 2}},
    {'8', {7, 5, 7, 5, 7}}, {'9', {7, 5, 7, 1, 7}}, {'A', {2, 5, 7, 5, 5}}, {'B', {6, 5, 6, 5, 6}},
    {'C', {3, 4, 4, 4, 3}}, {'D', {6, 5, 5, 5, 6}}, {'E', {7, 4, 6, 4, 7}}, {'F', {7, 4, 6, 4, 4}},
    {'G', {3, 4, 5, 5, 3}}, {'H', {5, 5, 7, 5, 5}}, {'I', {7, 2, 2, 2, 7}}, {'J', {1, 1, 1, 5, 2}},
    {'K', {5, 5, 6, 5, 5}}, {'L', {4, 4, 4, 4, 7}}, {'M', {5, 7, 7, 5, 5}}, {'N', {6, 5, 5, 5, 5}},
    {'O', {2, 5, 5, 5, 2}}, {'P', {6, 5, 6, 4, 4}}, {'Q', {2, 5, 5, 6, 3}}, {'R', {6, 5, 6, 5, 5}},
    {'S', {3, 4, 2, 1, 6}}, {'T', {7, 2, 2, 2, 2}}, {'U', {5, 5, 5, 5, 7}}, {'V', {5, 5, 5, 5, 2}},
    {'W', {5, 5, 7, 7, 5}}, {'X', {5, 5, 2, 5, 5}}, {'Y', {5, 5, 2, 2, 2}}, {'Z', {7, 1, 2, 4, 7}},
    {'-', {0, 0, 7, 0, 0}}, {'.', {0, 0, 0, 0, 2}}, {' ', {0, 0, 0, 0, 0}},
};

// Small letters are folded to capitals. A character outside the table gives null, which Text shows
// as a blank cell.
const Glyph* Find(char ch) {
  if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  for (const Glyph& g : glyphs)
    if (g.ch == ch) return &g;
  return nullptr;
}
}  // namespace

void Canvas::Fill(int x, int y, int w, int h, Rgb c) {
  for (int j = y; j < y + h; j++)
    for (int i = x; i < x + w; i++) Put(i, j, c);
}

void Canvas::Frame(int x, int y, int w, int h, Rgb c) {
  Fill(x, y, w, 1, c);
  Fill(x, y + h - 1, w, 1, c);
  Fill(x, y, 1, h, c);
  Fill(x + w - 1, y, 1, h, c);
}

void Canvas::Disc(int cx, int cy, int rx, int ry, Rgb c) {
  if (rx <= 0 || ry <= 0) return;
  // Both ends are included, so rx = 3 covers 7 columns, from cx - 3 to cx + 3.
  for (int y = -ry; y <= ry; y++)
    for (int x = -rx; x <= rx; x++)
      if (static_cast<float>(x * x) / (rx * rx) + static_cast<float>(y * y) / (ry * ry) <= 1.0f) Put(cx + x, cy + y, c);
}

void Canvas::Text(int x, int y, const std::string& text, Rgb c, int scale) {
  for (char ch : text) {
    if (const Glyph* g = Find(ch))
      for (int row = 0; row < 5; row++)
        for (int col = 0; col < 3; col++)
          if (g->rows[row] & (4 >> col)) Fill(x + col * scale, y + row * scale, scale, scale, c);
    // Three columns of letter and one of gap. This runs for unknown characters too, which keeps
    // the drawn width in step with TextPixelWidth.
    x += 4 * scale;
  }
}

int TextPixelWidth(const std::string& text, int scale) {
  // The gap after the last letter is taken off: two characters at scale 2 give 2 * 4 * 2 - 2 = 14.
  return text.empty() ? 0 : static_cast<int>(text.size()) * 4 * scale - scale;
}

Rgb Shade(Rgb c, float f) {
  // Clamping has to come before the cast, because a factor above 1 can pass the byte range: 200 *
  // 1.5 = 300 becomes 255. Fractions are cut off.
  auto s = [f](uint8_t v) { return static_cast<uint8_t>(std::clamp(v * f, 0.0f, 255.0f)); };
  return {s(c.r), s(c.g), s(c.b)};
}

namespace {
// The canvas as an SDL surface: RGB, or RGBA with magenta fully transparent.
SDL_Surface* CanvasSurface(const Canvas& canvas, bool seeThrough) {
  const int bytes = seeThrough ? 4 : 3;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, canvas.width, canvas.height, bytes * 8,
                                                        seeThrough ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24);
  if (!surface) return nullptr;
  for (int y = 0; y < canvas.height; y++) {
    // Rows are found by pitch, not by width times bytes, since SDL may pad the end of a row.
    uint8_t* row = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch;
    for (int x = 0; x < canvas.width; x++) {
      const Rgb& p = canvas.pixels[static_cast<size_t>(y) * canvas.width + x];
      uint8_t* out = row + x * bytes;
      out[0] = p.r;
      out[1] = p.g;
      out[2] = p.b;
      if (seeThrough) out[3] = p.r == magenta.r && p.g == magenta.g && p.b == magenta.b ? 0 : 255;
    }
  }
  return surface;
}

bool SavePicture(const Canvas& canvas, const std::string& path, bool seeThrough, std::string& error) {
  SDL_Surface* surface = CanvasSurface(canvas, seeThrough);
  if (!surface) {
    error = SDL_GetError();
    return false;
  }
  // The comparison is case-sensitive, and every path that does not end in .png is written as BMP.
  const bool png = path.size() > 4 && path.compare(path.size() - 4, 4, ".png") == 0;
  const bool ok = png ? IMG_SavePNG(surface, path.c_str()) == 0 : SDL_SaveBMP(surface, path.c_str()) == 0;
  if (!ok) error = std::string("cannot write ") + path + ": " + SDL_GetError();
  SDL_FreeSurface(surface);
  return ok;
}
}  // namespace

bool SaveCanvas(const Canvas& canvas, const std::string& path, std::string& error) {
  return SavePicture(canvas, path, false, error);
}

bool SaveCanvasSeeThrough(const Canvas& canvas, const std::string& path, std::string& error) {
  return SavePicture(canvas, path, true, error);
}

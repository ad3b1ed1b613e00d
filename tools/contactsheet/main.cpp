// brenmoor-contactsheet GAME_DIR OUT.png: one picture showing every image of
// the image table, in table order, each at twice its size (the largest
// screens at their own size) and labelled with its file name and frame
// layout. Transparent magenta shows as a grey checkerboard, so masks can be
// judged at a glance.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "assets/image_table.h"
#include "canvas.h"
#include "platform/pixmap.h"

namespace {

constexpr int kSheetWidth = 2400, kGap = 12, kLabelScale = 2, kLabelHeight = 5 * kLabelScale + 6;

struct Tile {
  const ImageSpec* spec;
  PixelMap map;
  int zoom;
  int x = 0, y = 0;
  int Width() const { return std::max(map.width * zoom, 200); }
  int Height() const { return map.height * zoom + kLabelHeight; }
};

std::string Label(const ImageSpec& s, const PixelMap& m, int zoom) {
  std::string name = s.file;
  name = name.substr(name.find('\\') + 1);
  std::string layout = s.frameWidth ? std::to_string(s.frameWidth) + "X" + std::to_string(s.frameHeight) + " X" + std::to_string(s.frames)
                                    : std::to_string(m.width) + "X" + std::to_string(m.height);
  return name + " " + layout + (zoom == 1 ? " 1X" : "");
}

// Rows of tiles left to right, a new row when the sheet's width is full.
int Place(std::vector<Tile>& tiles) {
  int x = kGap, y = kGap, rowHeight = 0;
  for (Tile& t : tiles) {
    if (x + t.Width() > kSheetWidth - kGap && x > kGap) x = kGap, y += rowHeight + kGap, rowHeight = 0;
    t.x = x, t.y = y;
    x += t.Width() + kGap;
    rowHeight = std::max(rowHeight, t.Height());
  }
  return y + rowHeight + kGap;
}

void Draw(Canvas& sheet, const Tile& t) {
  sheet.Text(t.x, t.y, Label(*t.spec, t.map, t.zoom), {230, 230, 230}, kLabelScale);
  const int top = t.y + kLabelHeight;
  for (int y = 0; y < t.map.height * t.zoom; y++)
    for (int x = 0; x < t.map.width * t.zoom; x++) {
      const uint32_t p = t.map.pixels[static_cast<size_t>(y / t.zoom) * t.map.width + x / t.zoom];
      Rgb c{static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p)};
      if (p == 0xFF00FF) c = ((x / 8 + y / 8) % 2) ? Rgb{70, 70, 78} : Rgb{90, 90, 98};
      sheet.Put(t.x + x, top + y, c);
    }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: brenmoor-contactsheet GAME_DIR OUT.png\n");
    return 2;
  }
  std::vector<Tile> tiles;
  for (const ImageSpec& spec : imageTable) {
    std::string path = std::string(argv[1]) + "/" + spec.file;
    path[path.find('\\')] = '/';
    Tile t{&spec, {}, 2};
    std::string error;
    if (!LoadPixelMap(path, t.map, error)) {
      std::fprintf(stderr, "brenmoor-contactsheet: %s\n", error.c_str());
      return 1;
    }
    if (t.map.width * 2 > kSheetWidth - 2 * kGap) t.zoom = 1;
    tiles.push_back(std::move(t));
  }
  Canvas sheet(kSheetWidth, Place(tiles), {40, 40, 46});
  for (const Tile& t : tiles) Draw(sheet, t);
  std::string error;
  if (!SaveCanvas(sheet, argv[2], error)) {
    std::fprintf(stderr, "brenmoor-contactsheet: %s\n", error.c_str());
    return 1;
  }
  return 0;
}

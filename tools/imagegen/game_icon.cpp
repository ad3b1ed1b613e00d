/*
 * Draws the icon from simple shapes and saves it as a PNG for each size in iconSizes. The shapes
 * are given in design units, and a shared IconPen scales them to pixels before they reach the
 * Painter. They are painted from back to front, sky and moon, bat, tower, then sword, and Finish
 * puts the result on a magenta canvas for saving.
 */
#include "game_icon.h"

#include <filesystem>
#include <vector>

#include "item_icons_paint.h"
#include "palette.h"

namespace {
// The icon is designed on a 48-unit square, the size a menu shows most.
constexpr float designSize = 48;

// Holds the painter by reference, so a pen must not outlive it.
struct IconPen {
  Painter& painter;
  float scale;
  Pt At(float x, float y) const { return {x * scale, y * scale}; }
  void Poly(std::vector<Pt> points, Rgb colour) const {
    for (Pt& p : points) p = At(p.x, p.y);
    painter.Poly(points, colour);
  }
  void Ellipse(float cx, float cy, float rx, float ry, Rgb colour) const {
    painter.Ellipse(cx * scale, cy * scale, rx * scale, ry * scale, colour);
  }
  void Rect(float x, float y, float w, float h, Rgb colour) const {
    painter.Rect(x * scale, y * scale, w * scale, h * scale, colour);
  }
};

void NightAndMoon(const IconPen& pen) {
  pen.Ellipse(24, 24, 22, 22, Pal("sky.night"));
  pen.Ellipse(31, 15, 8.5f, 8.5f, Pal("vashek.blood"));
}

void Tower(const IconPen& pen) {
  const Rgb stone = Pal("stone.dark");
  pen.Poly({{9, 43}, {10, 17}, {23, 17}, {24, 43}}, stone);
  // Three battlements 4.5 wide with gaps of 1.5; they reach down to y 18, overlapping the wall top
  // at 17 so no seam shows.
  for (float x : {8.5f, 14.5f, 20.5f}) pen.Rect(x, 12, 4.5f, 6, stone);
  pen.Rect(15, 23, 3.2f, 5, Pal("lava.yellow"));  // a lit window: someone is home
  pen.Poly({{6, 46}, {8, 40}, {26, 40}, {28, 46}}, Pal("stone.mid"));
}

void Bat(const IconPen& pen) {
  // Scalloped wings spread across the moon, mirrored about the body.
  constexpr float middle = 31;
  const std::vector<Pt> wing = {{1, 13.5f}, {3, 11.2f}, {5.5f, 9.6f}, {8, 10.8f}, {7.2f, 13.6f},
                                {5.6f, 12.9f}, {4.4f, 14.2f}, {2.8f, 13.4f}, {1, 15.5f}};
  // Wing x values are distances from the body, so the sign mirrors them. The wings span 23 to 39,
  // just inside the moon's 22.5 to 39.5.
  for (float side : {-1.0f, 1.0f}) {
    std::vector<Pt> points;
    for (const Pt& p : wing) points.push_back({middle + side * p.x, p.y});
    pen.Poly(points, Pal("vashek.black"));
  }
  pen.Ellipse(middle, 14.2f, 1.6f, 2.4f, Pal("vashek.black"));
  pen.Poly({{middle - 1.5f, 12.5f}, {middle - 1.2f, 10.2f}, {middle, 12}, {middle + 1.2f, 10.2f}, {middle + 1.5f, 12.5f}},
           Pal("vashek.black"));  // head and ears
}

void Sword(const IconPen& pen) {
  // The ends are already in pixels, so every distance passed to the axis must be multiplied by s
  // as well.
  const Axis blade(pen.At(36, 45), pen.At(17, 5));
  const float s = pen.scale;
  auto quad = [&](float a0, float a1, float w0, float w1, Rgb colour) {
    pen.painter.Poly(blade.Quad(a0 * s, a1 * s, w0 * s, w1 * s), colour);
  };
  const Rgb gold = Pal("vashek.gold");
  quad(1.5f, 9, 1.3f, 1.3f, Pal("wood.dark"));  // grip
  pen.painter.Ellipse(blade.At(1.5f * s, 0).x, blade.At(1.5f * s, 0).y, 2.2f * s, 2.2f * s, gold);
  quad(9, 11.5f, 6.5f, 6.5f, gold);  // cross-guard
  quad(11.5f, 38, 2.4f, 2.0f, Pal("steel"));
  const Pt point = blade.At(42 * s, 0);
  // The tip starts at 38 with offsets of 2.0, the figures the blade quad ends on; change them
  // together.
  pen.painter.Poly({blade.At(38 * s, 2.0f * s), point, blade.At(38 * s, -2.0f * s)}, Pal("steel"));
}
}  // namespace

Canvas DrawGameIcon(int size) {
  Painter painter(size);
  // A size of 96 gives scale 2, and 24 gives 0.5.
  const IconPen pen{painter, static_cast<float>(size) / designSize};
  NightAndMoon(pen);
  Bat(pen);
  Tower(pen);
  Sword(pen);
  Canvas canvas(size, size, magenta);
  painter.Finish(canvas, 0, 0, false);
  return canvas;
}

bool WriteGameIcons(const std::string& outDir, const std::string& name, std::string& error) {
  for (int size : iconSizes) {
    const std::string side = std::to_string(size);
    // Size 48 goes to 48x48/apps under outDir.
    const std::filesystem::path folder = std::filesystem::path(outDir) / (side + "x" + side) / "apps";
    std::error_code ec;
    // With an error_code this does not throw, and a folder that already exists is no error.
    std::filesystem::create_directories(folder, ec);
    // The first failed save ends the run; sizes written before it stay on disk.
    if (!SaveCanvasSeeThrough(DrawGameIcon(size), (folder / (name + ".png")).string(), error)) return false;
  }
  return true;
}

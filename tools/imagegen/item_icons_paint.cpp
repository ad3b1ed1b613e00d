/*
 * Rasterises flat shapes into one square cell and shades them on the way out. Each shape call
 * takes the next part number, and Set stamps colour, part and flat flag into three arrays that
 * share one index, later parts overwriting earlier ones. Finish then compares the part numbers of
 * neighbouring pixels to find rims, outline and halo, so it must come after all the painting. Axis
 * and Dome only compute points for the shape calls.
 */
#include "item_icons_paint.h"

#include <algorithm>
#include <cmath>
#include <map>

bool MaterialNamed(const std::string& word, Material& out) {
  static const std::map<std::string, Material> materials = {
      {"bronze", {{184, 120, 60}}},   {"copper", {{190, 104, 64}}},   {"iron", {{118, 122, 132}}},
      {"steel", {{178, 188, 200}}},   {"silver", {{218, 222, 232}}},  {"gold", {{236, 190, 58}}},
      {"runed", {{96, 150, 232}, true}}, {"shadow", {{96, 62, 128}, true}}, {"holy", {{252, 238, 170}, true}},
      {"dragon", {{52, 150, 96}, true}}, {"crystal", {{170, 232, 244}, true}}, {"wood", {{146, 100, 58}}},
      {"oak", {{118, 80, 44}}},       {"yew", {{164, 118, 62}}},      {"bone", {{228, 216, 186}}},
      {"linen", {{226, 214, 184}}},   {"wool", {{150, 132, 108}}},    {"leather", {{136, 88, 50}}},
      {"studded", {{112, 72, 40}}},   {"red", {{206, 44, 48}}},       {"green", {{64, 196, 90}}},
      {"blue", {{70, 112, 232}}},     {"yellow", {{242, 212, 62}}},   {"orange", {{240, 130, 30}}},
      {"white", {{236, 240, 250}}},   {"black", {{58, 56, 70}}},      {"amber", {{220, 150, 40}}},
      {"purple", {{150, 70, 190}}},   {"gem", {{70, 112, 232}}},      {"lava", {{236, 84, 24}}},
      {"volcano", {{120, 40, 30}}},   {"vashek", {{60, 52, 64}}},
  };
  auto found = materials.find(word);
  // An unknown word leaves out untouched. gem and blue share one colour, so HasAccent sees no
  // accent when the two meet.
  if (found == materials.end()) return false;
  out = found->second;
  return true;
}

Painter::Painter(int size)
    : size_(size),
      colour_(static_cast<size_t>(size * size)),
      part_(static_cast<size_t>(size * size), 0),
      flat_(static_cast<size_t>(size * size), false) {}

void Painter::Set(int x, int y, Rgb colour, bool flat) {
  if (x < 0 || y < 0 || x >= size_ || y >= size_) return;
  const size_t i = static_cast<size_t>(y * size_ + x);
  colour_[i] = colour;
  part_[i] = parts_;
  flat_[i] = flat;
}

bool Painter::Filled(int x, int y) const { return PartAt(x, y) != 0; }

int Painter::PartAt(int x, int y) const {
  // Outside counts as empty, so Finish can probe past the border and still shade a part that
  // touches it.
  if (x < 0 || y < 0 || x >= size_ || y >= size_) return 0;
  return part_[static_cast<size_t>(y * size_ + x)];
}

void Painter::Poly(const std::vector<Pt>& points, Rgb colour) {
  parts_++;
  const size_t n = points.size();
  for (int y = 0; y < size_; y++) {
    const float sy = y + 0.5f;
    std::vector<float> xs;
    for (size_t i = 0; i < n; i++) {
      const Pt a = points[i], b = points[(i + 1) % n];
      // The half-open test counts a corner on the scanline once and skips level edges, which would
      // divide by zero.
      if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy)) xs.push_back(a.x + (sy - a.y) / (b.y - a.y) * (b.x - a.x));
    }
    std::sort(xs.begin(), xs.end());
    // Crossings are filled in pairs, a pixel counting when its centre lies between them: 12 to 38
    // fills x = 12 to 37.
    for (size_t k = 0; k + 1 < xs.size(); k += 2)
      for (int x = static_cast<int>(std::ceil(xs[k] - 0.5f)); x + 0.5f <= xs[k + 1]; x++) Set(x, y, colour, false);
  }
}

void Painter::Ellipse(float cx, float cy, float rx, float ry, Rgb colour) {
  parts_++;
  for (int y = 0; y < size_; y++)
    for (int x = 0; x < size_; x++) {
      const float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
      if (dx * dx + dy * dy <= 1.0f) Set(x, y, colour, false);
    }
}

void Painter::Rect(float x, float y, float w, float h, Rgb colour) { Poly({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, colour); }

void Painter::Line(Pt a, Pt b, float width, Rgb colour) {
  // The floor on len keeps two equal points from dividing by zero.
  const float dx = b.x - a.x, dy = b.y - a.y, len = std::max(0.001f, std::hypot(dx, dy));
  const float nx = -dy / len * width / 2, ny = dx / len * width / 2;
  Poly({{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}}, colour);
}

void Painter::Dot(int x, int y, Rgb colour) {
  parts_++;
  Set(x, y, colour, true);
}

void Painter::Erase(float cx, float cy, float rx, float ry) {
  for (int y = 0; y < size_; y++)
    for (int x = 0; x < size_; x++) {
      const float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
      // Clears whatever has been painted under the ellipse so far; later shapes can fill it again,
      // and Finish outlines the hole.
      if (dx * dx + dy * dy <= 1.0f) part_[static_cast<size_t>(y * size_ + x)] = 0;
    }
}

void Painter::Finish(Canvas& canvas, int x0, int y0, bool glow) const {
  const Rgb outline{22, 16, 26};
  for (int y = 0; y < size_; y++)
    for (int x = 0; x < size_; x++) {
      const int part = PartAt(x, y);
      if (part == 0) {
        const bool edge = Filled(x - 1, y) || Filled(x + 1, y) || Filled(x, y - 1) || Filled(x, y + 1);
        if (edge) {
          canvas.Put(x0 + x, y0 + y, outline);
        } else if (glow) {
          // The outline takes the first pixel beside a straight edge, so a reach of 3 leaves a
          // halo two pixels wide there.
          bool near = false;
          for (int dy = -3; dy <= 3 && !near; dy++)
            for (int dx = -3; dx <= 3 && !near; dx++) near = Filled(x + dx, y + dy);
          if (near) canvas.Put(x0 + x, y0 + y, {120, 200, 255});
        }
        continue;
      }
      const size_t i = static_cast<size_t>(y * size_ + x);
      Rgb c = colour_[i];
      if (!flat_[i]) {
        // Light from the top left: a bright rim where the part begins, a
        // dark rim where it ends, and a gentle slope across the icon.
        float f = 1.08f - 0.22f * static_cast<float>(x + y) / (2.0f * size_);
        // In the middle of a 48 pixel cell f is 0.97, so the lit rim gets 1.25 and the dark one
        // 0.65; a part one pixel wide gets both and ends near 0.93.
        if (PartAt(x - 1, y) != part || PartAt(x, y - 1) != part) f += 0.28f;
        if (PartAt(x + 1, y) != part || PartAt(x, y + 1) != part) f -= 0.32f;
        c = Shade(c, f);
      }
      canvas.Put(x0 + x, y0 + y, c);
    }
}

Axis::Axis(Pt butt, Pt tip) : butt_(butt) {
  const float dx = tip.x - butt.x, dy = tip.y - butt.y;
  length_ = std::max(0.001f, std::hypot(dx, dy));
  dir_ = {dx / length_, dy / length_};
  // y grows downwards, so an axis going up and right, (0.71, -0.71), gets the normal (-0.71,
  // -0.71), towards the top left.
  normal_ = {dir_.y, -dir_.x};
}

Pt Axis::At(float a, float b) const {
  return {butt_.x + dir_.x * a + normal_.x * b, butt_.y + dir_.y * a + normal_.y * b};
}

std::vector<Pt> Axis::Quad(float a0, float a1, float halfWidth0, float halfWidth1) const {
  return {At(a0, halfWidth0), At(a1, halfWidth1), At(a1, -halfWidth1), At(a0, -halfWidth0)};
}

std::vector<Pt> Dome(float cx, float baseY, float rx, float ry) {
  std::vector<Pt> points;
  // The points run from (cx - rx, baseY) over the top at k = 8 to (cx + rx, baseY); Poly closes
  // the flat base.
  for (int k = 0; k <= 16; k++) {
    const float a = 3.1416f * k / 16.0f;
    points.push_back({cx - rx * std::cos(a), baseY - ry * std::sin(a)});
  }
  return points;
}

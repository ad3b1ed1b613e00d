// A figure drawn facing left, in a 48 x 48 painter cell; with `faceRight`
// every shape is mirrored before it is painted, so the light (which the
// painter adds afterwards) stays in the top left for both facings.
#pragma once

#include <vector>

#include "item_icons_paint.h"

class Figure {
 public:
  Figure(Painter& painter, bool faceRight) : p_(painter), right_(faceRight) {}
  Pt P(float x, float y) const { return {right_ ? p_.Size() - x : x, y}; }
  void Ellipse(float cx, float cy, float rx, float ry, Rgb c) { p_.Ellipse(P(cx, cy).x, cy, rx, ry, c); }
  void Rect(float x, float y, float w, float h, Rgb c) { Poly({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, c); }
  void Line(Pt a, Pt b, float width, Rgb c) { p_.Line(P(a.x, a.y), P(b.x, b.y), width, c); }
  void Dot(int x, int y, Rgb c) { p_.Dot(right_ ? p_.Size() - 1 - x : x, y, c); }
  // A 2 x 2 eye or glint (one painter part, drawn flat).
  void Eye(int x, int y, Rgb c) {
    Dot(x, y, c), Dot(x + 1, y, c), Dot(x, y + 1, c), Dot(x + 1, y + 1, c);
  }
  void Poly(const std::vector<Pt>& points, Rgb c) {
    std::vector<Pt> mirrored;
    for (const Pt& q : points) mirrored.push_back(P(q.x, q.y));
    p_.Poly(mirrored, c);
  }
  Painter& painter() { return p_; }

 private:
  Painter& p_;
  bool right_;
};

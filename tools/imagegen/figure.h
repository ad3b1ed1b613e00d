// A figure drawn facing left, in a 48 x 48 painter cell; with `faceRight`
// every shape is mirrored before it is painted, so the light (which the
// painter adds afterwards) stays in the top left for both facings. With
// `quarterTurn` the figure is laid on its side, its top to the cell's right
// (a picture the game turns back a quarter when it draws it).
#pragma once

#include <vector>

#include "item_icons_paint.h"

class Figure {
 public:
  Figure(Painter& painter, bool faceRight, bool quarterTurn = false) : p_(painter), right_(faceRight), turned_(quarterTurn) {}
  Pt P(float x, float y) const {
    const Pt q{right_ ? p_.Size() - x : x, y};
    return turned_ ? Pt{p_.Size() - q.y, q.x} : q;
  }
  void Ellipse(float cx, float cy, float rx, float ry, Rgb c) {
    const Pt q = P(cx, cy);
    p_.Ellipse(q.x, q.y, turned_ ? ry : rx, turned_ ? rx : ry, c);
  }
  void Rect(float x, float y, float w, float h, Rgb c) { Poly({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, c); }
  void Line(Pt a, Pt b, float width, Rgb c) { p_.Line(P(a.x, a.y), P(b.x, b.y), width, c); }
  void Dot(int x, int y, Rgb c) {
    const int mx = right_ ? p_.Size() - 1 - x : x;
    if (turned_) p_.Dot(p_.Size() - 1 - y, mx, c);
    else p_.Dot(mx, y, c);
  }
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
  bool right_, turned_;
};

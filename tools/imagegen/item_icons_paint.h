// A small painter for the item icons and weapon pointers: flat shapes drawn
// part by part into one cell, then shaded (a light edge up-left, a shadow
// edge down-right on every part) and outlined in near-black, so that each
// icon reads at a glance on the dark slot frame.
#pragma once

#include <string>
#include <vector>

#include "canvas.h"

struct Pt {
  float x, y;
};

// A material: its middle colour; the shading derives the rest.
struct Material {
  Rgb base;
  bool glows = false;  // enchanted: a soft halo around the icon
};

// The colour a material or gem word names ("steel", "gold", "red"...);
// false for a word the painter does not know.
bool MaterialNamed(const std::string& word, Material& out);

class Painter {
 public:
  explicit Painter(int size);
  int Size() const { return size_; }

  // Each call paints one part; parts shade against each other.
  void Poly(const std::vector<Pt>& points, Rgb colour);
  void Ellipse(float cx, float cy, float rx, float ry, Rgb colour);
  void Rect(float x, float y, float w, float h, Rgb colour);
  void Line(Pt a, Pt b, float width, Rgb colour);
  // A plain pixel detail (rivets, glints) that takes no shading.
  void Dot(int x, int y, Rgb colour);
  void Erase(float cx, float cy, float rx, float ry);  // cuts a hole (a ring's inside)

  // Shades, outlines and copies the cell into the canvas at (x0, y0).
  void Finish(Canvas& canvas, int x0, int y0, bool glow) const;

 private:
  int size_;
  std::vector<Rgb> colour_;
  std::vector<int> part_;  // 0: empty; parts count from 1
  std::vector<bool> flat_;
  int parts_ = 0;
  void Set(int x, int y, Rgb colour, bool flat);
  bool Filled(int x, int y) const;
  int PartAt(int x, int y) const;
};

// The upper half of an ellipse standing on baseY, left to right: caps,
// domes, helmets.
std::vector<Pt> Dome(float cx, float baseY, float rx, float ry);

// Points along a weapon: a is the distance from the butt towards the tip,
// b the offset across it (positive to the left of the direction).
class Axis {
 public:
  Axis(Pt butt, Pt tip);
  Pt At(float a, float b) const;
  float Length() const { return length_; }
  std::vector<Pt> Quad(float a0, float a1, float halfWidth0, float halfWidth1) const;

 private:
  Pt butt_, dir_, normal_;
  float length_;
};

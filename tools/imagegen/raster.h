// Drawing on whole pictures (panels, backgrounds, logos, story pictures):
// polygons, thick lines, dithered gradients, fixed-seed noise, glows and
// hard outlines around shapes drawn on magenta.
#pragma once

#include <cstdint>
#include <vector>

#include "canvas.h"
#include "item_icons_paint.h"

Rgb Mix(Rgb a, Rgb b, float t);
// A steady pseudo-random value in 0..1 for a pixel and a seed.
float Hash01(int x, int y, uint32_t seed);
// Smooth value noise in 0..1, features about `cell` pixels wide.
float ValueNoise(float x, float y, float cell, uint32_t seed);
// Ordered 4 x 4 dithering: true when a pixel of coverage t (0..1) is set.
bool Dithered(int x, int y, float t);
// A colour ramp picked with dithering between its steps.
Rgb DitherRamp(int x, int y, const std::vector<Rgb>& ramp, float t);

bool IsMagenta(Rgb c);
void FillPolygon(Canvas& c, const std::vector<Pt>& points, Rgb colour);
void ThickLine(Canvas& c, Pt a, Pt b, float width, Rgb colour);
void FillEllipse(Canvas& c, float cx, float cy, float rx, float ry, Rgb colour);
// Vertical ramp over a rectangle, dithered between the ramp's colours.
void GradientRect(Canvas& c, int x, int y, int w, int h, const std::vector<Rgb>& ramp);
// Brightens the picture around a point (skipping transparent pixels).
void Glow(Canvas& c, float cx, float cy, float radius, Rgb colour, float strength);
// Every magenta pixel touching a drawn pixel becomes `outline`: shapes get a
// hard edge and no soft pixel ever meets the transparent colour.
void OutlineShapes(Canvas& c, Rgb outline);
// Copies `from` into `to` at (x, y), leaving out its magenta.
void Blit(Canvas& to, const Canvas& from, int x, int y);

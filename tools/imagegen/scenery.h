// Painted scenery for the loading screens and the story pictures: skies,
// hills, the castle, houses, fires and people as silhouettes lit by one
// light. Sizes scale with `s` (1 for a 432-pixel-wide picture).
#pragma once

#include <cstdint>

#include "canvas.h"

void Sky(Canvas& c, Rgb top, Rgb middle, Rgb bottom);
void Stars(Canvas& c, int count, float maxY, uint32_t seed);
void Moon(Canvas& c, float x, float y, float r);
// A ridge of hills from the left edge to the right, filled down to the bottom.
void Hills(Canvas& c, float baseY, float amplitude, float cell, uint32_t seed, Rgb colour);
// Vashek's castle: a wall, five towers with spires and lit windows.
void Castle(Canvas& c, float cx, float baseY, float s, Rgb colour, Rgb windows);
// A house with a pitched roof; lit windows glow.
void House(Canvas& c, float x, float groundY, float w, float h, Rgb colour, Rgb window, bool lit);
void Fire(Canvas& c, float x, float baseY, float size);
// A standing person seen from the side, `facing` -1 left or 1 right.
void Person(Canvas& c, float x, float groundY, float height, int facing, Rgb colour, bool sword);
// A monster silhouette: hunched, horned or eared, with a weapon raised.
void Raider(Canvas& c, float x, float groundY, float height, int facing, Rgb colour);
void Bat(Canvas& c, float x, float y, float span, Rgb colour);

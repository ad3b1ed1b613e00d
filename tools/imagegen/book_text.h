// Lettering in the game's own book face (augusta.ttf, the font the game
// writes with), for logos and title plates. Edges are cut hard: a pixel is
// either letter or not, so lettering on magenta never leaves a pink fringe;
// over an opaque picture the half-covered pixels are blended.
#pragma once

#include <string>

#include "canvas.h"

void SetBookFont(const std::string& path);
// Text width in pixels at that size, 0 when the font cannot be read.
int BookTextWidth(const std::string& text, int size, bool bold);
// Draws text with its top-left corner at (x, y); false when the font is missing.
bool BookText(Canvas& c, int x, int y, const std::string& text, int size, bool bold, Rgb colour);

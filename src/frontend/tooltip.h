// The boxed labels beside the pointer: tooltips and button names.
#pragma once

#include <string>

// A label box whose outer edge starts at (x, y): a blue rim, a lighter
// face, white text textDx pixels in. The outer box is the text's width plus
// outerExtra wide.
void DrawLabelBox(const std::string& text, int x, int y, int textDx = 5, int outerExtra = 11);
// The label left of the pointer, in the 20-pixel font.
void DrawTooltip(const std::string& text, int outerExtra = 11);

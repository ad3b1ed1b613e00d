// The boxed labels beside the pointer: tooltips and button names.
#pragma once

#include <string>

// The colours of a label box: its rim and its lighter face.
struct LabelColours {
  int rimR, rimG, rimB;
  int faceR, faceG, faceB;
};
constexpr LabelColours blueLabel{63, 72, 204, 112, 146, 190};
constexpr LabelColours redLabel{255, 0, 0, 200, 0, 0};  // what the hero cannot afford

// The two rectangles of a label box: a rim of w + outerExtra by h + 5 at
// (outerX, top) and a face of w + 9 by h + 3 at (innerX, top + 1).
void DrawLabelRects(int outerX, int innerX, int top, int w, int h, int outerExtra = 11,
                    const LabelColours& colours = blueLabel);
// A label box: a blue rim from outerX, a lighter face from innerX one pixel
// lower, white text at textX, three pixels below the rim's top. The rim is
// the text's width plus outerExtra wide.
void DrawLabelBox(const std::string& text, int outerX, int innerX, int textX, int top, int outerExtra = 11);
// The label left of the pointer, in the 20-pixel font.
void DrawTooltip(const std::string& text, int outerExtra = 11);

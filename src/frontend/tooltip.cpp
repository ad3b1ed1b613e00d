/*
 * Draws a text label as two nested rectangles with white text on top, each later layer covering
 * the one before. DrawTooltip places it by the pointer.
 */
#include "frontend/tooltip.h"

#include "assets/asset_bank.h"
#include "platform/draw.h"
#include "platform/input.h"

void DrawLabelRects(int outerX, int innerX, int top, int w, int h, int outerExtra, const LabelColours& colours) {
  SetColor(colours.rimR, colours.rimG, colours.rimB);
  DrawRect(static_cast<float>(outerX), static_cast<float>(top), static_cast<float>(w + outerExtra), static_cast<float>(h + 5));
  SetColor(colours.faceR, colours.faceG, colours.faceB);
  DrawRect(static_cast<float>(innerX), static_cast<float>(top + 1), static_cast<float>(w + 9), static_cast<float>(h + 3));
}

void DrawLabelBox(const std::string& text, int outerX, int innerX, int textX, int top, int outerExtra) {
  DrawLabelRects(outerX, innerX, top, TextWidth(text), TextHeight(text), outerExtra);
  SetColor(255, 255, 255);
  DrawText(text, static_cast<float>(textX), static_cast<float>(top + 4));
}

void DrawTooltip(const std::string& text, int outerExtra) {
  SetFont(font20);
  // The font must be set before measuring. With the pointer at 300 and text 60 wide, x is 240: the
  // rim starts at 230 and the text at 235.
  const int x = MouseX() - TextWidth(text);
  DrawLabelBox(text, x - 10, x - 9, x - 5, MouseY() - 1, outerExtra);
}

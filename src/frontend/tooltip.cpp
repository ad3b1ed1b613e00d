#include "frontend/tooltip.h"

#include "assets/asset_bank.h"
#include "platform/draw.h"
#include "platform/input.h"

void DrawLabelBox(const std::string& text, int x, int y, int textDx, int outerExtra) {
  const int w = TextWidth(text), h = TextHeight(text);
  SetColor(63, 72, 204);
  DrawRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w + outerExtra), static_cast<float>(h + 5));
  SetColor(112, 146, 190);
  DrawRect(static_cast<float>(x + 1), static_cast<float>(y + 1), static_cast<float>(w + 9), static_cast<float>(h + 3));
  SetColor(255, 255, 255);
  DrawText(text, static_cast<float>(x + textDx), static_cast<float>(y + 4));
}

void DrawTooltip(const std::string& text, int outerExtra) {
  SetFont(font20);
  DrawLabelBox(text, MouseX() - TextWidth(text) - 10, MouseY() - 1, 5, outerExtra);
}

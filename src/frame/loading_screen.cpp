/*
 * Draws one frame for the current display mode: its background, then the caption in white over a
 * black copy one pixel up and left.
 */
#include "frame/loading_screen.h"

#include "assets/asset_bank.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "state/game_state.h"
#include "state/utility.h"

void DrawLoadingScreen() {
  SetFont(font30);
  SetColor(255, 255, 255);
  DrawImage(images[display.fullScreen == 1 ? imgFundoTela1 : imgFundoTela0], 0, 0);
  const std::string caption = options.language != "POR" ? "Loading..." : "Carregando...";
  const int h = display.fullScreen == 1 ? fullScreenHeight : windowHeight;
  const int w = TextWidth(caption);
  SetColor(0, 0, 0);
  // Subtracting the width makes captions of both languages end at the same x.
  DrawText(caption, static_cast<float>(display.originX + 812 - w), static_cast<float>(h - 35));
  SetColor(255, 255, 255);
  DrawText(caption, static_cast<float>(display.originX + 813 - w), static_cast<float>(h - 34));
  Flip();
}

/*
 * Centres the shared frame on the play area and gives back its corner, from which the panels place
 * their contents.
 */
#include "frontend/panel_frame.h"

#include "assets/asset_bank.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "state/game_state.h"

void HelpFrameCorner(int& left, int& top) {
  const Image* frame = images[imgMolduraHelp];
  // A frame 400 wide starts 216 pixels right of the origin.
  left = display.originX + 416 - ImageWidth(frame) / 2;
  top = display.originY + 317 - ImageHeight(frame) / 2;
}

void DrawHelpFrame(int& left, int& top) {
  HelpFrameCorner(left, top);
  SetColor(255, 255, 255);
  DrawImage(images[imgMolduraHelp], static_cast<float>(left), static_cast<float>(top));
}

void DrawPanelTitle(const std::string& title, int left, int top) {
  const int x = left + ImageWidth(images[imgMolduraHelp]) / 2 - TextWidth(title) / 2;
  SetColor(0, 0, 0);
  DrawText(title, static_cast<float>(x), static_cast<float>(top + 19));
  SetColor(255, 255, 255);
  // White comes second and one pixel lower, leaving the black as an upper edge.
  DrawText(title, static_cast<float>(x), static_cast<float>(top + 20));
}

#include "frontend/options_controls.h"

#include "assets/asset_bank.h"
#include "frontend/button.h"
#include "frontend/menus.h"
#include "frontend/options_file.h"
#include "frontend/panel_frame.h"
#include "frontend/tooltip.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/input.h"
#include "state/game_state.h"
#include "state/utility.h"

OptionControls optionControls;

namespace {
bool DialogOpen() { return panels.quitConfirmOpen || panels.newGameConfirmOpen; }

void OpenOrCloseHelp() {
  if (panels.helpOpen) {
    panels.helpOpen = 0;
    return;
  }
  panels.helpOpen = 1;
  panels.pageNumber = 1;
  panels.nextArrowAlpha = panels.prevArrowAlpha = 0.4f;
}

// One language flag: the current language's in full colour, the other
// dimmed; its name shows beside the pointer, a press switches every text.
void LanguageFlag(ImageId flag, int x, int y, const char* code, const std::string& name) {
  const Image* image = images[flag];
  const bool current = options.language == code;
  const int c = current ? 255 : 155;
  SetColor(c, c, c);
  // The flags' handles are their centres; the 24 x 24 square starts at (x, y).
  DrawImage(image, static_cast<float>(x + ImageWidth(image) / 2), static_cast<float>(y + ImageHeight(image) / 2));
  SetColor(255, 255, 255);
  if (!PointerOver(x, y, 24, 24)) return;
  SetFont(font20);
  const int mx = MouseX(), my = MouseY();
  DrawLabelBox(name, mx + 30, mx + 31, mx + 36, my - 7);
  if (!MouseDown(mouseLeft)) return;
  pointer.cursorFrame = cursorPressed;
  if (current) return;
  options.language = code;
  RelabelMenus();
  WriteOptionsFile();  // kept at once: the game may end any way from here
}

void DrawCornerButtons() {
  const int ox = display.originX, oy = display.originY;
  SetFont(font20);
  SetColor(255, 255, 255);
  const bool helpActive = !DialogOpen() && !panels.creditsOpen;
  if (ShortButton(ox + 25, oy + 494, Tr("help", "ajuda"), optionControls.helpButtonHeld, helpActive,
                  panels.helpOpen == 1, panels.helpOpen == 1))
    OpenOrCloseHelp();
  const bool creditsActive = !DialogOpen() && !panels.helpOpen;
  if (ShortButton(ox + 25, oy + 534, Tr("credits", "créditos"), optionControls.creditsButtonHeld, creditsActive,
                  panels.creditsOpen == 1, panels.creditsOpen == 1))
    panels.creditsOpen = panels.creditsOpen ? 0 : 1;
  LanguageFlag(imgPortugues, ox + 25, oy + 574, "POR", "Português");
  LanguageFlag(imgEnglish, ox + 50, oy + 574, "ENG", "English");
}
}  // namespace

void DrawOptions(int frozen) {
  const float alpha = GetAlpha();
  if (!frozen) {
    if (panels.creditsOpen) DrawCreditsPanel();
    if (panels.helpOpen) DrawHelpPanel();
    SetAlpha(alpha);
    DrawCornerButtons();
  }
  DrawVolumeControls();
  SetAlpha(alpha);
  SetColor(255, 255, 255);
  SetFont(font20);
}

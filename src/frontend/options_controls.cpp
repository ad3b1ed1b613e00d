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
  // Help always opens on its first page, with both arrows at 0.4, the dimmest that PageArrow lets
  // them fade to.
  panels.pageNumber = 1;
  panels.nextArrowAlpha = panels.prevArrowAlpha = 0.4f;
}

// One language flag: the current language's in full colour, the other
// dimmed; a press switches every text. True while the pointer is on it.
bool LanguageFlag(ImageId flag, int x, int y, const char* code) {
  const Image* image = images[flag];
  const bool current = options.language == code;
  const int c = current ? 255 : 155;
  SetColor(c, c, c);
  // Drawn from its top-left corner on the 24 x 24 square that takes its clicks.
  DrawImage(image, static_cast<float>(x), static_cast<float>(y));
  SetColor(255, 255, 255);
  if (!PointerOver(x, y, 24, 24)) return false;
  if (!MouseDown(mouseLeft)) return true;
  pointer.cursorFrame = cursorPressed;
  if (current) return true;
  options.language = code;
  RelabelMenus();
  WriteOptionsFile();  // kept at once: the game may end any way from here
  return true;
}

// The flags, then the name of the one under the pointer beside it, over
// both flags.
void LanguageFlags(int x, int y) {
  const char* name = nullptr;
  if (LanguageFlag(imgPortugues, x, y, "POR")) name = "Português";
  if (LanguageFlag(imgEnglish, x + 25, y, "ENG")) name = "English";
  if (!name) return;
  SetFont(font20);
  const int mx = MouseX(), my = MouseY();
  DrawLabelBox(name, mx + 30, mx + 31, mx + 36, my - 7);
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
  LanguageFlags(ox + 25, oy + 574);
}
}  // namespace

void DrawOptions(int frozen) {
  // The panels change the alpha, for instance PageArrows leaves it at 1, so the caller's value is
  // kept and put back before the buttons and again at the end.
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

#include "frame/title_menu.h"

#include <array>
#include <string>

#include "assets/asset_bank.h"
#include "assets/sounds.h"
#include "frontend/button.h"
#include "frontend/display_mode.h"
#include "frontend/menus.h"
#include "frontend/options_controls.h"
#include "frontend/options_file.h"
#include "frontend/window_place_file.h"
#include "persistence/save_game.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/fatal.h"
#include "platform/image.h"
#include "platform/input.h"
#include "state/game_state.h"
#include "state/screen_requests.h"
#include "state/utility.h"

void QuitGame() {
  StopAllChannels();
  WriteOptionsFile();
  WriteWindowPlaceFile();
  EndProgram(0);
}

void DrawGameLogos() {
  const float ox = static_cast<float>(display.originX), oy = static_cast<float>(display.originY);
  DrawImage(images[imgLogoTop], ox + logoTopCentreX - ImageWidth(images[imgLogoTop]) / 2.0f, oy + logoTopY);
  DrawImage(images[imgLogoBottom], ox + logoBottomCentreX - ImageWidth(images[imgLogoBottom]) / 2.0f, oy + logoBottomY);
}

namespace {
enum TitleRow { rowNewGame = 0, rowLoadGame = 1, rowExit = 3 };
int tutorialButtonHeld = 0;

// The small button above help and credits; the title goes on after it.
bool TutorialButton(bool active) {
  const bool noDialog = !panels.quitConfirmOpen && !panels.newGameConfirmOpen;
  return ShortButton(display.originX + 25, display.originY + 454, "tutorial", tutorialButtonHeld, active && noDialog) == 1;
}

void DrawTitleBackground() {
  SetColor(70, 70, 70);
  DrawImage(images[imgBackground], 0, 0);
  DrawImage(images[display.fullScreen == 1 ? imgFundoMenu1 : imgFundoMenu0], 0, 0);
  SetColor(255, 255, 255);
  DrawGameLogos();
}

// One title button; returns 1 when it is chosen this frame.
int TitleButton(int row, bool active, bool greyed) {
  auto& cells = ui.mainMenuTable[row];
  const int x = display.originX + ToInt(cells[menuX]), y = display.originY + ToInt(cells[menuY]);
  const bool over = active && !greyed && PointerOver(x, y, ImageWidth(imgButton), ImageHeight(imgButton));
  cells[menuHover] = over ? "1" : "0";
  int chosen = 0;
  if (active && !greyed)
    chosen = PushButton(over, cells[menuPressed]);
  else
    cells[menuPressed] = "0";
  DrawLongButton(x, y, cells[menuLabel], cells[menuPressed] == "1", over, greyed);
  return chosen;
}

// Everything a title frame is drawn from and keeps for the next: the input
// waiting, the menu and its panels, the option controls, the fade. A frame
// that began and ended with the same look draws the same picture again
// from it, so while the look stays so the title shows its last frame again
// instead of building it anew.
struct TitleLook {
  InputLook input;
  int fullScreen = 0, menuChoice = 0;
  bool leaving = false;
  float alpha = 1;
  int quitConfirmOpen = 0, newGameConfirmOpen = 0, helpOpen = 0, creditsOpen = 0, pageNumber = 0;
  int nextArrowHeld = 0, prevArrowHeld = 0;
  float nextArrowAlpha = 0, prevArrowAlpha = 0;
  OptionControls controls;
  std::string language;
  float soundVolume = 0, musicVolume = 0;
  std::array<std::array<std::string, menuColumns>, 4> menu;
  int tutorialHeld = 0;
  bool anySave = false;
  int cursorFrame = 0;
  bool operator==(const TitleLook&) const = default;
};

TitleLook LookOfTitle(bool leaving, float alpha) {
  TitleLook look;
  look.input = LookAtInput();
  look.fullScreen = display.fullScreen;
  look.menuChoice = flow.menuChoice;
  look.leaving = leaving;
  look.alpha = alpha;
  look.quitConfirmOpen = panels.quitConfirmOpen;
  look.newGameConfirmOpen = panels.newGameConfirmOpen;
  look.helpOpen = panels.helpOpen;
  look.creditsOpen = panels.creditsOpen;
  look.pageNumber = panels.pageNumber;
  look.nextArrowHeld = panels.nextArrowHeld;
  look.prevArrowHeld = panels.prevArrowHeld;
  look.nextArrowAlpha = panels.nextArrowAlpha;
  look.prevArrowAlpha = panels.prevArrowAlpha;
  look.controls = optionControls;
  look.language = options.language;
  look.soundVolume = options.soundVolume;
  look.musicVolume = options.musicVolume;
  for (size_t row = 0; row < look.menu.size(); row++)
    for (size_t column = 0; column < menuColumns; column++) look.menu[row][column] = ui.mainMenuTable[row][column];
  look.tutorialHeld = tutorialButtonHeld;
  look.anySave = AnySaveFile();
  look.cursorFrame = pointer.cursorFrame;
  return look;
}
}  // namespace

void TitleMenu() {
  ResetGame();
  LookAtSaveSlotsAgain();
  flow.screen = Screen::Title;
  flow.menuChoice = 0;
  bool leaving = false;  // Exit Game or Escape: fade out, then quit
  float alpha = 1.0f;
  ResetDrawState();
  TitleLook settled;   // the look at the end of the last frame drawn
  bool still = false;  // ...which it began with too: the next would draw it again
  for (;;) {
    if (still && LookOfTitle(leaving, alpha) == settled && RepeatLastFrame()) {
      Flip();
      continue;
    }
    still = false;
    const TitleLook begun = LookOfTitle(leaving, alpha);
    pointer.cursorFrame = cursorPlain;
    ToggleDisplayMode();
    SetClsColor(0, 0, 0);
    Cls();
    const bool choosing = flow.menuChoice == 0 && !leaving;
    if (!choosing) {
      alpha -= 0.02f;
      if (alpha < 0) break;
    }
    SetAlpha(alpha);
    DrawTitleBackground();
    SetFont(font20);
    const bool active = choosing && !panels.helpOpen && !panels.creditsOpen;
    if (TitleButton(rowNewGame, active, false)) flow.menuChoice = 1;
    if (TitleButton(rowLoadGame, active, !AnySaveFile())) {
      flow.menuChoice = 2;
      ResetDrawState();
      return;  // the load screen follows at once
    }
    if (TitleButton(rowExit, active, false)) leaving = true;
    if (TutorialButton(active)) {
      AskForScreen(AskedScreen::Tutorial);  // the title comes back after it
      return;
    }
    // Escape closes the help pages or the credits before it leaves the game.
    if (choosing && !panels.helpOpen && !panels.creditsOpen && KeyHit(Key::Escape)) leaving = true;
    DrawOptions(choosing ? 0 : 1);
    SetColor(255, 255, 255);
    DrawImage(images[imgMouse], static_cast<float>(MouseX()), static_cast<float>(MouseY()), pointer.cursorFrame);
    settled = LookOfTitle(leaving, alpha);
    still = settled == begun;
    Flip();
  }
  ResetDrawState();
  if (leaving) QuitGame();
}

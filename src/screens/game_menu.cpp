/*
 * Draws the in-game menu and acts on its rows, one frame per call. GameMenu walks the rows, whose
 * places, captions and hover marks are cells of ui.gameMenuTable, and passes a chosen one to
 * RowAction. That only sets shared panel and flow values or asks for another screen, so the menu
 * itself keeps nothing between frames.
 */
#include "screens/game_menu.h"

#include "assets/asset_bank.h"
#include "frontend/button.h"
#include "frontend/menus.h"
#include "frontend/options_controls.h"
#include "persistence/save_game.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/input.h"
#include "state/game_state.h"
#include "state/screen_requests.h"
#include "state/utility.h"

namespace {
enum GameMenuRow { rowResume = 0, rowNewGame = 1, rowLoadGame = 2, rowMainMenu = 3 };

void RowAction(int row) {
  switch (row) {
    case rowResume:
      panels.gameMenuOpen = 0;
      panels.overlayOpen = 0;
      break;
    case rowNewGame:
      // Only opens the question; the running game is left as it is here, and the same goes for the
      // main menu row.
      panels.newGameConfirmOpen = 1;
      break;
    case rowLoadGame:
      flow.menuChoice = 2;
      AskForScreen(AskedScreen::Load);
      break;
    case rowMainMenu:
      panels.quitConfirmOpen = 1;
      break;
  }
}

// Dead, the hero cannot resume: the first row shows "Game Over" instead.
void DrawGameOverRow() {
  const auto& cells = ui.gameMenuTable[rowResume];
  const int x = ToInt(cells[menuX]), y = ToInt(cells[menuY]);
  SetFont(font26);
  SetColor(255, 255, 255);
  // The picture lies 4 pixels below the row's own place, so the red caption adds the same 4. Its
  // black copy sits one pixel up and to the left.
  DrawImage(imgButtonPressed, static_cast<float>(display.originX + x), static_cast<float>(display.originY + y + 4));
  const std::string caption = Tr("Game Over", "Fim de Jogo");
  const int cx = x + ImageWidth(imgButtonPressed) / 2 - TextWidth(caption) / 2;
  const int cy = y + ImageHeight(imgButtonPressed) / 2 - TextHeight(caption) / 2;
  SetColor(0, 0, 0);
  DrawText(caption, static_cast<float>(display.originX + cx - 1), static_cast<float>(display.originY + cy + 3));
  SetColor(255, 0, 0);
  DrawText(caption, static_cast<float>(display.originX + cx), static_cast<float>(display.originY + cy + 4));
  SetColor(255, 255, 255);
  // Puts back the font GameMenu chose before its loop, for the rows still to come.
  SetFont(font20);
}
}  // namespace

void GameMenu() {
  pointer.cursorFrame = cursorPlain;
  SetFont(font20);
  SetColor(255, 255, 255);
  const Image* frame = images[imgMolduraMenuIngame];
  // Half the picture's size is taken off, so the frame is centred on the point 416, 317 from the
  // play area's origin whatever its size.
  DrawImage(frame, static_cast<float>(display.originX + 416 - ImageWidth(frame) / 2),
            static_cast<float>(display.originY + 317 - ImageHeight(frame) / 2));
  // While a question, the help or the credits lie over the menu, no row counts as under the
  // pointer.
  const bool pointerTests =
      !panels.quitConfirmOpen && !panels.newGameConfirmOpen && !panels.helpOpen && !panels.creditsOpen;
  // Without a player the hero counts as alive, and the first row stays an ordinary button.
  const bool dead = progress.player && progress.player->state == unitDead;
  const bool canLoad = AnySaveFile();
  for (int row = 0; row < 4; row++) {
    if (row == rowResume && dead) {
      DrawGameOverRow();
      // Skipping the rest keeps the row away from PushButton, so a dead hero cannot choose to
      // resume.
      continue;
    }
    auto& cells = ui.gameMenuTable[row];
    const int x = display.originX + ToInt(cells[menuX]), y = display.originY + ToInt(cells[menuY]);
    const bool greyed = row == rowLoadGame && !canLoad;
    const bool over = pointerTests && !greyed && PointerOver(x, y, ImageWidth(imgButton), ImageHeight(imgButton));
    int chosen = 0;
    // A greyed row never reaches PushButton, so its hover cell is set here and chosen stays 0.
    if (greyed)
      SetHeldCell(cells[menuHover], false);
    else
      chosen = PushButton(over, cells[menuHover]);
    // The quit question keeps its row lit.
    SetColor(255, 255, (row == rowMainMenu && panels.quitConfirmOpen) ? 0 : 255);
    DrawLongButton(x, y, cells[menuLabel], cells[menuHover] == "1", over, greyed);
    SetColor(255, 255, 255);
    if (chosen) {
      // The input is dropped before the action, so the click that chose the row cannot also answer
      // the question it opens.
      FlushKeys();
      FlushMouse();
      RowAction(row);
    }
  }
  DrawOptions(0);
}

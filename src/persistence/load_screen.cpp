#include "persistence/load_screen.h"

#include "assets/asset_bank.h"
#include "frame/display_mode.h"
#include "frontend/button.h"
#include "platform/audio.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/input.h"
#include "state/game_state.h"
#include "state/utility.h"

namespace {
void DrawPageTitle(const std::string& title) {
  SetFont(font66);
  const int w = TextWidth(title);
  SetColor(0, 0, 0);
  DrawText(title, static_cast<float>(display.originX + 416 - w / 2), static_cast<float>(display.originY + 40));
  SetColor(63, 78, 205);
  DrawText(title, static_cast<float>(display.originX + 418 - w / 2), static_cast<float>(display.originY + 42));
  SetColor(255, 255, 255);
}

void DrawCancelHint() {
  SetFont(font20);
  const std::string hint = Tr("ESC - Cancel", "ESC - Cancela");
  const int w = TextWidth(hint), h = ScreenHeight();
  SetColor(0, 0, 0);
  DrawText(hint, static_cast<float>(display.originX + 416 - w / 2), static_cast<float>(h - 35));
  SetColor(255, 255, 0);
  DrawText(hint, static_cast<float>(display.originX + 417 - w / 2), static_cast<float>(h - 34));
  SetColor(255, 255, 255);
}

bool IsEmptySlot(const std::string& caption) { return caption == "Empty" || caption == "Vazio"; }
}  // namespace

// Saved games arrive with the save format; this page lists the slots and
// can be left with Escape.
int LoadScreen() {
  const Screen previous = flow.screen;
  flow.screen = Screen::Load;
  PauseAllChannels();
  FlushMouse();
  int result = -1;
  while (result < 0) {
    ToggleDisplayMode();
    pointer.cursorFrame = cursorPlain;
    SetClsColor(60, 60, 60);
    Cls();
    ResetDrawState();
    DrawImage(images[display.fullScreen == 1 ? imgFundoMenu1 : imgFundoMenu0], 0, 0);
    DrawPageTitle(Tr("Load a saved game", "Carregar jogo salvo"));
    SetFont(font20);
    for (auto& row : ui.saveSlotTable) {
      const bool empty = IsEmptySlot(row[2]);
      if (empty) row[3] = "0";
      DrawLongButton(display.originX + ToInt(row[0]), display.originY + ToInt(row[1]), row[2], row[3] == "1", false,
                     empty);
    }
    if (KeyHit(Key::Escape)) {
      FlushKeys();
      result = 0;
    }
    DrawCancelHint();
    DrawImage(images[imgMouse], static_cast<float>(MouseX()), static_cast<float>(MouseY()), pointer.cursorFrame);
    Flip();
  }
  SetClsColor(0, 0, 0);
  ResumeAllChannels();
  flow.screen = previous;
  return result;
}

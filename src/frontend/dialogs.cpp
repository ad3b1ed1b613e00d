/*
 * Draws a framed question with its buttons and acts on the answer in the same frame. DrawFrame
 * goes first, RunButtons draws and tests the buttons over it, and the question's text follows. An
 * answer clears the panels flag of that question, except for "reboot", which clears none; Yes or
 * OK also returns 1. The held flags are static in each dialog, so they last between the calls of
 * successive frames.
 */
#include "frontend/dialogs.h"

#include "assets/asset_bank.h"
#include "assets/sounds.h"
#include "frontend/button.h"
#include "platform/clock.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/input.h"
#include "state/game_state.h"
#include "state/utility.h"

namespace {
enum Answer { answerNone, answerYes, answerNo };

struct DialogButtons {
  int yesHeld = 0, noHeld = 0;
};

// A line centred on x 416: a black copy two pixels left, then the white text.
void DrawQuestionLine(const std::string& text, int blackY, int whiteY) {
  const int w = TextWidth(text);
  SetColor(0, 0, 0);
  DrawText(text, static_cast<float>(display.originX + 414 - w / 2), static_cast<float>(display.originY + blackY));
  SetColor(255, 255, 255);
  DrawText(text, static_cast<float>(display.originX + 416 - w / 2), static_cast<float>(display.originY + whiteY));
}

int DialogButton(int x, int y, const std::string& label, int& held) {
  // SmallButton draws its label in the current font and colour, so both are set before each call.
  SetFont(font18);
  SetColor(255, 255, 255);
  return SmallButton(display.originX + x, display.originY + y, label, held);
}

// The frame and the buttons; the caller draws the question.
Answer RunButtons(DialogButtons& buttons, bool single) {
  const Image* frame = images[imgMolduraLevelUp];
  const int h = ImageHeight(frame);
  // The row moves with the frame's height: a frame 200 high puts the buttons at y 357.
  const int row = h / 4 + 307;
  Answer answer = answerNone;
  if (single) {
    if (DialogButton(345, row, "OK", buttons.yesHeld)) answer = answerYes;
  } else {
    if (DialogButton(266, row, Tr("Yes", "Sim"), buttons.yesHeld)) answer = answerYes;
    if (DialogButton(424, row, Tr("No", "Não"), buttons.noHeld)) answer = answerNo;
  }
  // The click that gave the answer is dropped, so that the screen under the dialog does not take
  // it as its own.
  if (answer != answerNone) {
    FlushKeys();
    FlushMouse();
  }
  return answer;
}

void DrawFrame() {
  const Image* frame = images[imgMolduraLevelUp];
  SetColor(255, 255, 255);
  SetAlpha(1.0f);
  DrawImage(frame, static_cast<float>(display.originX + 416),
            static_cast<float>(display.originY + 417 - ImageHeight(frame) / 2));
}
}  // namespace

int QuitDialog() {
  static DialogButtons buttons;
  // Set before the buttons run, because PushButton changes it to the pressed hand while one is
  // held.
  pointer.cursorFrame = cursorPlain;
  DrawFrame();
  Answer answer = RunButtons(buttons, false);
  SetFont(font26);
  DrawQuestionLine(Tr("Really, quit?", "Sério, sair?"), 277, 278);
  // There may be no hero, so the pointer is tested before his state; a dead one has no progress to
  // lose either.
  const Tunit* hero = progress.player.get();
  if (hero && hero->state != unitDead)
    DrawQuestionLine(Tr("Your progress will be lost.", "Seu progresso será perdido."), 307, 308);
  if (answer == answerYes) {
    panels.quitConfirmOpen = 0;
    // The overlay stays as long as the inventory, the merchant or the minimap is open.
    if (!panels.inventoryOpen && !panels.merchantOpen && !panels.miniMapOpen) panels.overlayOpen = 0;
    return 1;
  }
  if (answer == answerNo) panels.quitConfirmOpen = 0;
  return 0;
}

int ConfirmDialog(const std::string& kind) {
  static DialogButtons buttons;
  pointer.cursorFrame = cursorPlain;
  DrawFrame();
  Answer answer = RunButtons(buttons, kind == "reboot");
  SetFont(font26);
  const std::string slot = std::to_string(panels.questionSlot);
  std::string question;
  int lift = 0;
  if (kind == "salvar") question = Tr("Confirm overwrite slot " + slot + " ?", "Confirma alteração slot " + slot + " ?");
  if (kind == "delete")
    question = Tr("Confirm delete game on slot " + slot + " ?", "Confirma exclusão do slot " + slot + " ?");
  if (kind == "novo_jogo") question = Tr("Confirm new game?", "Confirma novo jogo?"), lift = 30;
  if (kind == "reboot") question = Tr("Please, reboot your system!", "Por favor, re-inicie seu sistema!");
  const int y = 307 - TextHeight(question) / 2 - lift;
  DrawQuestionLine(question, y, y - 1);
  if (kind == "novo_jogo") DrawQuestionLine(Tr("Your progress will be lost.", "Seu progresso será perdido."), y + 30, y + 29);

  if (answer == answerYes) {
    // No slot is written here: the caller acts on the 1 returned. Yes stamps the message time with
    // the clock, and No sets it to 0.
    if (kind == "salvar") panels.overwritePending = 0, panels.savedMessageTime = Millisecs();
    if (kind == "delete") panels.deletePending = 0;
    if (kind == "novo_jogo") {
      panels.newGameConfirmOpen = 0;
      PlaySound(sounds.music[musicIntro], options.musicVolume, "musica");
      flow.menuChoice = 1;
      ResetGame();
    }
    return 1;
  }
  if (answer == answerNo) {
    if (kind == "salvar") panels.overwritePending = 0, panels.savedMessageTime = 0;
    if (kind == "delete") panels.deletePending = 0;
    if (kind == "novo_jogo") panels.newGameConfirmOpen = 0;
  }
  return 0;
}

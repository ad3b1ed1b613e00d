#include "persistence/save_screen.h"

#include <string>

#include "assets/asset_bank.h"
#include "frontend/dialogs.h"
#include "frontend/menus.h"
#include "persistence/save_game.h"
#include "persistence/slot_captions.h"
#include "persistence/slot_page.h"
#include "platform/clock.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/input.h"
#include "state/game_state.h"
#include "state/utility.h"

namespace {
constexpr int savedMessageMs = 2000;
constexpr int savedMessageY = 554;

// The notice lies under the last slot, wherever the slots are, and above
// the cancel hint.
int NoticeY() { return ToInt(ui.saveSlotTable[saveSlots - 1][menuY]) + ImageHeight(imgButton) + 8; }

void SaveInto(int slot) {
  std::string error;
  if (SaveGame(slot, &error)) {
    panels.savedMessageTime = Millisecs();
    ClearSlotPageNotice();
  } else {
    // The player must not walk away believing the game is kept.
    panels.savedMessageTime = 0;
    SetSlotPageNotice(Tr("The game was not saved!", "O jogo não foi salvo!"), error);
  }
  panels.questionSlot = 0;
}

// A used slot asks first; an empty one is written at once.
void ChooseSlot(int slot) {
  ClearSlotPageNotice();
  if (!IsEmptySlotCaption(ui.saveSlotTable[slot - 1][menuLabel])) {
    panels.questionSlot = slot;
    panels.overwritePending = 1;
    panels.savedMessageTime = 0;
    return;
  }
  SaveInto(slot);
}

void CancelOverwrite() {
  panels.overwritePending = 0;
  panels.savedMessageTime = 0;
  panels.questionSlot = 0;
}

// Escape takes back the question first and leaves the page only after.
bool EscapeLeaves() {
  if (!KeyHit(Key::Escape)) return false;
  FlushKeys();
  if (!panels.overwritePending) return true;
  CancelOverwrite();
  return false;
}

// "Game saved." for two seconds, then back to the game.
bool SavedMessageEnds() {
  if (panels.savedMessageTime == 0) return false;
  SetFont(font26);
  DrawGoodNewsLine(Tr("Game saved.", "Jogo salvo."), savedMessageY);
  return Millisecs() - panels.savedMessageTime > savedMessageMs;
}
}  // namespace

void SaveScreen() {
  const Screen previous = EnterSlotPage(Screen::Save);
  bool leaving = false;
  while (!leaving) {
    BeginSlotPageFrame(Tr("Save current game", "Salvar jogo atual"));
    const bool slotsReact = !panels.overwritePending && panels.savedMessageTime == 0;
    for (int slot = 1; slot <= saveSlots; slot++)
      if (SlotButton(slot, slotsReact, SlotLook::Normal)) ChooseSlot(slot);
    leaving = EscapeLeaves();
    if (SavedMessageEnds()) leaving = true;
    DrawSlotPageNotice(NoticeY(), font26);
    DrawCancelHint(Tr("ESC - Cancel", "ESC - Cancelar"));
    if (panels.overwritePending && ConfirmDialog("salvar") == 1) SaveInto(panels.questionSlot);
    EndSlotPageFrame();
  }
  // The message has been seen: the next visit starts with the slots free.
  panels.savedMessageTime = 0;
  if (!panels.gameMenuOpen) panels.overlayOpen = 0;
  LeaveSlotPage(previous);
}

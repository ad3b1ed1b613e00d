#include "persistence/load_screen.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "assets/asset_bank.h"
#include "frontend/button.h"
#include "frontend/dialogs.h"
#include "frontend/menus.h"
#include "persistence/save_game.h"
#include "persistence/slot_captions.h"
#include "persistence/slot_page.h"
#include "platform/draw.h"
#include "platform/files.h"
#include "platform/input.h"
#include "state/game_state.h"
#include "state/utility.h"

namespace {
constexpr int gameButtonsY = 534;
constexpr int playX = 266, deleteX = 424;
constexpr int noticeY = 116;  // between the title and the first slot

bool SlotIsEmpty(int slot) { return IsEmptySlotCaption(ui.saveSlotTable[slot - 1][menuLabel]); }

SlotLook LookOf(int slot) {
  if (SlotIsEmpty(slot)) return SlotLook::Greyed;
  return slot == panels.slotSelected ? SlotLook::Selected : SlotLook::Normal;
}

void ChooseSlots() {
  for (int slot = 1; slot <= saveSlots; slot++)
    if (SlotButton(slot, !panels.deletePending, LookOf(slot))) {
      panels.slotSelected = slot;
      ClearSlotPageNotice();
    }
}

// Escape takes back the deletion question first (the slot stays chosen) and
// leaves the page only after.
bool EscapeLeaves() {
  if (!KeyHit(Key::Escape)) return false;
  FlushKeys();
  if (!panels.deletePending) return true;
  panels.deletePending = 0;
  panels.questionSlot = 0;
  return false;
}

void DrawChosenSlotLine() {
  SetFont(font20);
  const std::string line = "Slot " + std::to_string(panels.slotSelected);
  SetColor(0, 0, 0);
  DrawText(line, static_cast<float>(display.originX + 266), static_cast<float>(display.originY + 503));
  SetColor(255, 0, 0);
  DrawText(line, static_cast<float>(display.originX + 265), static_cast<float>(display.originY + 502));
  SetColor(255, 255, 255);
}

// A game that cannot be read keeps the page open and says why; the running
// game, if any, is left as it was.
bool PlayChosenSlot() {
  std::string error;
  if (LoadGame(panels.slotSelected, &error)) return true;
  SetSlotPageNotice(Tr("This game cannot be loaded.", "Este jogo não pode ser carregado."), error);
  return false;
}

// The chosen slot's Play and Delete buttons; true once its game is loaded.
bool GameButtons() {
  if (panels.slotSelected == 0) return false;
  DrawChosenSlotLine();
  const bool active = !panels.deletePending;
  const int y = display.originY + gameButtonsY;
  if (SmallButton(display.originX + playX, y, Tr("Play", "Jogar"), panels.playHeld, active) && PlayChosenSlot())
    return true;
  if (SmallButton(display.originX + deleteX, y, "Delete", panels.deleteHeld, active)) panels.deletePending = 1;
  return false;
}

// The slot is empty only once nothing at all lies at its name: a link to
// nowhere the folder does not let go of stays, and the page says why.
void DeleteChosenSlot() {
  const int slot = panels.slotSelected;
  const std::string path = SaveFilePath(slot);
  const bool deleted = DeleteFile(path) || !PathTaken(path);
  LookAtSaveSlotsAgain();
  if (!deleted) {
    SetSlotPageNotice(Tr("The game was not deleted.", "O jogo não foi excluído."),
                      Tr("cannot delete ", "não foi possível excluir ") + path + ": " + std::strerror(errno));
  } else {
    ui.saveSlotTable[slot - 1][menuLabel] = EmptySlotCaption();
    panels.slotSelected = 0;
  }
  panels.questionSlot = 0;
  panels.deletePending = 0;
}

void AskDeletion() {
  if (!panels.deletePending) return;
  panels.questionSlot = panels.slotSelected;
  if (ConfirmDialog("delete") == 1) DeleteChosenSlot();
}
}  // namespace

int LoadScreen() {
  const Screen previous = EnterSlotPage(Screen::Load);
  panels.slotSelected = 0;
  int result = -1;
  while (result < 0) {
    BeginSlotPageFrame(Tr("Load a saved game", "Carregar jogo salvo"));
    ChooseSlots();
    if (EscapeLeaves()) result = 0;
    if (GameButtons()) {
      result = 1;
      break;  // the loaded game is shown from the next frame on
    }
    DrawSlotPageNotice(noticeY, font20);
    DrawCancelHint(Tr("ESC - Cancel", "ESC - Cancela"));
    AskDeletion();
    EndSlotPageFrame();
  }
  panels.slotSelected = 0;
  panels.playHeld = panels.deleteHeld = 0;
  LeaveSlotPage(previous);
  return result;
}

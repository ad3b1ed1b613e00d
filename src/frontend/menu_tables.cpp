/*
 * Fills and relabels the string tables in ui that hold the places, labels and flags of the title
 * menu, the in-game menu and the save slots. BuildMenuTables lays out all three and resets their
 * flags. RelabelMenus later touches labels only, so places and pressed states survive a language
 * change.
 */
#include <string>

#include "assets/asset_bank.h"
#include "frontend/menus.h"
#include "platform/image.h"
#include "state/game_state.h"
#include "state/utility.h"

namespace {
// English first, then Portuguese, as Tr is given them; the row here is also the table row, so
// reordering moves the button.
const char* const mainLabels[4][2] = {
    {"New Game", "Novo Jogo"}, {"Load Game", "Carregar Jogo"}, {"Options", "Opções"}, {"Exit Game", "Sair"}};
const char* const gameLabels[4][2] = {
    {"Resume", "Continuar"}, {"New Game", "Novo Jogo"}, {"Load Game", "Carregar Jogo"}, {"Main Menu", "Voltar ao Menu"}};

// Rows 60 pixels apart, centred on the play area's centre (416, 317).
void FillRows(std::string (*table)[5], int rows, const char* const (*labels)[2]) {
  const int w = ImageWidth(imgButton), h = ImageHeight(imgButton);
  for (int r = 0; r < rows; r++) {
    table[r][menuX] = std::to_string(416 - w / 2);
    // The offsets -90, -30, 30 and 90 put four centres at y 227, 287, 347 and 407, around 317;
    // another number of rows would need another start than -90.
    table[r][menuY] = std::to_string(317 - h / 2 + (r * 60 - 90));
    table[r][menuLabel] = Tr(labels[r][0], labels[r][1]);
    table[r][menuHover] = "0";
    table[r][menuPressed] = "0";
  }
}

}  // namespace

void BuildMenuTables() {
  LoadButtonPictures();  // whatever is still loading, the layout needs the button's size
  FillRows(ui.mainMenuTable, 4, mainLabels);
  FillRows(ui.gameMenuTable, 4, gameLabels);
  // The five save slots: long buttons centred on x 416 at y 197, 257, ... 437.
  const int w = ImageWidth(imgButton), h = ImageHeight(imgButton);
  for (int r = 0; r < 5; r++) {
    ui.saveSlotTable[r][0] = std::to_string(416 - w / 2);
    ui.saveSlotTable[r][1] = std::to_string(197 + 60 * r - h / 2);
    // This overwrites whatever caption the slot had, so captions of real saves must be put in
    // after this call.
    ui.saveSlotTable[r][2] = EmptySlotCaption();
    ui.saveSlotTable[r][3] = "0";
    ui.saveSlotTable[r][4] = "0";
  }
}

void RelabelMenus() {
  for (int r = 0; r < 4; r++) {
    ui.mainMenuTable[r][menuLabel] = Tr(mainLabels[r][0], mainLabels[r][1]);
    ui.gameMenuTable[r][menuLabel] = Tr(gameLabels[r][0], gameLabels[r][1]);
  }
  for (auto& row : ui.saveSlotTable) {
    // The caption is still in the previous language here, hence the test against both; captions of
    // saved games match neither test and stay.
    if (IsEmptySlotCaption(row[menuLabel])) row[menuLabel] = EmptySlotCaption();
    if (IsDamagedSlotCaption(row[menuLabel])) row[menuLabel] = DamagedSlotCaption();
  }
}

bool IsEmptySlotCaption(const std::string& caption) { return caption == "Empty" || caption == "Vazio"; }

std::string EmptySlotCaption() { return Tr("Empty", "Vazio"); }

bool IsDamagedSlotCaption(const std::string& caption) {
  return caption == "Damaged save" || caption == "Jogo danificado";
}

std::string DamagedSlotCaption() { return Tr("Damaged save", "Jogo danificado"); }

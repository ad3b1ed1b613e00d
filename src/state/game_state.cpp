/*
 * Holds the one instance of each shared state record and brings them back to a known start. There
 * are two depths of reset: ResetGame clears what belongs to a single game, while ResetAllState
 * replaces whole records and runs ResetGame on the way. Both write some of the same tables, so the
 * order of the steps decides the final values.
 */
#include "state/game_state.h"

#include "assets/sounds.h"
#include "state/screen_requests.h"

DisplayState display;
OptionsState options;
FlowState flow;
PanelState panels;
PointerState pointer;
ProgressState progress;
WorldLists world;
ScreenGrids grids;
MapTables maps;
ScriptFlags flags;
UiTables ui;

const char* ScreenName(Screen screen) {
  switch (screen) {
    case Screen::Loading: return "loading";
    case Screen::Logo: return "logo";
    case Screen::Title: return "title";
    case Screen::Story: return "story";
    case Screen::Play: return "play";
    case Screen::Save: return "save";
    case Screen::Load: return "load";
    case Screen::Tutorial: return "tutorial";
    case Screen::Ending: return "ending";
  }
  return "";
}

// Clears in place, cell by cell. Assigning a fresh MapTables would first build a temporary with
// 51000 tile cells and 12000 strings.
static void ResetMapTables() {
  for (auto& map : maps.mapTileState)
    for (auto& column : map)
      for (int& cell : column) cell = 0;
  for (auto& map : maps.mapCounters)
    for (int& counter : map) counter = 0;
  for (int& fresh : maps.mapFresh) fresh = 0;
  for (auto& map : maps.storedUnits)
    for (auto& sub : map) sub.clear();
  for (auto& map : maps.merchantStock)
    for (auto& cell : map) cell.clear();
}

void ResetAllState() {
  display = DisplayState{};
  options = OptionsState{};
  flow = FlowState{};
  panels = PanelState{};
  pointer = PointerState{};
  progress = ProgressState{};
  world.unitList.Clear();
  // Must come before ResetMapTables: ResetGame sets every mapFresh entry to 1, and ResetMapTables
  // then puts them back to the 0 they have at program start.
  ResetGame();
  world.doorList.Clear();
  world.particleList.Clear();
  world.swingList.Clear();
  world.miniMapCells.Clear();
  grids = ScreenGrids{};
  ResetMapTables();
  flags = ScriptFlags{};
  ui = UiTables{};
  // The fresh UiTables fills both index tables with 0, so the -1 entries have to be written after
  // that assignment.
  for (int& cell : ui.itemIndexA) cell = -1;
  for (int& cell : ui.itemIndexB) cell = -1;
}

// Only flags and the message time are zeroed; page numbers, the trade screen's selection and the
// held item keep their values.
void ClosePanels() {
  panels.questionSlot = 0;
  panels.overwritePending = 0;
  panels.deletePending = 0;
  panels.overlayOpen = 0;
  panels.inventoryOpen = 0;
  panels.merchantOpen = 0;
  panels.miniMapOpen = 0;
  panels.helpOpen = 0;
  panels.questsOpen = 0;
  panels.savedMessageTime = 0;
  panels.gameMenuOpen = 0;
  panels.quitConfirmOpen = 0;
  panels.newGameConfirmOpen = 0;
}

void ResetGame() {
  flow.transitionBusy = 0;
  ForgetAskedScreens();
  ClosePanels();
  world.questList.Clear();
  world.bloodList.Clear();
  // If a walk over this list is under way, Clear only empties the places; the list shrinks when
  // the outermost walk ends.
  world.unitList.Clear();
  world.groundItemList.Clear();
  world.remainsList.Clear();
  world.mapAnimList.Clear();
  StopChannel(sounds.soundChannel2);  // the campfire loop of the decorations
  world.deathFxList.Clear();
  world.messageList.Clear();
  world.coinList.Clear();
  world.puffList.Clear();
  world.projectileList.Clear();

  flags.mechanismFlag47 = 0;
  flags.mechanismFlag58 = 0;
  flags.mechanismFlag78 = 0;
  flags.mechanismFlag89 = 0;
  flags.mechanismFlag97 = 0;
  flags.mechanismFlag104 = 0;
  flags.map103Pick = 0;
  flags.mechanismFlag111 = 0;
  flags.randomKeyMap = 0;
  flags.greenDoorPaid = 0;
  flow.gameWon = 0;

  for (int map = 0; map < mapCounterMaps; map++) {
    for (int sub = 0; sub < subLocations; sub++) maps.mapCounters[map][sub] = 0;
    maps.mapFresh[map] = 1;
  }
}

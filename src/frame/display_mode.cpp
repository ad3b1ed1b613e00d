#include "frame/display_mode.h"

#include <string>

#include "assets/asset_bank.h"
#include "platform/display.h"
#include "platform/fatal.h"
#include "platform/input.h"
#include "state/game_state.h"

void OpenGameDisplay() {
  std::string error;
  // Named before it shows: task bars and window lists name it in both modes.
  SetWindowCaption(display.windowTitle);
  if (!OpenDisplay(display.fullScreen, error)) FatalError(error);
  if (display.fullScreen == 1) {
    display.originX = 96;
    display.originY = 67;
  } else {
    display.originX = 8;
    display.originY = 8;
  }
  display.mainWindow = GameWindow();
}

// A panel that pauses the game on its own needs no in-game menu over it.
static void PauseBehindMenu() {
  panels.overlayOpen = 1;
  if (!panels.miniMapOpen && !panels.inventoryOpen && !panels.merchantOpen && !panels.merchantDialogOpen &&
      !panels.questsOpen)
    panels.gameMenuOpen = 1;
}

void ToggleDisplayMode() {
  if (!KeyHit(Key::F3)) return;
  PauseBehindMenu();
  display.fullScreen = display.fullScreen == 1 ? 0 : 1;
  OpenGameDisplay();
  LoadModeBackgrounds(display.fullScreen);
  FlushKeys();
}

void OnSystemEvent() {
  if (ActiveWindow() == display.mainWindow) return;
  PauseBehindMenu();
  FlushKeys();
}

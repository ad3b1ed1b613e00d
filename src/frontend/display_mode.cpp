#include "frontend/display_mode.h"

#include <cstdio>
#include <string>

#include "assets/asset_bank.h"
#include "assets/image_table.h"
#include "frontend/options_file.h"
#include "frontend/window_place_file.h"
#include "platform/display.h"
#include "platform/fatal.h"
#include "platform/input.h"
#include "platform/paths.h"
#include "state/game_state.h"

// The window's name and icon, before it first shows: task bars and window
// lists show them in both modes.
static void NameWindow() {
  static bool named = false;
  if (named) return;
  named = true;
  SetWindowCaption(display.windowTitle);
  std::string error;
  if (!SetWindowIcon(ContentPath(windowIconFile), error)) std::fprintf(stderr, "brenmoor: %s\n", error.c_str());
  ReadWindowPlaceFile();
}

void OpenGameDisplay() {
  NameWindow();
  std::string error;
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
  // F3, or the window manager's own full-screen key or menu entry.
  const bool pressed = KeyHit(Key::F3) > 0;
  if (!DisplayModeRequested() && !pressed) return;
  PauseBehindMenu();
  display.fullScreen = display.fullScreen == 1 ? 0 : 1;
  OpenGameDisplay();
  LoadModeBackgrounds(display.fullScreen);
  FlushKeys();
  WriteOptionsFile();
}

void OnSystemEvent() {
  if (ActiveWindow() == display.mainWindow) return;
  PauseBehindMenu();
  FlushKeys();
}

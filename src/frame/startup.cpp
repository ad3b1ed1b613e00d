#include <chrono>

#include "assets/asset_bank.h"
#include "assets/sounds.h"
#include "frame/display_mode.h"
#include "frame/loading_screen.h"
#include "frame/main_loop.h"
#include "frontend/dialogs.h"
#include "frontend/menus.h"
#include "frontend/options_file.h"
#include "items/item_table.h"
#include "items/slot_layout.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/fatal.h"
#include "platform/input.h"
#include "platform/stop_signals.h"
#include "state/game_state.h"
#include "state/random.h"
#include "units/effects.h"
#include "world/mini_map.h"
#include "world/pathfinder.h"

// Closing the window, on any screen, and a stop signal (a shutdown, logging
// out) end the game as Exit Game on the title does, keeping the options and
// the window's place. A game in play is not saved: saving is the save
// points' work.
static void OnWindowClosed() { QuitGame(); }

static uint32_t TimeSeed() {
  return static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

void StartUp(const LaunchOptions& launch) {
  std::string error;
  PlatformConfig config;
  config.headless = launch.headless;
  config.virtualClock = launch.headless;
  config.pacedClock = launch.realTime;
  if (!PlatformInit(config, error)) FatalError(error);
  // The game's clock counts from program start, so the time of day seeds the
  // generator: every run plays differently unless a seed is given.
  SeedRnd(launch.seed ? *launch.seed : TimeSeed());
  ResetAllState();
  flow.screen = Screen::Loading;
  // The window and its loading screen come first: they need the options
  // (display mode, language), one picture and one font. Everything else is
  // read while the loading screen shows.
  ReadOptionsFile();
  if (launch.language) options.language = *launch.language;
  if (options.language.empty()) options.language = "ENG";
  if (launch.fullScreen) display.fullScreen = *launch.fullScreen;
  OpenGameDisplay();
  SetEventHook(OnSystemEvent);
  SetQuitHook(OnWindowClosed);
  CatchStopSignals();
  // A clock that had run past its range would read negative; ours counts
  // from program start, so this notice is kept only for that case.
  if (Millisecs() < 0) LoadAssetsFor(display.fullScreen);
  while (Millisecs() < 0) {
    Cls();
    if (ConfirmDialog("reboot") == 1) EndProgram(0);
    Flip();
  }
  LoadLoadingScreenAssets(display.fullScreen);
  Cls();
  Flip();
  HideMouse();
  Cls();
  DrawLoadingScreen();
  // The studio logo follows as soon as its picture and its sounds are
  // ready; the other pictures load while it plays.
  LoadLogoPicture();
  CreatePathFinder();
  LoadItemTable();
  LoadSounds();
  LoadMiniMaps(true);
  InitSlotLayout();
  ConnectEffects();
  SetChannelVolume(sounds.soundChannel, options.soundVolume);
  SetChannelVolume(sounds.soundChannel2, options.soundVolume);
  SetChannelVolume(sounds.musicChannel, options.musicVolume);
  StartLoadingAssetsFor(display.fullScreen);
  BuildMenus();
  MoveMouse(10, 10);
}

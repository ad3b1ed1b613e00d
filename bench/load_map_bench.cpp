// How long building a room takes: its layers read, its picture loaded, its
// doors, decorations and (first visit) monsters and objects made.
#include <benchmark/benchmark.h>

#include <string>

#include "assets/asset_bank.h"
#include "items/item_table.h"
#include "platform/display.h"
#include "platform/fatal.h"
#include "platform/paths.h"
#include "state/game_state.h"
#include "world/map_loader.h"
#include "world/pathfinder.h"

namespace {
void StartHeadless() {
  static bool started = false;
  if (started) return;
  started = true;
  PlatformConfig config;
  config.headless = true;
  config.virtualClock = true;
  std::string error;
  if (!PlatformInit(config, error) || !OpenDisplay(0, error)) FatalError(error);
  SetGameDir(BRENMOOR_GAME_DIR);
  ResetAllState();
  LoadAssets();
  LoadItemTable();
  CreatePathFinder();
}

// A room entered for the first time in a game: everything is built.
void FirstVisit(benchmark::State& state) {
  StartHeadless();
  flow.currentMap = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    ResetGame();
    state.ResumeTiming();
    LoadMap(2);
  }
}
BENCHMARK(FirstVisit)->Arg(1)->Arg(4)->Arg(7)->Unit(benchmark::kMillisecond);
}  // namespace

// One frame of the play screen on a busy room: 16 monsters wandering, 200
// particles, 20 messages, coins and items on the floor; and on the quiet
// camp, where only the rats and the fire move. Each drawn only where it
// changed, as the game draws, and drawn in full (argument 1); full screen,
// headless software renderer, or a real window when BRENMOOR_BENCH_WINDOW=1
// (under X, e.g. xvfb-run). BRENMOOR_BENCH_MAP=4 measures a dim castle room
// instead of the bright castle gate.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "assets/asset_bank.h"
#include "frame/new_player.h"
#include "frame/play_frame.h"
#include "items/item_lookup.h"
#include "items/item_table.h"
#include "items/slot_layout.h"
#include "platform/display.h"
#include "platform/fatal.h"
#include "platform/paths.h"
#include "screens/floor_fade.h"
#include "state/game_state.h"
#include "state/random.h"
#include "story/messages.h"
#include "units/create_unit.h"
#include "units/effects.h"
#include "units/loot.h"
#include "world/map_loader.h"
#include "world/pathfinder.h"

namespace {
// The display, the pictures and the item table, once for the whole run:
// the benchmark library calls each measure several times.
void StartOnce() {
  static bool started = false;
  if (started) return;
  started = true;
  PlatformConfig config;
  config.headless = !std::getenv("BRENMOOR_BENCH_WINDOW");
  config.virtualClock = true;
  std::string error;
  if (!PlatformInit(config, error) || !OpenDisplay(1, error)) FatalError(error);
  SetGameDir(BRENMOOR_GAME_DIR);
  ResetAllState();
  display.fullScreen = 1;
  display.originX = 96;
  display.originY = 67;
  LoadAssets();
  imgButton = images[imgButtonLongBlue];
  imgButtonPressed = images[imgButtonLongBluePressed];
  LoadItemTable();
  InitSlotLayout();
  CreatePathFinder();
  ConnectEffects();
}

void BusyRoom() {
  StartOnce();
  SeedRnd(1);
  ResetGame();
  flow.currentMap = std::getenv("BRENMOOR_BENCH_MAP") ? std::atoi(std::getenv("BRENMOOR_BENCH_MAP")) : 3;
  CreateNewPlayer();
  LoadMap(2);
  RunAskedFade();  // as the game loop does after a room change
  for (int i = 0; i < 16; i++) {
    const int x = 1 + (i * 5) % 15, y = 3 + i % 8;
    if (grids.blockGrid[x][y]) continue;
    auto goblin = CreateUnit(0, flow.currentMap, images[imgGoblin], x * 48 + 24, y * 48 + 24, 1, unitMelee, 0, -1);
    goblin->defence = 100;  // they keep wandering; nobody dies in the measure
  }
  for (int i = 0; i < 20; i++) AddMessage(nullptr, "message " + std::to_string(i), "f23");
  for (int i = 0; i < 10; i++) {
    DropCoin(static_cast<float>(100 + 40 * i), 300.0f);
    DropItem(static_cast<float>(100 + 40 * i), 400.0f, 20 + i, 1);
  }
  StartPlayFrame();
}

void PlayFrameBusyRoom(benchmark::State& state) {
  BusyRoom();
  DrawFramesInFull(state.range(0) == 1);
  for (auto _ : state) {
    state.PauseTiming();
    if (world.particleList.Count() < 200) SpawnParticles(400, 300, 200 - static_cast<int>(world.particleList.Count()), nullptr, "");
    while (world.messageList.Count() < 20) AddMessage(nullptr, "message", "f23");
    progress.player->energy = progress.player->maxEnergy;  // the goblins' blows never end the measure
    state.ResumeTiming();
    PlayFrame();
  }
}
// A fixed count of frames: the goblins close in on the hero as the game
// time runs, so a measure that ran longer would also be a busier one.
BENCHMARK(PlayFrameBusyRoom)->Arg(0)->Arg(1)->Iterations(2000)->Unit(benchmark::kMillisecond);

void PlayFrameCamp(benchmark::State& state) {
  StartOnce();
  SeedRnd(1);
  ResetGame();
  flow.currentMap = 1;
  CreateNewPlayer();
  LoadMap(2);
  RunAskedFade();  // as the game loop does after a room change
  StartPlayFrame();
  for (int i = 0; i < 120; i++) PlayFrame();  // past the floor's name and the first quest's notice
  DrawFramesInFull(state.range(0) == 1);
  for (auto _ : state) PlayFrame();
}
BENCHMARK(PlayFrameCamp)->Arg(0)->Arg(1)->Iterations(2000)->Unit(benchmark::kMillisecond);
}  // namespace

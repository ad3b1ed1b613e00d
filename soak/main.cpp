// brenmoor-soak: plays the real game headless with random clicks, drags and
// keys over every screen for a while, checking after every frame what must
// always hold (see invariants.cpp). It stops at the first broken rule with
// the seed, the frame and a picture of that frame.
//
//   brenmoor-soak [--seed N] [--minutes M] [--shot FILE]
//
// The game runs in a child process, a round at a time: when the random hand
// leaves the game from the title, the next round starts with the next seed
// until the time is up. Every round prints its seed, so one that fails is
// played again with that seed alone. Exit 0 when the time is up with every
// rule kept, 1 at a broken rule or a crash.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>

#include "frame/main_loop.h"
#include "platform/display.h"
#include "platform/fatal.h"
#include "platform/paths.h"
#include "state/game_state.h"
#include "invariants.h"
#include "monkey.h"

namespace {
struct Soak {
  uint32_t seed = 1;
  double minutes = 1;
  std::string shot;
  std::chrono::steady_clock::time_point end;
  std::map<std::string, long> framesOnScreen;
};
Soak soak;

int Usage() {
  std::fprintf(stderr, "usage: brenmoor-soak [--seed N] [--minutes M] [--shot FILE]\n");
  return 2;
}

void Summary() {
  static bool printed = false;
  if (printed) return;
  printed = true;
  std::printf("brenmoor-soak: seed %u, %llu frames:", soak.seed, static_cast<unsigned long long>(FramesPresented()));
  for (const auto& [screen, frames] : soak.framesOnScreen) std::printf(" %s %ld", screen.c_str(), frames);
  std::printf("\n");
  std::fflush(stdout);
}

void Fail(const std::string& broken) {
  std::string error;
  const bool shot = SaveScreenPng(soak.shot, error);
  std::fprintf(stderr, "brenmoor-soak: seed %u, frame %llu, on the %s screen: %s\n", soak.seed,
               static_cast<unsigned long long>(FramesPresented()), ScreenName(flow.screen), broken.c_str());
  if (shot) std::fprintf(stderr, "brenmoor-soak: the last frame is %s\n", soak.shot.c_str());
  else std::fprintf(stderr, "brenmoor-soak: no picture of the last frame: %s\n", error.c_str());
  Summary();
  EndProgram(1);
}

// The screens and the panels over them, for the summary: a soak that never
// saw a screen tested nothing there.
void CountFrame() {
  soak.framesOnScreen[ScreenName(flow.screen)]++;
  const std::pair<int, const char*> open[] = {
      {panels.inventoryOpen, "inventory"}, {panels.merchantOpen, "merchant"}, {panels.questsOpen, "quests"},
      {panels.miniMapOpen, "mini-map"},    {panels.gameMenuOpen, "menu"},     {panels.helpOpen, "help"},
      {panels.creditsOpen, "credits"},
      {progress.player && progress.player->state == unitDead && flow.screen == Screen::Play, "game-over"}};
  for (const auto& [shown, name] : open)
    if (shown) soak.framesOnScreen[name]++;
}

void OnFrame() {
  CountFrame();
  if (std::string broken = BrokenInvariant(); !broken.empty()) Fail(broken);
  if (std::chrono::steady_clock::now() >= soak.end) {
    Summary();
    EndProgram(0);
  }
  MonkeyStep();
}

// One round: the game from start-up until the time is up, a rule breaks or
// the hand leaves the game from the title (exit 0 before the time is up).
[[noreturn]] void PlayRound() {
  // The player's saves and options go to a folder of their own.
  if (!UseTemporaryHome("brenmoor-soak")) {
    std::fprintf(stderr, "brenmoor-soak: cannot make a temporary folder for the player's files\n");
    std::exit(2);
  }
  std::atexit(Summary);
  StartMonkey(soak.seed);
  SetPresentHook(OnFrame);
  LaunchOptions launch;
  launch.headless = true;
  launch.seed = soak.seed;
  launch.fullScreen = static_cast<int>(soak.seed % 2);  // both display modes over the seeds
  Main(launch);
}
}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; i++) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) return Usage();
    const std::string value = argv[++i];
    if (arg == "--seed") soak.seed = static_cast<uint32_t>(std::strtoul(value.c_str(), nullptr, 10));
    else if (arg == "--minutes") soak.minutes = std::atof(value.c_str());
    else if (arg == "--shot") soak.shot = value;
    else return Usage();
  }
  if (soak.shot.empty()) soak.shot = "brenmoor-soak-" + std::to_string(soak.seed) + ".png";
  soak.end = std::chrono::steady_clock::now() +
             std::chrono::milliseconds(static_cast<long long>(soak.minutes * 60000));
  for (int round = 0;; round++, soak.seed++) {
    std::fflush(stdout);
    const pid_t child = fork();
    if (child < 0) {
      std::perror("brenmoor-soak: fork");
      return 1;
    }
    if (child == 0) PlayRound();
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      std::fprintf(stderr, "brenmoor-soak: round %d, seed %u, failed; play it again with --seed %u\n", round,
                   soak.seed, soak.seed);
      return 1;
    }
    if (std::chrono::steady_clock::now() >= soak.end) return 0;
  }
}

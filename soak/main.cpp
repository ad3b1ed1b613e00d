// brenmoor-soak: plays the real game headless with random clicks, drags and
// keys over every screen for a while, checking after every frame what must
// always hold (see invariants.cpp). It stops at the first broken rule with
// the seed, the frame and a picture of that frame.
//
//   brenmoor-soak [--seed N] [--minutes M] [--shot FILE]
//
// Exit 0 when the time is up with every rule kept, 1 at a broken rule.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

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
  std::printf("brenmoor-soak: seed %u, %llu frames:", soak.seed, static_cast<unsigned long long>(FramesPresented()));
  for (const auto& [screen, frames] : soak.framesOnScreen) std::printf(" %s %ld", screen.c_str(), frames);
  std::printf("\n");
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

void OnFrame() {
  soak.framesOnScreen[ScreenName(flow.screen)]++;
  if (std::string broken = BrokenInvariant(); !broken.empty()) Fail(broken);
  if (std::chrono::steady_clock::now() >= soak.end) {
    Summary();
    EndProgram(0);
  }
  MonkeyStep();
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
  // The player's saves and options go to a folder of their own.
  if (!UseTemporaryHome("brenmoor-soak")) {
    std::fprintf(stderr, "brenmoor-soak: cannot make a temporary folder for the player's files\n");
    return 1;
  }
  soak.end = std::chrono::steady_clock::now() +
             std::chrono::milliseconds(static_cast<long long>(soak.minutes * 60000));
  StartMonkey(soak.seed);
  SetPresentHook(OnFrame);
  LaunchOptions launch;
  launch.headless = true;
  launch.seed = soak.seed;
  launch.fullScreen = static_cast<int>(soak.seed % 2);  // both display modes over the seeds
  Main(launch);
}

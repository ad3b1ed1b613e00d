// brenmoor-walkthrough: plays the whole game headless, from the title's New
// Game to the ending, as a player with the walkthrough beside him would:
// by the pointer and the keys alone, seeing only what is on the screen.
//
//   brenmoor-walkthrough [--seed N] [--report DIR] [--route FILE] [--stop-at MAP] [--pace full|human] [--real-time]
//                        [--compare-drawing]
//
// At a human's pace it reacts a quarter of a second late, clicks at most
// four times a second and, dying, loads its last save; its last line counts
// the deaths.
//
// Exit 0 when the game is won (or MAP is reached: the castle's lower floors
// are played while the upper ones are tuned), 1 with the room, the route
// step and the reason when it cannot go on. --real-time runs on the wall
// clock, so that SDL's disk sound card captures the game's sound as heard.
// --compare-drawing draws every frame drawn in part again in full and fails
// the walk when the two differ.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "frame/main_loop.h"
#include "platform/display.h"
#include "platform/paths.h"
#include "player.h"
#include "route.h"

namespace {
int Usage() {
  std::fprintf(stderr, "usage: brenmoor-walkthrough [--seed N] [--report DIR] [--route FILE] [--stop-at MAP] "
                       "[--pace full|human] [--real-time] [--compare-drawing]\n");
  return 2;
}
}  // namespace

int main(int argc, char** argv) {
  LaunchOptions launch;
  launch.headless = true;
  launch.seed = 1;
  launch.fullScreen = 0;  // the window: the menus are where the hand expects them
  WalkOptions options;
  std::string routeFile = BRENMOOR_ROUTE_FILE;
  for (int i = 1; i < argc; i++) {
    const std::string arg = argv[i];
    if (arg == "--real-time") {
      launch.realTime = true;
      continue;
    }
    if (arg == "--compare-drawing") {
      CompareFramesWithFullRedraw(true);
      continue;
    }
    if (i + 1 >= argc) return Usage();
    const std::string value = argv[++i];
    if (arg == "--seed") launch.seed = static_cast<uint32_t>(std::strtoul(value.c_str(), nullptr, 10));
    else if (arg == "--report") options.reportDir = value;
    else if (arg == "--route") routeFile = value;
    else if (arg == "--stop-at") options.stopAtMap = std::atoi(value.c_str());
    else if (arg == "--pace" && (value == "full" || value == "human"))
      options.pace = value == "human" ? Pace::Human : Pace::Full;
    else return Usage();
  }
  std::vector<RouteStep> route;
  std::string error;
  if (!ReadRoute(routeFile, route, error)) {
    std::fprintf(stderr, "brenmoor-walkthrough: %s\n", error.c_str());
    return 2;
  }
  // The player's saves and options go to a folder of their own.
  if (!UseTemporaryHome("brenmoor-walkthrough")) {
    std::fprintf(stderr, "brenmoor-walkthrough: cannot make a temporary folder for the player's files\n");
    return 1;
  }
  options.seed = launch.seed.value_or(1);
  StartWalk(std::move(route), options);
  SetPresentHook(WalkFrame);
  Main(launch);
}

// brenmoor-bench-startup: how long the game takes from program start to the
// first frames of its loading screen and of the studio logo, when the
// pictures loading behind the logo are all ready, and to its first title
// frame (leaving out the studio logo and title animation, which run for a
// fixed number of frames), the peak memory after start-up, and
// how long the sound tables take to load and how much memory they hold, and
// how long the longest effects take to decode on their first play.
// Runs headless: the figures are for the software renderer.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "assets/asset_bank.h"
#include "assets/sounds.h"
#include "frame/main_loop.h"
#include "platform/display.h"
#include "platform/fatal.h"
#include "platform/paths.h"
#include "state/game_state.h"

namespace {
using Clock = std::chrono::steady_clock;
const Clock::time_point programStart = Clock::now();

double MsSince(Clock::time_point from) {
  return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

long PeakRssKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

long CurrentRssKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

struct Milestones {
  double loadingScreen = -1, logoStart = -1, logoEnd = -1, picturesReady = -1;
  int logoFrames = 0, picturesReadyFrame = -1;
} marks;

void OnPresent() {
  if (flow.screen == Screen::Loading && marks.loadingScreen < 0) marks.loadingScreen = MsSince(programStart);
  if (flow.screen == Screen::Logo) {
    if (marks.logoStart < 0) marks.logoStart = MsSince(programStart);
    marks.logoEnd = MsSince(programStart);
    marks.logoFrames++;
    if (marks.picturesReady < 0 && !PicturesLoadingBehind())
      marks.picturesReady = MsSince(programStart), marks.picturesReadyFrame = marks.logoFrames;
  }
  if (flow.screen != Screen::Title) return;
  const double title = MsSince(programStart);
  // Headless, the logo's frames follow each other without waiting: what
  // loads behind it is counted in its time, not in the figure below.
  std::printf("start-up to the first title frame, without the logo and title animation: %.1f ms\n",
              marks.logoStart + (title - marks.logoEnd));
  std::printf("  first frame of the loading screen: %.1f ms; first frame of the logo: %.1f ms\n", marks.loadingScreen,
              marks.logoStart);
  if (marks.picturesReady >= 0)
    std::printf("  pictures all loaded behind the logo at %.1f ms, at frame %d of the %d of logo and title animation\n", marks.picturesReady,
                marks.picturesReadyFrame, marks.logoFrames);
  else
    std::printf("  pictures loaded after the logo's %d frames\n", marks.logoFrames);
  std::printf("  logo and title animation: %.1f ms\n", marks.logoEnd - marks.logoStart);
  std::printf("peak memory after start-up: %.1f MB\n", PeakRssKb() / 1024.0);
  EndProgram(0);
}

void MeasureSounds() {
  PlatformConfig config;
  config.headless = true;
  std::string error;
  if (!PlatformInit(config, error)) FatalError(error);
  const long before = CurrentRssKb();
  const Clock::time_point start = Clock::now();
  LoadSounds();
  std::printf("sound tables loaded in %.1f ms, holding %.1f MB\n", MsSince(start), (CurrentRssKb() - before) / 1024.0);
  // Effects are decoded on their first play: the longest ones show the
  // most that a first play can wait (the mixer's buffer is 23 ms).
  const struct {
    const char* name;
    const Sound* sound;
  } longest[] = {{"campfire loop", sounds.sndEffects[17]}, {"door", sounds.sndDoor[1]},
                 {"logo enters", sounds.sndEffects[18]}, {"logo shines", sounds.sndEffects[19]}};
  for (const auto& effect : longest) {
    const Clock::time_point decode = Clock::now();
    PrepareSound(effect.sound);
    std::printf("  first play of the %s: decoded in %.2f ms\n", effect.name, MsSince(decode));
  }
  std::printf("after those decodes, the sounds hold %.1f MB\n", (CurrentRssKb() - before) / 1024.0);
  PlatformShutdown();
}
}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "--sounds") {
    MeasureSounds();
    return 0;
  }
  UseTemporaryHome("brenmoor-bench");
  SetPresentHook(OnPresent);
  LaunchOptions launch;
  launch.headless = true;
  launch.fullScreen = 1;
  launch.seed = 1;
  Main(launch);
}

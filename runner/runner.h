// The script runner: plays the real game headless, fed by a script.
#pragma once

#include <cstdint>
#include <string>

#include "script.h"

struct RunnerOptions {
  uint32_t seed = 1;
  std::string home;     // the player's folders go under it; a fresh one when empty
  std::string gameDir;  // the content folder; beside the runner when empty
  bool realTime = false;  // frames paced in real time, so that its sound can be captured
  std::string language; // "ENG" or "POR" whatever the options say; as they say when empty
};

// Runs the game until the script ends (exit 0), a check fails (exit 1) or
// the game quits. Never returns.
[[noreturn]] void RunScript(const Script& script, const RunnerOptions& options);

// The game from start to end: start-up, then the title loop, the game loop
// (one game) and the play loop (one frame of the play screen per turn).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct LaunchOptions {
  bool headless = false;          // no window, no sound card, virtual clock
  std::optional<int> fullScreen;  // a display mode that overrides the options file
  std::optional<uint32_t> seed;   // otherwise seeded from the time of day
  bool realTime = false;          // headless, but frames paced as a player sees them
  std::optional<std::string> language;  // "ENG" or "POR", overriding the options file
};

// Never returns: the program ends from the title menu.
[[noreturn]] void Main(const LaunchOptions& launch);

// The parts of Main, for the tests and the benchmarks.
void StartUp(const LaunchOptions& launch);
void GameLoop();

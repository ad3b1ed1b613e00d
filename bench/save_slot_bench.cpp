// How long the checks of a slot file take at the largest size a slot may
// have (4 MB): a whole file of unit lines, each checked field by field, and
// a file whose hero's level is three million digits long. The load page
// makes these checks for all five slots whenever it opens.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "persistence/save_game.h"
#include "persistence/save_sections.h"
#include "world/unit_line.h"
#include "platform/paths.h"
#include "state/game_state.h"

namespace {
const char* const hero = "1|3|500|60|55|9|8|12|0|0|0|0|0|0";

// Unit lines up to the size a slot may have, end line included.
std::string SlotOfUnits() {
  Tunit goblin;
  goblin.mapNumber = 60;
  goblin.type = unitMelee;
  std::vector<std::string> lines{"JOGO", "1|0|0", "PLAYER", hero, "UNITS"};
  size_t size = 0;
  while (size < maxSaveBytes - 4096) {
    lines.push_back(UnitLine(goblin));
    size += lines.back().size() + 2;
  }
  return SaveFileOfLines(lines);
}

void CheckSlot(benchmark::State& state, const std::string& bytes, bool loadable) {
  SetGameDir(BRENMOOR_GAME_DIR);
  for (auto _ : state) {
    const std::string problem = SaveFileProblem(bytes);
    if (problem.empty() != loadable) state.SkipWithError(problem.c_str());
    benchmark::DoNotOptimize(problem);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

void FourMegabytesOfUnits(benchmark::State& state) { CheckSlot(state, SlotOfUnits(), true); }
void ALevelOfThreeMillionDigits(benchmark::State& state) {
  const std::string level(3000000, '9');
  CheckSlot(state, SaveFileOfLines({"JOGO", "1|0|0", "PLAYER", "1|" + level + "|500|60|55|9|8|12|0|0|0|0|0|0"}), false);
}
BENCHMARK(FourMegabytesOfUnits)->Unit(benchmark::kMillisecond);
BENCHMARK(ALevelOfThreeMillionDigits)->Unit(benchmark::kMillisecond);
}  // namespace

/*
 * Keeps per-floor tallies of deaths, potions, frames and the lowest energy share seen in a fight,
 * all in file-level state. The Tally functions add to the current floor's entry as the run goes
 * on, and ReportFloors prints them in floor order.
 */
#include "floors.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

#include "state/game_state.h"
#include "state/unit.h"

namespace {
constexpr int framesPerSecond = 60;

struct FloorTally {
  int deaths = 0, potions = 0, frames = 0;
  int lowestEnergy = -1, lowestMax = 1;  // -1: no fight on this floor
};

std::map<int, FloorTally> floors;
int deaths = 0;

// The first access to a floor creates its entry with the default counts.
FloorTally& Here() { return floors[flow.miniMapFloor]; }

// Part seconds are dropped: 3725 frames are 62 seconds, shown as 1:02.
std::string Clock(int frames) {
  const int seconds = frames / framesPerSecond;
  char text[16];
  std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
  return text;
}

std::string Lowest(const FloorTally& f) {
  if (f.lowestEnergy < 0) return "-";
  return std::to_string(f.lowestEnergy) + "/" + std::to_string(f.lowestMax) + " (" +
         std::to_string(f.lowestEnergy * 100 / f.lowestMax) + "%)";
}
}  // namespace

void TallyFrame(bool fighting) {
  FloorTally& f = Here();
  f.frames++;
  const Tunit* hero = progress.player.get();
  if (!fighting || !hero || hero->maxEnergy <= 0) return;
  // Clamped because a negative value would read as the "no fight" mark.
  const int energy = std::max(hero->energy, 0);
  // Compares shares by cross-multiplying, without rounding: 20 of 50 does not replace 30 of 100,
  // as 20 * 100 is not below 30 * 50.
  if (f.lowestEnergy < 0 || energy * f.lowestMax < f.lowestEnergy * hero->maxEnergy) {
    f.lowestEnergy = energy;
    f.lowestMax = hero->maxEnergy;
  }
}

void TallyDeath() {
  Here().deaths++;
  deaths++;
}

void TallyPotion() { Here().potions++; }

int Deaths() { return deaths; }

void ReportFloors(const std::string& dir) {
  std::FILE* out = stdout;
  std::fprintf(out, "floor\tdeaths\tpotions\tlowest in a fight\ttime\n");
  std::ofstream file;
  if (!dir.empty()) {
    std::filesystem::create_directories(dir);
    file.open(std::filesystem::path(dir) / "floors.tsv");
    file << "floor\tdeaths\tpotions\tlowestEnergy\tlowestMaxEnergy\tseconds\n";
  }
  for (const auto& [floor, f] : floors) {
    std::fprintf(out, "%d\t%d\t%d\t%s\t%s\n", floor, f.deaths, f.potions, Lowest(f).c_str(), Clock(f.frames).c_str());
    if (file) file << floor << '\t' << f.deaths << '\t' << f.potions << '\t' << f.lowestEnergy << '\t' << f.lowestMax
                   << '\t' << f.frames / framesPerSecond << '\n';
  }
}

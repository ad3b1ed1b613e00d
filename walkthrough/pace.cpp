#include "pace.h"

#include <deque>

#include "hand.h"
#include "state/game_state.h"

namespace {
// A person sees, decides and moves the hand in about a quarter of a second,
// and clicks at most about four times a second.
constexpr int reactionFrames = 15;
constexpr int clickGapFrames = 15;

struct Sight {
  std::vector<Glimpse> monsters;
  int energy = 0;
};

Pace pace = Pace::Full;
std::deque<Sight> memory;  // the newest last

Sight SightNow() {
  Sight now;
  for (const auto& unit : MonstersInView()) {
    const ScreenPoint at = UnitPoint(*unit);
    now.monsters.push_back({unit, at, at, unit->energy});
  }
  now.energy = progress.player ? progress.player->energy : 0;
  return now;
}
}  // namespace

void SetPace(Pace chosen) {
  pace = chosen;
  SetClickGap(pace == Pace::Human ? clickGapFrames : 0);
}

bool HumanPace() { return pace == Pace::Human; }

void LookAtRoom() {
  memory.push_back(SightNow());
  while (memory.size() > 2 * reactionFrames + 1) memory.pop_front();
}

void ForgetRoom() { memory.clear(); }

std::vector<Glimpse> MonstersSeen() {
  if (pace == Pace::Full) return SightNow().monsters;
  if (memory.size() <= reactionFrames) return {};  // a room just entered is still being taken in
  std::vector<Glimpse> seen = memory[memory.size() - 1 - reactionFrames].monsters;
  if (memory.size() == 2 * reactionFrames + 1)
    for (Glimpse& glimpse : seen)
      for (const Glimpse& earlier : memory.front().monsters)
        if (earlier.unit == glimpse.unit) glimpse.before = earlier.at;
  return seen;
}

int EnergySeen() {
  if (pace == Pace::Full || memory.empty()) return SightNow().energy;
  return memory[memory.size() > reactionFrames ? memory.size() - 1 - reactionFrames : 0].energy;
}

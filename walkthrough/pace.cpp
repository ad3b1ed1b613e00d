#include "pace.h"

#include <cmath>
#include <deque>

#include "hand.h"
#include "platform/display.h"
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
  for (const auto& unit : MonstersInView()) now.monsters.push_back({unit, UnitPoint(*unit), unit->x, unit->y, unit->energy});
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

namespace {
// What was seen a reaction time ago, or before that (0, 1): the room is
// still being taken in while there is no such sight yet.
const Sight* SeenAgo(int reactions) {
  const size_t back = static_cast<size_t>(reactions) * reactionFrames;
  if (memory.size() <= back + reactionFrames) return nullptr;
  return &memory[memory.size() - 1 - back - reactionFrames];
}

// Where a monster could step next: a free floor tile in the light, never a
// door (a click there would take the hero through it).
bool CouldStepTo(ScreenPoint at) {
  const int column = (at.x - display.originX) / tileSize, row = (at.y - display.originY) / tileSize;
  if (at.x < display.originX || at.y < display.originY || column >= gridColumns || row >= gridRows) return false;
  if (!TileLit(column, row) || grids.blockGrid[column][row] != 0) return false;
  for (const auto& door : DoorsInView())
    if (door->tileX == column && door->tileY == row) return false;
  return true;
}

// Tiles a walker at `from` crosses going on by `by` pixels.
int TilesCrossed(float from, float by) {
  return static_cast<int>(std::floor((from + by) / tileSize) - std::floor(from / tileSize));
}

// A person follows a walking monster with the hand: he aims where it will
// be once his click lands, as far on as it went in the reaction time
// before; a slow walker is mostly still on its tile.
ScreenPoint Lead(const Glimpse& seen, const Sight* before) {
  if (!before) return seen.at;
  for (const auto& earlier : before->monsters) {
    if (earlier.unit != seen.unit) continue;
    const ScreenPoint ahead{seen.at.x + tileSize * TilesCrossed(seen.x, seen.x - earlier.x),
                            seen.at.y + tileSize * TilesCrossed(seen.y, seen.y - earlier.y)};
    return CouldStepTo(ahead) ? ahead : seen.at;
  }
  return seen.at;
}
}  // namespace

std::vector<Glimpse> MonstersSeen() {
  if (pace == Pace::Full) return SightNow().monsters;
  const Sight* seen = SeenAgo(0);
  if (!seen) return {};
  std::vector<Glimpse> monsters = seen->monsters;
  for (auto& monster : monsters) monster.at = Lead(monster, SeenAgo(1));
  return monsters;
}

int EnergySeen() {
  if (pace == Pace::Full || !SeenAgo(0)) return SightNow().energy;
  return SeenAgo(0)->energy;
}

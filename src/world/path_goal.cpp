// Where a path may end: a goal on a wall or on a standing unit moves to the
// nearest usable tile straight up, down, left or right of it.
#include "world/pathfinder.h"

constexpr int goalSearchReach = 10;  // tiles each way

int Tpathfinder::ResolveGoal(const Tunit& unit, int gx, int gy) {
  // A goal one past the last column or row is let through: it cannot be
  // reached, so the search ends with no path.
  if (gx < 0 || gy < 0 || gx > width || gy > height) return -1;
  if (IsTileTaken(unit, gx, gy) != 1) return 0;
  for (int i = 1; i <= goalSearchReach; i++) {
    const Tile candidates[] = {{gx, gy - i}, {gx, gy + i}, {gx - i, gy}, {gx + i, gy}};
    for (const Tile& candidate : candidates) {
      pathSearch.altGoalX = candidate.x;
      pathSearch.altGoalY = candidate.y;
      const bool inside = candidate.x >= 0 && candidate.x < width && candidate.y >= 0 && candidate.y < height;
      if (inside && IsTileTaken(unit, candidate.x, candidate.y) == 0) return 1;
    }
  }
  return -1;
}

int Tpathfinder::IsTileTaken(const Tunit& unit, int tx, int ty) const {
  if (tx < 0 || ty < 0 || tx >= width || ty >= height) return 0;
  const auto& holder = grids.unitGrid[tx][ty];
  if (blockGrid[tx][ty] == 0) {
    if (!holder || holder.get() == &unit) return 0;
    // A walking unit will have left by the time this one arrives, unless it
    // is the very unit this one is stuck behind.
    if (holder->pathStatus == pathFollowing && holder != unit.blocker.lock()) return 0;
    return 1;
  }
  if (&unit == progress.player.get()) return holder.get() == &unit ? 0 : 1;
  return 1;
}

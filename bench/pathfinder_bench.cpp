// brenmoor-bench-pathfinder: one FindPath on the 17 x 12 room, from the
// easy open room to the worst cases: the longest path a room can hold, and a
// goal that cannot be reached, which searches every tile. Target: 20 us.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "state/game_state.h"
#include "world/occupancy.h"
#include "world/pathfinder.h"

namespace {

void DrawRoom(const std::vector<std::string>& rows) {
  for (int y = 0; y < gridRows; y++)
    for (int x = 0; x < gridColumns; x++) grids.blockGrid[x][y] = rows[static_cast<size_t>(y)][static_cast<size_t>(x)] == '#';
}

const std::vector<std::string> openRoom(gridRows, std::string(gridColumns, '.'));

// Nine lanes joined alternately at the bottom and the top: 115 steps.
const std::vector<std::string> windingRoom = {
    ".#...#...#...#...", ".#.#.#.#.#.#.#.#.", ".#.#.#.#.#.#.#.#.", ".#.#.#.#.#.#.#.#.",
    ".#.#.#.#.#.#.#.#.", ".#.#.#.#.#.#.#.#.", ".#.#.#.#.#.#.#.#.", ".#.#.#.#.#.#.#.#.",
    ".#.#.#.#.#.#.#.#.", ".#.#.#.#.#.#.#.#.", ".#.#.#.#.#.#.#.#.", "...#...#...#...#."};

std::shared_ptr<Tunit> MonsterAt(int tx, int ty) {
  auto unit = std::make_shared<Tunit>();
  unit->x = static_cast<float>(tx * tileSize + tileSize / 2);
  unit->y = static_cast<float>(ty * tileSize + tileSize / 2);
  unit->pathWaypoints.assign(4, 0);
  PlaceInOccupancy(unit, false);
  return unit;
}

void Search(benchmark::State& state, const std::vector<std::string>& room, Tile goal, int expected) {
  ResetAllState();
  CreatePathFinder();
  DrawRoom(room);
  auto unit = MonsterAt(0, 0);
  const int goalX = goal.x * tileSize + tileSize / 2, goalY = goal.y * tileSize + tileSize / 2;
  if (pathFinder->FindPath(unit, goalX, goalY) != expected) {
    state.SkipWithError("unexpected search result");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(pathFinder->FindPath(unit, goalX, goalY));
  state.counters["steps"] = unit->pathLength;
}

void OpenRoomCornerToCorner(benchmark::State& state) { Search(state, openRoom, {16, 11}, pathFollowing); }
void WindingRoomLongestPath(benchmark::State& state) { Search(state, windingRoom, {16, 11}, pathFollowing); }
// Column 17 lies past the room: every tile is searched before giving up.
void OpenRoomGoalPastTheEdge(benchmark::State& state) { Search(state, openRoom, {17, 11}, pathNone); }

}  // namespace

BENCHMARK(OpenRoomCornerToCorner)->Unit(benchmark::kMicrosecond);
BENCHMARK(WindingRoomLongestPath)->Unit(benchmark::kMicrosecond);
BENCHMARK(OpenRoomGoalPastTheEdge)->Unit(benchmark::kMicrosecond);

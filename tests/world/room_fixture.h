// A lit, empty room with the path finder over it, and wandering monsters
// placed on tile centres, for the walking tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "state/game_state.h"
#include "state/random.h"
#include "world/occupancy.h"
#include "world/pathfinder.h"
#include "world/unit_movement.h"

// The room drawn row by row: '#' is a wall, anything else floor.
inline void DrawRoom(const std::vector<std::string>& rows) {
  for (int y = 0; y < static_cast<int>(rows.size()); y++)
    for (int x = 0; x < static_cast<int>(rows[static_cast<size_t>(y)].size()); x++)
      grids.blockGrid[x][y] = rows[static_cast<size_t>(y)][static_cast<size_t>(x)] == '#' ? 1 : 0;
}

class RoomTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllState();
    StartClock(true);
    SeedRnd(7);
    pathSearch = PathSearchState{};
    CreatePathFinder();
    flow.currentMap = 40;
    flow.currentSub = 0;
    for (auto& column : grids.tileVisible)
      for (int& lit : column) lit = 1;
  }

  // A wandering monster standing at the centre of a tile, in the grid.
  std::shared_ptr<Tunit> Monster(int tx, int ty, int status = pathIdle) {
    auto unit = std::make_shared<Tunit>();
    unit->x = static_cast<float>(tx * tileSize + tileSize / 2);
    unit->y = static_cast<float>(ty * tileSize + tileSize / 2);
    unit->waypointX = static_cast<int>(unit->x);
    unit->waypointY = static_cast<int>(unit->y);
    unit->speed = 1;
    unit->moveMode = moveWander;
    unit->state = unitNormal;
    unit->facing = 1;
    unit->hurt = -1;
    unit->type = unitMelee;
    unit->kind = kindGoblin;
    unit->mapNumber = flow.currentMap;
    unit->mapSub = flow.currentSub;
    unit->pathStatus = status;
    unit->pathWaypoints.assign(4, 0);
    world.unitList.Add(unit);
    PlaceInOccupancy(unit, false);
    return unit;
  }

  // Gives a unit a path of tiles, as FindPath would write it, walking to
  // waypoint index.
  static void GivePath(Tunit& unit, const std::vector<Tile>& tiles, int index) {
    unit.pathLength = static_cast<int>(tiles.size()) - 1;
    for (int i = 0; i < static_cast<int>(tiles.size()); i++) SetWaypointTile(unit, i, tiles[static_cast<size_t>(i)]);
    unit.pathIndex = index;
    unit.pathStatus = pathFollowing;
    pathFinder->LoadWaypoint(unit);
  }

  static int Find(const std::shared_ptr<Tunit>& unit, Tile goal) {
    return pathFinder->FindPath(unit, goal.x * tileSize + tileSize / 2, goal.y * tileSize + tileSize / 2);
  }

  static std::vector<Tile> Path(const Tunit& unit) {
    std::vector<Tile> tiles;
    for (int i = 0; i <= unit.pathLength; i++) tiles.push_back(WaypointTile(unit, i));
    return tiles;
  }
};

inline std::ostream& operator<<(std::ostream& out, const Tile& tile) {
  return out << "(" << tile.x << ", " << tile.y << ")";
}

// The path finder the monsters walk by: an A* search with 8-way steps over
// the room's tiles, which writes the path into the unit as waypoints, and the
// reservations that keep two units from entering the same tile.
#pragma once

#include <memory>
#include <vector>

#include "state/game_state.h"
#include "state/unit.h"

// Values of Tunit::pathStatus.
enum PathStatus {
  pathIdle = 0,       // never planned, or arrived
  pathFollowing = 1,  // walking its waypoints
  pathNone = 2,       // the last plan found no path
  pathWaiting = 3,    // a moving unit holds the next tile
};

// The search's shared numbers. Every search takes a stamp 5 higher than the
// last, so the per-tile marks of older searches never need clearing.
struct PathSearchState {
  int searchStamp = 10;
  int altGoalX = 0, altGoalY = 0;  // the nearby goal ResolveGoal settled on
};
extern PathSearchState pathSearch;

// A stamp above this wraps back to 10 after the marks are cleared.
constexpr int searchStampLimit = 1000000;

struct Tile {
  int x = 0, y = 0;
  bool operator==(const Tile&) const = default;
};

// The tile a pixel position lies on.
Tile TileAt(float x, float y);

// Waypoint i of a unit's path as a tile. Each waypoint takes 4 bytes of
// pathWaypoints: column then row, 16-bit little-endian. A waypoint the
// buffer does not reach reads as tile (0, 0).
Tile WaypointTile(const Tunit& unit, int i);
// Writes waypoint i, growing the buffer when it is too short.
void SetWaypointTile(Tunit& unit, int i, Tile tile);

struct Tpathfinder {
  int tileSize = 0;
  int width = 0;   // columns
  int height = 0;  // rows
  int (*blockGrid)[gridRows] = nullptr;  // the room's grid, shared: doors change it in place
  // The open list: a min-heap of item ids from index 1 (children of u at 2u
  // and 2u + 1), with each item's tile and costs in parallel arrays.
  std::vector<int> openHeap;
  std::vector<int> listStamp;  // per tile: stamp = closed, stamp - 1 = open
  std::vector<int> openX, openY;
  std::vector<int> parentX, parentY;  // per tile
  std::vector<int> fCost;             // per item id
  std::vector<int> gCost;             // per tile
  std::vector<int> hCost;             // per item id

  // Allocates every array once; searches never allocate.
  static std::unique_ptr<Tpathfinder> Create(int tileSize, int width, int height, int (*blockGrid)[gridRows]);

  // A* from the unit's tile to the tile of the pixel goal. Returns
  // pathFollowing with the path written into the unit, or pathNone.
  int FindPath(const std::shared_ptr<Tunit>& unit, int goalPxX, int goalPxY);
  void LoadWaypoint(Tunit& unit) const;
  float WaypointX(const Tunit& unit, int i) const;  // pixel centre; 0 past the goal
  float WaypointY(const Tunit& unit, int i) const;
  // Moves on to the next waypoint once the current one is reached.
  void AdvancePath(const std::shared_ptr<Tunit>& unit);
  // Reserves the next waypoint's tile, or re-plans, or waits.
  void ReserveNextStep(const std::shared_ptr<Tunit>& unit);
  // Clears the unit's cells around its tile and, unless removeOnly, puts it
  // on its tile.
  static void PlaceInOccupancy(const std::shared_ptr<Tunit>& unit, bool removeOnly);
  std::shared_ptr<Tunit> FindBlocker(const Tunit& unit) const;
  bool IsAtWaypoint(const Tunit& unit) const;
  bool IsOnPathAhead(const Tunit& unit, const Tunit& other) const;
  // -1 no usable goal, 0 the goal as asked, 1 the goal moved to
  // (altGoalX, altGoalY).
  int ResolveGoal(const Tunit& unit, int goalTileX, int goalTileY);
  // 1 when the tile cannot be a goal for this unit.
  int IsTileTaken(const Tunit& unit, int tileX, int tileY) const;
  // Marks the tiles next to the unit that other units hold, for one search.
  void MarkCrowdedTiles(const Tunit& unit) const;

  // Index of tile (x, y) in the per-tile arrays.
  int Cell(int x, int y) const { return x * (height + 1) + y; }
};

extern std::unique_ptr<Tpathfinder> pathFinder;

// Makes the one path finder over the room's grid (48-pixel tiles, 17 x 12).
void CreatePathFinder();

#include "world/pathfinder.h"

#include <cmath>
#include <cstdlib>
#include <utility>

PathSearchState pathSearch;
std::unique_ptr<Tpathfinder> pathFinder;

void CreatePathFinder() {
  pathFinder = Tpathfinder::Create(tileSize, gridColumns, gridRows, grids.blockGrid);
}

Tile TileAt(float x, float y) {
  return {static_cast<int>(std::floor(x / tileSize)), static_cast<int>(std::floor(y / tileSize))};
}

std::unique_ptr<Tpathfinder> Tpathfinder::Create(int tileSize, int width, int height, int (*blockGrid)[gridRows]) {
  auto finder = std::make_unique<Tpathfinder>();
  finder->tileSize = tileSize;
  finder->width = width;
  finder->height = height;
  finder->blockGrid = blockGrid;
  // Per-tile grids have one spare column and row: a goal just past the edge
  // is looked up, never searched.
  const size_t items = static_cast<size_t>(width * height + 2);
  const size_t tiles = static_cast<size_t>((width + 1) * (height + 1));
  finder->openHeap.assign(items, 0);
  finder->openX.assign(items, 0);
  finder->openY.assign(items, 0);
  finder->fCost.assign(items, 0);
  finder->hCost.assign(items, 0);
  finder->listStamp.assign(tiles, 0);
  finder->parentX.assign(tiles, 0);
  finder->parentY.assign(tiles, 0);
  finder->gCost.assign(tiles, 0);
  pathSearch.searchStamp = 10;
  return finder;
}

// The search's steps live in this file only, so the compiler can fold them
// into the search loop: a worst-case search stays well inside its budget.
namespace {

// One search's running numbers.
struct Search {
  Tile goal;
  int closed = 0, open = 0, crowd = 0;  // this search's stamps
  int count = 0;                        // items on the heap
  int lastId = 0;                       // the last item id handed out
};

// Ties move the parent down: of equal children the right one wins.
void SiftDown(Tpathfinder& f, int count) {
  int v = 1;
  for (;;) {
    const int u = v;
    if (2 * u + 1 <= count) {
      if (f.fCost[f.openHeap[u]] >= f.fCost[f.openHeap[2 * u]]) v = 2 * u;
      if (f.fCost[f.openHeap[v]] >= f.fCost[f.openHeap[2 * u + 1]]) v = 2 * u + 1;
    } else if (2 * u <= count) {
      if (f.fCost[f.openHeap[u]] >= f.fCost[f.openHeap[2 * u]]) v = 2 * u;
    }
    if (u == v) return;
    std::swap(f.openHeap[u], f.openHeap[v]);
  }
}

// A new item rises past equal costs; an improved one only past higher ones.
void SiftUp(Tpathfinder& f, int position, bool tiesMoveUp) {
  while (position != 1) {
    const int mine = f.fCost[f.openHeap[position]];
    const int parents = f.fCost[f.openHeap[position / 2]];
    if (tiesMoveUp ? mine > parents : mine >= parents) return;
    std::swap(f.openHeap[position], f.openHeap[position / 2]);
    position /= 2;
  }
}

// A diagonal step may not brush a wall: both tiles it passes between must be
// free of walls. Units standing there do not stop it.
bool CutsCorner(const Tpathfinder& f, Tile from, int a, int b) {
  if (a == from.x || b == from.y) return false;
  return f.blockGrid[a][from.y] == 1 || f.blockGrid[from.x][b] == 1;
}

bool CanStep(const Tpathfinder& f, const Search& search, Tile from, int a, int b) {
  if (a == -1 || b == -1 || a == f.width || b == f.height) return false;
  if (f.listStamp[f.Cell(a, b)] == search.closed) return false;  // also the tile stepped from
  if (f.blockGrid[a][b] != 0) return false;
  if (grids.crowdMarks[a][b] == search.crowd) return false;
  // A standing unit blocks its tile; a walking one will have moved on.
  const auto& holder = grids.unitGrid[a][b];
  if (holder && holder->pathStatus == pathIdle) return false;
  return !CutsCorner(f, from, a, b);
}

void AddToOpen(Tpathfinder& f, Search& search, Tile from, int a, int b, int step) {
  const int id = ++search.lastId;
  const int position = search.count + 1;
  f.openHeap[position] = id;
  f.openX[id] = a;
  f.openY[id] = b;
  f.gCost[f.Cell(a, b)] = f.gCost[f.Cell(from.x, from.y)] + step;
  f.hCost[id] = 10 * (std::abs(a - search.goal.x) + std::abs(b - search.goal.y));
  f.fCost[id] = f.gCost[f.Cell(a, b)] + f.hCost[id];
  f.parentX[f.Cell(a, b)] = from.x;
  f.parentY[f.Cell(a, b)] = from.y;
  SiftUp(f, position, true);
  search.count++;
  f.listStamp[f.Cell(a, b)] = search.open;
}

void ImproveOpen(Tpathfinder& f, const Search& search, Tile from, int a, int b, int step) {
  const int g = f.gCost[f.Cell(from.x, from.y)] + step;
  if (g >= f.gCost[f.Cell(a, b)]) return;
  f.parentX[f.Cell(a, b)] = from.x;
  f.parentY[f.Cell(a, b)] = from.y;
  f.gCost[f.Cell(a, b)] = g;
  for (int position = 1; position <= search.count; position++) {
    const int id = f.openHeap[position];
    if (f.openX[id] != a || f.openY[id] != b) continue;
    f.fCost[id] = f.gCost[f.Cell(a, b)] + f.hCost[id];
    SiftUp(f, position, false);
    return;
  }
}

Tile TakeCheapest(Tpathfinder& f, Search& search) {
  const int item = f.openHeap[1];
  const Tile tile{f.openX[item], f.openY[item]};
  f.listStamp[f.Cell(tile.x, tile.y)] = search.closed;
  f.openHeap[1] = f.openHeap[search.count];
  search.count--;
  SiftDown(f, search.count);
  return tile;
}

void VisitNeighbour(Tpathfinder& f, Search& search, Tile from, int a, int b) {
  if (!CanStep(f, search, from, a, b)) return;
  const int step = (a != from.x && b != from.y) ? 14 : 10;
  if (f.listStamp[f.Cell(a, b)] != search.open)
    AddToOpen(f, search, from, a, b, step);
  else
    ImproveOpen(f, search, from, a, b, step);
}

// Old marks could equal the new stamps once the count starts again, so the
// open and closed marks and the crowd marks are all cleared.
void WrapStamps(Tpathfinder& f) {
  pathSearch.searchStamp = 10;
  for (int x = 0; x < f.width; x++)
    for (int y = 0; y < f.height; y++) f.listStamp[f.Cell(x, y)] = 0;
  for (auto& column : grids.crowdMarks)
    for (int& mark : column) mark = 0;
}

void WritePath(const Tpathfinder& f, Tunit& unit, Tile start, Tile goal) {
  int length = 0;
  for (Tile at = goal; !(at == start); at = {f.parentX[f.Cell(at.x, at.y)], f.parentY[f.Cell(at.x, at.y)]}) length++;
  unit.pathLength = length;
  unit.pathWaypoints.resize(static_cast<size_t>(length + 1) * 4);
  Tile at = goal;
  for (int i = length; i >= 1; i--) {
    SetWaypointTile(unit, i, at);
    at = {f.parentX[f.Cell(at.x, at.y)], f.parentY[f.Cell(at.x, at.y)]};
  }
  SetWaypointTile(unit, 0, start);
}

// Takes a fresh stamp and puts the start tile on an empty open list.
Search BeginSearch(Tpathfinder& f, Tunit& unit, Tile start, Tile goal) {
  if (pathSearch.searchStamp > searchStampLimit) WrapStamps(f);
  pathSearch.searchStamp += 5;
  Search search;
  search.goal = goal;
  search.closed = pathSearch.searchStamp;
  search.open = pathSearch.searchStamp - 1;
  search.crowd = pathSearch.searchStamp - 2;
  unit.pathLength = 0;
  unit.pathIndex = 0;
  f.gCost[f.Cell(start.x, start.y)] = 0;
  f.MarkCrowdedTiles(unit);
  // The start is item 1; the first tile added reuses id 1 once the start
  // has been taken off the heap.
  search.count = 1;
  f.openHeap[1] = 1;
  f.openX[1] = start.x;
  f.openY[1] = start.y;
  search.lastId = 0;
  return search;
}

}  // namespace

int Tpathfinder::FindPath(const std::shared_ptr<Tunit>& unitRef, int goalPxX, int goalPxY) {
  Tunit& unit = *unitRef;
  const Tile start = TileAt(unit.x, unit.y);
  // A unit off the room has no tile to search from.
  if (start.x < 0 || start.y < 0 || start.x >= width || start.y >= height) return pathNone;
  Tile goal{goalPxX / tileSize, goalPxY / tileSize};
  const int resolved = ResolveGoal(unit, goal.x, goal.y);
  if (resolved == -1) return pathNone;
  if (resolved == 1) goal = {pathSearch.altGoalX, pathSearch.altGoalY};
  if (start == goal) {
    unit.pathLength = 0;
    unit.pathIndex = 0;
    SetWaypointTile(unit, 0, start);
    return pathFollowing;
  }
  Search search = BeginSearch(*this, unit, start, goal);
  for (;;) {
    if (search.count == 0) return pathNone;
    const Tile from = TakeCheapest(*this, search);
    for (int b = from.y - 1; b <= from.y + 1; b++)
      for (int a = from.x - 1; a <= from.x + 1; a++) VisitNeighbour(*this, search, from, a, b);
    // The search ends as soon as the goal is on the open list.
    if (listStamp[Cell(goal.x, goal.y)] == search.open) {
      WritePath(*this, unit, start, goal);
      return pathFollowing;
    }
  }
}

void Tpathfinder::MarkCrowdedTiles(const Tunit& unit) const {
  const Tile centre = TileAt(unit.x, unit.y);
  for (int x = centre.x - 1; x <= centre.x + 1; x++)
    for (int y = centre.y - 1; y <= centre.y + 1; y++) {
      if (x < 0 || y < 0 || x >= width || y >= height) continue;
      const auto& holder = grids.unitGrid[x][y];
      if (holder && holder.get() != &unit) grids.crowdMarks[x][y] = pathSearch.searchStamp - 2;
    }
}

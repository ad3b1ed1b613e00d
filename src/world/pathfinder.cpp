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
  if (pathSearch.searchStamp > searchStampLimit) WrapStamps();
  pathSearch.searchStamp += 5;
  Search search;
  search.goal = goal;
  search.closed = pathSearch.searchStamp;
  search.open = pathSearch.searchStamp - 1;
  search.crowd = pathSearch.searchStamp - 2;
  unit.pathLength = 0;
  unit.pathIndex = 0;
  gCost[Cell(start.x, start.y)] = 0;
  MarkCrowdedTiles(unit);
  // The start is item 1; the first tile added reuses id 1 once the start
  // has been taken off the heap.
  search.count = 1;
  openHeap[1] = 1;
  openX[1] = start.x;
  openY[1] = start.y;
  search.lastId = 0;
  for (;;) {
    if (search.count == 0) return pathNone;
    const Tile from = TakeCheapest(search);
    for (int b = from.y - 1; b <= from.y + 1; b++)
      for (int a = from.x - 1; a <= from.x + 1; a++) VisitNeighbour(search, from, a, b);
    // The search ends as soon as the goal is on the open list.
    if (listStamp[Cell(goal.x, goal.y)] == search.open) {
      WritePath(unit, start, goal);
      return pathFollowing;
    }
  }
}

Tile Tpathfinder::TakeCheapest(Search& search) {
  const int item = openHeap[1];
  const Tile tile{openX[item], openY[item]};
  listStamp[Cell(tile.x, tile.y)] = search.closed;
  openHeap[1] = openHeap[search.count];
  search.count--;
  SiftDown(search.count);
  return tile;
}

void Tpathfinder::VisitNeighbour(Search& search, Tile from, int a, int b) {
  if (!CanStep(search, from, a, b)) return;
  const int step = (a != from.x && b != from.y) ? 14 : 10;
  if (listStamp[Cell(a, b)] != search.open)
    AddToOpen(search, from, a, b, step);
  else
    ImproveOpen(search, from, a, b, step);
}

bool Tpathfinder::CanStep(const Search& search, Tile from, int a, int b) const {
  if (a == -1 || b == -1 || a == width || b == height) return false;
  if (listStamp[Cell(a, b)] == search.closed) return false;  // also the tile stepped from
  if (blockGrid[a][b] != 0) return false;
  if (grids.crowdMarks[a][b] == search.crowd) return false;
  // A standing unit blocks its tile; a walking one will have moved on.
  const auto& holder = grids.unitGrid[a][b];
  if (holder && holder->pathStatus == pathIdle) return false;
  return !CutsCorner(from, a, b);
}

// A diagonal step may not brush a wall: both tiles it passes between must be
// free of walls. Units standing there do not stop it.
bool Tpathfinder::CutsCorner(Tile from, int a, int b) const {
  if (a == from.x || b == from.y) return false;
  return blockGrid[a][from.y] == 1 || blockGrid[from.x][b] == 1;
}

void Tpathfinder::AddToOpen(Search& search, Tile from, int a, int b, int step) {
  const int id = ++search.lastId;
  const int position = search.count + 1;
  openHeap[position] = id;
  openX[id] = a;
  openY[id] = b;
  gCost[Cell(a, b)] = gCost[Cell(from.x, from.y)] + step;
  hCost[id] = 10 * (std::abs(a - search.goal.x) + std::abs(b - search.goal.y));
  fCost[id] = gCost[Cell(a, b)] + hCost[id];
  parentX[Cell(a, b)] = from.x;
  parentY[Cell(a, b)] = from.y;
  SiftUp(position, true);
  search.count++;
  listStamp[Cell(a, b)] = search.open;
}

void Tpathfinder::ImproveOpen(const Search& search, Tile from, int a, int b, int step) {
  const int g = gCost[Cell(from.x, from.y)] + step;
  if (g >= gCost[Cell(a, b)]) return;
  parentX[Cell(a, b)] = from.x;
  parentY[Cell(a, b)] = from.y;
  gCost[Cell(a, b)] = g;
  for (int position = 1; position <= search.count; position++) {
    const int id = openHeap[position];
    if (openX[id] != a || openY[id] != b) continue;
    fCost[id] = gCost[Cell(a, b)] + hCost[id];
    SiftUp(position, false);
    return;
  }
}

// Ties move the parent down: of equal children the right one wins.
void Tpathfinder::SiftDown(int count) {
  int v = 1;
  for (;;) {
    const int u = v;
    if (2 * u + 1 <= count) {
      if (fCost[openHeap[u]] >= fCost[openHeap[2 * u]]) v = 2 * u;
      if (fCost[openHeap[v]] >= fCost[openHeap[2 * u + 1]]) v = 2 * u + 1;
    } else if (2 * u <= count) {
      if (fCost[openHeap[u]] >= fCost[openHeap[2 * u]]) v = 2 * u;
    }
    if (u == v) return;
    std::swap(openHeap[u], openHeap[v]);
  }
}

// A new item rises past equal costs; an improved one only past higher ones.
void Tpathfinder::SiftUp(int position, bool tiesMoveUp) {
  while (position != 1) {
    const int mine = fCost[openHeap[position]];
    const int parents = fCost[openHeap[position / 2]];
    if (tiesMoveUp ? mine > parents : mine >= parents) return;
    std::swap(openHeap[position], openHeap[position / 2]);
    position /= 2;
  }
}

// Old marks could equal the new stamps once the count starts again, so the
// open and closed marks and the crowd marks are all cleared.
void Tpathfinder::WrapStamps() {
  pathSearch.searchStamp = 10;
  for (int x = 0; x < width; x++)
    for (int y = 0; y < height; y++) listStamp[Cell(x, y)] = 0;
  for (auto& column : grids.crowdMarks)
    for (int& mark : column) mark = 0;
}

void Tpathfinder::WritePath(Tunit& unit, Tile start, Tile goal) const {
  int length = 0;
  for (Tile at = goal; !(at == start); at = {parentX[Cell(at.x, at.y)], parentY[Cell(at.x, at.y)]}) length++;
  unit.pathLength = length;
  unit.pathWaypoints.resize(static_cast<size_t>(length + 1) * 4);
  Tile at = goal;
  for (int i = length; i >= 1; i--) {
    SetWaypointTile(unit, i, at);
    at = {parentX[Cell(at.x, at.y)], parentY[Cell(at.x, at.y)]};
  }
  SetWaypointTile(unit, 0, start);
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

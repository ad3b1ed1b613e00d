#include "world/occupancy.h"

#include "state/game_state.h"
#include "state/current_location.h"
#include "world/pathfinder.h"

bool InPlayArea(const Tile& tile) {
  return tile.x >= 0 && tile.y >= 0 && tile.x < gridColumns && tile.y < gridRows;
}

void PlaceInOccupancy(const std::shared_ptr<Tunit>& unit, bool removeOnly) {
  const Tile here = TileAt(unit->x, unit->y);
  // A unit only ever holds its own tile and the one next to it it steps to.
  for (int x = here.x - 1; x <= here.x + 1; x++)
    for (int y = here.y - 1; y <= here.y + 1; y++) {
      if (!InPlayArea({x, y})) continue;
      auto& cell = grids.unitGrid[x][y];
      if (cell == unit) cell.reset();
    }
  if (!removeOnly && InPlayArea(here)) grids.unitGrid[here.x][here.y] = unit;
}

void Tpathfinder::PlaceInOccupancy(const std::shared_ptr<Tunit>& unit, bool removeOnly) {
  ::PlaceInOccupancy(unit, removeOnly);
}


// A unit left behind in mid-step still owns the tile it was entering.
static void KeepReservation(const std::shared_ptr<Tunit>& unit) {
  if (unit->pathStatus != pathFollowing) return;
  const Tile entering = TileAt(static_cast<float>(unit->waypointX), static_cast<float>(unit->waypointY));
  if (InPlayArea(entering) && !grids.unitGrid[entering.x][entering.y]) grids.unitGrid[entering.x][entering.y] = unit;
}

void ResetOccupancy() {
  for (auto& column : grids.unitGrid)
    for (auto& cell : column) cell.reset();
  world.unitList.Walk([](const std::shared_ptr<Tunit>& unit) {
    if (unit == progress.player || !OfCurrentLocation(*unit)) return;
    PlaceInOccupancy(unit, false);
    KeepReservation(unit);
  });
}

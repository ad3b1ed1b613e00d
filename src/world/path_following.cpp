// Walking a found path: waypoints, reaching them, and reserving the tile of
// the next one before stepping onto it.
#include "world/pathfinder.h"

#include "world/occupancy.h"

constexpr size_t waypointBytes = 4;

Tile WaypointTile(const Tunit& unit, int i) {
  const size_t at = static_cast<size_t>(i) * waypointBytes;
  if (i < 0 || at + waypointBytes > unit.pathWaypoints.size()) return {};
  const auto& bytes = unit.pathWaypoints;
  return {bytes[at] | (bytes[at + 1] << 8), bytes[at + 2] | (bytes[at + 3] << 8)};
}

void SetWaypointTile(Tunit& unit, int i, Tile tile) {
  const size_t at = static_cast<size_t>(i) * waypointBytes;
  if (unit.pathWaypoints.size() < at + waypointBytes) unit.pathWaypoints.resize(at + waypointBytes);
  auto& bytes = unit.pathWaypoints;
  bytes[at] = static_cast<unsigned char>(tile.x & 0xff);
  bytes[at + 1] = static_cast<unsigned char>((tile.x >> 8) & 0xff);
  bytes[at + 2] = static_cast<unsigned char>(tile.y & 0xff);
  bytes[at + 3] = static_cast<unsigned char>((tile.y >> 8) & 0xff);
}

float Tpathfinder::WaypointX(const Tunit& unit, int i) const {
  if (i > unit.pathLength) return 0;
  return static_cast<float>(WaypointTile(unit, i).x * tileSize + tileSize / 2);
}

float Tpathfinder::WaypointY(const Tunit& unit, int i) const {
  if (i > unit.pathLength) return 0;
  return static_cast<float>(WaypointTile(unit, i).y * tileSize + tileSize / 2);
}

void Tpathfinder::LoadWaypoint(Tunit& unit) const {
  unit.waypointX = static_cast<int>(WaypointX(unit, unit.pathIndex));
  unit.waypointY = static_cast<int>(WaypointY(unit, unit.pathIndex));
}

static bool StandsOnWaypoint(const Tunit& unit) {
  return unit.x == static_cast<float>(unit.waypointX) && unit.y == static_cast<float>(unit.waypointY);
}

bool Tpathfinder::IsAtWaypoint(const Tunit& unit) const {
  return unit.pathStatus != pathFollowing || StandsOnWaypoint(unit);
}

// A fresh path (index 0) starts on the unit's own tile, so it moves on at once.
void Tpathfinder::AdvancePath(const std::shared_ptr<Tunit>& unit) {
  if (!StandsOnWaypoint(*unit) && unit->pathIndex != 0) return;
  if (unit->pathIndex == unit->pathLength) {
    unit->pathStatus = pathIdle;
    PlaceInOccupancy(unit, false);
    return;
  }
  unit->pathIndex++;
  ReserveNextStep(unit);
  LoadWaypoint(*unit);
}

void Tpathfinder::ReserveNextStep(const std::shared_ptr<Tunit>& unit) {
  PlaceInOccupancy(unit, false);
  const std::shared_ptr<Tunit> blocker = FindBlocker(*unit);
  unit->blocker = blocker;
  if (!blocker) {
    const Tile next = WaypointTile(*unit, unit->pathIndex);
    grids.unitGrid[next.x][next.y] = unit;
    return;
  }
  // Around a unit that stands, or one coming the other way; behind one that
  // walks the same way, wait for it to pass.
  if (blocker->pathStatus != pathFollowing || IsOnPathAhead(*unit, *blocker))
    unit->pathStatus = FindPath(unit, unit->goalX, unit->goalY);
  else
    unit->pathStatus = pathWaiting;
}

std::shared_ptr<Tunit> Tpathfinder::FindBlocker(const Tunit& unit) const {
  const Tile next = WaypointTile(unit, unit.pathIndex);
  if (grids.unitGrid[next.x][next.y]) return grids.unitGrid[next.x][next.y];
  // A diagonal step squeezes between two tiles: one unit holding both
  // (crossing them) is in the way.
  const Tile here = TileAt(unit.x, unit.y);
  if (here.x == next.x || here.y == next.y) return nullptr;
  if (!InPlayArea(here)) return nullptr;
  const auto& across = grids.unitGrid[here.x][next.y];
  if (across && across == grids.unitGrid[next.x][here.y]) return across;
  return nullptr;
}

bool Tpathfinder::IsOnPathAhead(const Tunit& unit, const Tunit& other) const {
  const Tile here = TileAt(unit.x, unit.y);
  for (int i = other.pathIndex; i <= other.pathIndex + 2 && i <= other.pathLength; i++)
    if (WaypointTile(other, i) == here) return true;
  return false;
}

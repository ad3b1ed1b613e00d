#include "world/unit_movement.h"

#include <cmath>

#include "state/game_state.h"
#include "state/random.h"
#include "world/occupancy.h"
#include "world/pathfinder.h"

// Random goals cover the whole room, in pixels.
constexpr int roomPixelsWide = gridColumns * tileSize, roomPixelsHigh = gridRows * tileSize;

static bool IsOnLitTile(const Tunit& unit) {
  const Tile tile = TileAt(unit.x, unit.y);
  return InPlayArea(tile) && grids.tileVisible[tile.x][tile.y] == 1;
}

void UpdateUnitPaths() {
  if (!pathFinder) return;
  world.unitList.Walk([](const std::shared_ptr<Tunit>& unit) {
    if (unit->mapNumber != flow.currentMap || unit->mapSub != flow.currentSub) return;
    if (!IsOnLitTile(*unit)) return;
    PlanUnitPath(unit);
    if (unit->pathStatus == pathFollowing) StepUnit(unit);
  });
}

// The sprite starts the walk cycle of the new direction.
static void TurnToward(Tunit& unit, int goalX) {
  if (unit.state != unitNormal) return;
  if (static_cast<float>(goalX) >= unit.x) {
    if (unit.facing == 1) unit.animFrame = 1;
    unit.facing = 2;
  } else {
    if (unit.facing == 2) unit.animFrame = 0;
    unit.facing = 1;
  }
}

static void KeepWaiting(const std::shared_ptr<Tunit>& unit) {
  const std::shared_ptr<Tunit> blocker = pathFinder->FindBlocker(*unit);
  if (!blocker) {
    unit->pathStatus = pathFollowing;
    pathFinder->ReserveNextStep(unit);
  } else if (blocker->pathStatus != pathFollowing) {
    unit->blocker = blocker;
    unit->pathStatus = pathFinder->FindPath(unit, unit->goalX, unit->goalY);
  }
}

static void WanderSomewhere(const std::shared_ptr<Tunit>& unit) {
  unit->goalX = Rand(0, roomPixelsWide - 1);
  unit->goalY = Rand(0, roomPixelsHigh - 1);
  TurnToward(*unit, unit->goalX);
  unit->pathStatus = pathFinder->FindPath(unit, unit->goalX, unit->goalY);
}

void PlanUnitPath(const std::shared_ptr<Tunit>& unit) {
  // A unit that cannot move plans nothing: Vashek until his speech is over,
  // the witch until she is provoked. Planning would reserve a tile it never
  // enters and hold up every unit behind it.
  if (unit->speed == 0) return;
  if (unit->pathStatus == pathWaiting) KeepWaiting(unit);
  if (unit->moveMode == moveWander && (unit->pathStatus == pathIdle || unit->pathStatus == pathNone))
    WanderSomewhere(unit);
}

void StepUnit(const std::shared_ptr<Tunit>& unit) {
  if (unit->hurt == 1) return;
  pathFinder->AdvancePath(unit);
  if (unit->pathStatus != pathWaiting && unit->pathStatus != pathNone) MoveTowardWaypoint(*unit);
}

// Each axis lands exactly on the waypoint when the step would pass it, so
// reaching it can be tested by equality.
static float StepAxis(float position, float delta, int target) {
  const float goal = static_cast<float>(target);
  return std::fabs(delta) <= std::fabs(position - goal) ? position + delta : goal;
}

void MoveTowardWaypoint(Tunit& unit) {
  const float angle = std::atan2(static_cast<float>(unit.waypointY) - unit.y, static_cast<float>(unit.waypointX) - unit.x);
  unit.x = StepAxis(unit.x, std::cos(angle) * unit.speed, unit.waypointX);
  unit.y = StepAxis(unit.y, std::sin(angle) * unit.speed, unit.waypointY);
  unit.tileCentreX = static_cast<float>(unit.waypointX);
  unit.tileCentreY = static_cast<float>(unit.waypointY);
}

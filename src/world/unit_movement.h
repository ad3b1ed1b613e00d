// The monsters' walking, once per frame of the play screen: wandering units
// pick random goals, plan paths to them and step along them.
#pragma once

#include <memory>

#include "state/unit.h"

// Values of Tunit::moveMode.
enum MoveMode { moveStill = 0, movePlayer = 1, moveWander = 3 };

// Plans and steps every unit of the current location that stands on a lit
// tile; units in the dark do not move.
void UpdateUnitPaths();
// A new plan when the unit is idle, has no path, or waits for a blocker.
void PlanUnitPath(const std::shared_ptr<Tunit>& unit);
// One frame of walking along the path, unless the unit is flinching.
void StepUnit(const std::shared_ptr<Tunit>& unit);
// Moves the unit speed pixels toward its waypoint, landing on it exactly.
void MoveTowardWaypoint(Tunit& unit);

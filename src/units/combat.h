// One unit's life in a frame: its animation, the pointer over it, the
// hero's blows, its death, and its own attacks.
#pragma once

#include <memory>

#include "units/unit.h"

// Returns false when the unit was removed (it died).
bool UpdateUnit(const std::shared_ptr<Tunit>& unit);
// The energy of the monster under the pointer.
void DrawUnitEnergyBar(const Tunit& unit);
void PlayerDeath();

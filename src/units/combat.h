// One unit's life in a frame: its animation, the pointer over it, the
// hero's blows, its death, and its own attacks.
#pragma once

#include <memory>

#include "state/unit.h"

// Returns false when the unit was removed (it died).
bool UpdateUnit(const std::shared_ptr<Tunit>& unit);
// The energy of the monster under the pointer.
void DrawUnitEnergyBar(const Tunit& unit);
void PlayerDeath();
// A monster's blow or shot against the hero's armour and defence: the damage,
// 0 for a miss.
int MonsterBlowDamage(int attack);
// The hero takes damage: his cry, blood over the view at the splash point,
// the shake, and death when his energy runs out.
void WoundPlayer(int damage, float splashX, float splashY);
// Only Vashek's own necklace and ring, both worn, let a blade reach him.
bool WearsVashekBane();

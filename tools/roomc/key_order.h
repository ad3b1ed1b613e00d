// The castle can be played in its intended order: every key, gem and lever
// a door waits for can be had before that door, without passing it.
#pragma once

#include "diagnostics.h"
#include "world.h"

void CheckKeyOrder(const World& world, Problems& problems);

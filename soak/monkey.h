// The soak's player: random clicks, drags and keys, one small action a
// frame, aimed now at any point of the screen, now at what the screen offers
// (a menu button, a save slot, a unit of the room).
#pragma once

#include <cstdint>

void StartMonkey(uint32_t seed);
// Feeds the next action; call once a frame.
void MonkeyStep();

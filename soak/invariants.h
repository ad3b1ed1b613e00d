// What must hold on every frame of every screen, whatever the player does.
#pragma once

#include <string>

// The first rule the game breaks now, or empty when all hold.
std::string BrokenInvariant();

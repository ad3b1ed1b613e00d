// The game's icon for the desktop's application menu: Vashek's tower under a
// blood moon, a bat crossing it, and the swordsman's blade before it.
#pragma once

#include <string>

#include "canvas.h"

// The sizes the desktop asks for (hicolor NxN folders).
constexpr int iconSizes[] = {32, 48, 64, 128, 256};

// The icon at size x size pixels, drawn afresh at that size (not scaled
// from another), magenta where the desktop shows through.
Canvas DrawGameIcon(int size);
// Writes every size as OUT_DIR/NxN/apps/NAME.png.
bool WriteGameIcons(const std::string& outDir, const std::string& name, std::string& error);

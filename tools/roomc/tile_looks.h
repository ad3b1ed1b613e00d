// The looks a tile's background can have, and which of them block walking.
#pragma once

#include <string>

// Walkable looks: floor (the area's own floor), planks, carpet, grass, firepit,
// earth, path, stairs-up, stairs-down, bones, web, dais. Blocking looks: wall,
// doorway, water, lava, tree, rock, grave, tent, table, void, and the
// furniture: tapestry, timber, bookshelf, pantry, altar, pew, tomb, throne, bonepile.
bool IsLook(const std::string& look);
bool LookBlocks(const std::string& look);
// The look a built-in layout character stands for, or "" when the
// character is not built in (then the legend must define it).
std::string BuiltInLook(char c);

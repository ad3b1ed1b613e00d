// The game's named colours, read from content/art/palette.txt: recipes ask
// for "stone.mid", never for three numbers, so each area keeps its family.
#pragma once

#include <string>

#include "canvas.h"

bool LoadPalette(const std::string& contentDir, std::string& error);
// The colour of a name; a name the palette lacks stops the generator, so a
// typo in a recipe cannot pass unnoticed.
Rgb Pal(const std::string& name);

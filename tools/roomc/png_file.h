// Writes a picture as PNG whatever its file name ends with: the game's maps
// are PNG files named .dat and .map.
#pragma once

#include <string>

#include "canvas.h"

bool SavePng(const Canvas& canvas, const std::string& path, std::string& error);

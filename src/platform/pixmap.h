// Pixel maps: an image file read as plain pixels, whatever its extension says.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct PixelMap {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;  // 0xRRGGBB, row by row
};

bool LoadPixelMap(const std::string& path, PixelMap& map, std::string& error);
// Outside the picture reads as black.
void ReadPixel(const PixelMap& map, int x, int y, int& r, int& g, int& b);

// TrueType fonts at a pixel size.
#pragma once

#include <string>

struct _TTF_Font;

struct Font {
  _TTF_Font* face = nullptr;
  int size = 0;
  bool bold = false, smooth = true;
};

Font* LoadFont(const std::string& path, int size, bool bold, bool smooth, std::string& error);
void FreeFont(Font* font);

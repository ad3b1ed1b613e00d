// TrueType fonts at a pixel size.
#pragma once

#include <memory>
#include <string>

struct _TTF_Font;

struct Font {
  _TTF_Font* face = nullptr;
  std::shared_ptr<const std::string> bytes;  // the file, which the face reads from
  int size = 0;
  bool bold = false, smooth = true;
};

// A plain file of at most 16 MB whose letters measure and draw; otherwise
// null with a message naming the file.
Font* LoadFont(const std::string& path, int size, bool bold, bool smooth, std::string& error);
void FreeFont(Font* font);

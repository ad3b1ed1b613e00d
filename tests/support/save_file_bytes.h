// Slot files made by hand for the tests, stored as the game stores them:
// every line encoded, CR LF at the ends, and the counted end line last.
#pragma once

#include <string>
#include <vector>

#include "items/line_encoding.h"
#include "persistence/save_sections.h"

// Lines given in UTF-8, stored in Latin-1 as the game writes them.
inline std::string SaveFileOf(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += EncodeLine(Utf8ToLatin1(line), lineShift) + "\r\n";
  return bytes + EncodeLine(EndLine(lines.size()), lineShift) + "\r\n";
}

// Slot files made by hand for the tests, stored as the game stores them:
// every line encoded, CR LF at the ends, and the end line last.
#pragma once

#include <string>
#include <vector>

#include "items/line_encoding.h"
#include "persistence/save_game.h"
#include "persistence/save_sections.h"

// Lines given in UTF-8, stored in Latin-1 as the game writes them today:
// the end line counts them and holds their check sum.
inline std::string SaveFileOf(const std::vector<std::string>& lines) { return SaveFileOfLines(lines); }

// As games were saved before the check sum: the end line counts the lines only.
inline std::string OldSaveFileOf(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += EncodeLine(Utf8ToLatin1(line), lineShift) + "\r\n";
  return bytes + EncodeLine(endLineMark + std::to_string(lines.size()), lineShift) + "\r\n";
}

// A whole PLAYER line of a hero of that level and experience.
inline std::string HeroLine(int level, int xp) {
  return "1|" + std::to_string(level) + "|" + std::to_string(xp) + "|60|55|9|8|12|0|0|0|0|0|0";
}

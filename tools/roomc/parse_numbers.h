// Numbers and locations as the room sources and the world table write them.
#pragma once

#include <string>

#include "room.h"

// A whole decimal number, nothing after it.
inline bool ParseInt(const std::string& text, int& value) {
  try {
    size_t used = 0;
    value = std::stoi(text, &used);
    return used == text.size();
  } catch (...) {
    return false;
  }
}

// "4" or "31.2": a map and sub-location up to highestSub.
inline bool ParseLocation(const std::string& text, Location& loc, int highestSub) {
  const size_t dot = text.find('.');
  if (dot == std::string::npos) return ParseInt(text, loc.map) && (loc.sub = 0, loc.map >= 0);
  return ParseInt(text.substr(0, dot), loc.map) && ParseInt(text.substr(dot + 1), loc.sub) &&
         loc.map >= 0 && loc.sub >= 0 && loc.sub <= highestSub;
}

#include "floor_rooms.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::vector<std::string> Split(const std::string& text, char sep) {
  std::vector<std::string> parts;
  std::istringstream in(text);
  for (std::string part; std::getline(in, part, sep);) parts.push_back(part);
  return parts;
}

// Columns: map, sub, floor, area, state, cell, exits, name. Only sub 0 has a
// cell of its own; the room compiler has already checked the rest.
bool ParseRoom(const std::vector<std::string>& f, FloorRoom& room) {
  if (f.size() != 8 || f[1] != "0" || f[5] == "-") return false;
  const auto cell = Split(f[5], ',');
  if (cell.size() != 2) return false;
  try {
    room.map = std::stoi(f[0]);
    room.floor = std::stoi(f[2]);
    room.column = std::stoi(cell[0]);
    room.row = std::stoi(cell[1]);
  } catch (...) {
    return false;
  }
  room.area = f[3];
  room.name = f[7];
  return true;
}

}  // namespace

bool ReadFloorRooms(const std::string& worldTable, const std::string& mapsDir, std::vector<FloorRoom>& rooms,
                    std::string& error) {
  std::ifstream in(worldTable);
  if (!in) return error = "cannot read " + worldTable, false;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    FloorRoom room;
    // A "later" room has no map yet: there is nothing to show.
    if (ParseRoom(Split(line, '\t'), room) &&
        std::filesystem::exists(mapsDir + "/map_" + std::to_string(room.map) + ".dat"))
      rooms.push_back(room);
  }
  return true;
}

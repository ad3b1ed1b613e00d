// The rooms a floor picture shows: the locations of the design table that
// have a mini-map cell and whose map the room compiler has written.
#pragma once

#include <string>
#include <vector>

struct FloorRoom {
  int map = 0, floor = 0;
  int column = 0, row = 0;  // mini-map cell
  std::string area;  // art family
  std::string name;
};

// Reads content/world/world.tsv; false with a message when it cannot.
bool ReadFloorRooms(const std::string& worldTable, const std::string& mapsDir, std::vector<FloorRoom>& rooms,
                    std::string& error);

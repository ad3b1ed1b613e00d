// A room as its source describes it: the 17 x 12 tiles with their look, the
// doors and exits, and what stands on the tiles. The compiler turns it into
// the layer image and the background picture.
#pragma once

#include <string>
#include <vector>

constexpr int kRoomColumns = 17;
constexpr int kRoomRows = 12;

struct Location {
  int map = 0, sub = 0;
  bool operator==(const Location&) const = default;
  auto operator<=>(const Location&) const = default;
};

std::string LocationName(Location loc);  // "map 31 sub 2" or "map 4"
std::string RoomFileName(Location loc);  // "map_31_2.txt" or "map_4.txt"

struct Tile {
  std::string look;   // the painted ground or wall, see tile_looks.cpp
  bool wall = false;  // layer 0 black: nothing walks here
  bool dark = false;  // layer 1 dark area
};

struct Door {
  int x = 0, y = 0;
  Location target;       // map 0: a door that opens in place
  int frame = 0;         // frame of the door sheet; 15 = edge-exit arrow
  bool darkSpot = false;  // the door-in-a-dark-spot pixel (blue 110)
  bool sealed = false;   // its target room is not written yet: drawn, not opened
  int line = 0;
};

// Something the game creates from layer 2.
struct Thing {
  enum Family { Monster, Object, SavePoint, Merchant, Decoration, Blocks };
  Family family = Object;
  std::string name;  // monster or object name as the legend spells it
  int code = 0;      // grey V, object G, decoration B or blocks blue 100..102
  int dest = 0;      // blocks: the map the broken wall leads to
  int x = 0, y = 0;
  int line = 0;
};

struct Room {
  std::string file;  // the source's file name, for messages
  Location loc;
  std::string name;
  int floor = -1;
  int floorLine = 0;
  std::string area;  // art family, from the design table
  std::string ground = "floor";  // what '.' means
  Tile tiles[kRoomColumns][kRoomRows];
  std::vector<Door> doors;
  std::vector<Thing> things;
  int markerX = 0, markerY = 0;  // the floor marker's tile in layer 2
  int markerLine = 0;            // the legend line that moved it, or 0

  const Door* DoorAt(int x, int y) const;
  int Count(const std::string& thingName) const;
};

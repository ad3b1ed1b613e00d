/*
 * Names locations for messages and source files, and searches a room's doors and things by linear
 * scan.
 */
#include "room.h"

#include <algorithm>

std::string LocationName(Location loc) {
  std::string name = "map " + std::to_string(loc.map);
  return loc.sub ? name + " sub " + std::to_string(loc.sub) : name;
}

std::string RoomFileName(Location loc) {
  std::string name = "map_" + std::to_string(loc.map);
  if (loc.sub) name += "_" + std::to_string(loc.sub);
  return name + ".txt";
}

// The first match wins; the pointer aims into doors, so growing that vector may invalidate it.
const Door* Room::DoorAt(int x, int y) const {
  for (const Door& door : doors)
    if (door.x == x && door.y == y) return &door;
  return nullptr;
}

// Compares names only, whatever the family.
int Room::Count(const std::string& thingName) const {
  return static_cast<int>(std::count_if(things.begin(), things.end(),
                                        [&](const Thing& t) { return t.name == thingName; }));
}

/*
 * Looks rooms up without inserting, and picks the start location by area.
 */
#include "world.h"

const Room* World::FindRoom(Location loc) const {
  auto it = rooms.find(loc);
  return it == rooms.end() ? nullptr : &it->second;
}

Location RootOf(const DesignRow& row) { return row.area == "tutorial" ? Location{2, 0} : Location{1, 0}; }

// The whole world being compiled: the design table and every room source
// found beside it.
#pragma once

#include <map>

#include "room.h"
#include "world_table.h"

struct World {
  WorldTable table;
  std::map<Location, Room> rooms;
  const Room* FindRoom(Location loc) const;
};

// The location play starts from: map 2 for the tutorial's rooms, map 1 for
// everything else.
Location RootOf(const DesignRow& row);

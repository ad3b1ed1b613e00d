// The design table content/world/world.tsv: every location the castle has,
// with its floor, art area, state and the exits the design wants.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "diagnostics.h"
#include "room.h"

struct Exit {
  enum Kind { Passage, OneWay, Portal, Blocks };
  Kind kind = Passage;
  Location target;
};

struct DesignRow {
  Location loc;
  int floor = 0;
  std::string area;
  bool later = false;  // the room may have no source yet
  bool hasCell = false;
  int cellColumn = 0, cellRow = 0;  // mini-map cell in picture units
  std::vector<Exit> exits;
  std::string name;
  int line = 0;
};

struct WorldTable {
  std::string file;
  std::map<Location, DesignRow> rows;
  const DesignRow* Find(Location loc) const;
};

bool ReadWorldTable(const std::string& path, WorldTable& table, Problems& problems);

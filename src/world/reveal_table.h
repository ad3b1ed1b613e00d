// The areas a door lights when it opens, by map and door position.
#pragma once

#include <vector>

struct LitArea {
  int x0, x1, y0, y1;  // inclusive tile ranges
};

// The areas of the first row matching the door (none when no row matches);
// found is false when the map has no row at all.
std::vector<LitArea> RevealedBy(int map, int doorX, int doorY, bool& mapListed);

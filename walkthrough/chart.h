// The run at a glance: the hero's level, energy and gold room by room,
// drawn on the game's own screen and kept as a picture beside the report.
#pragma once

#include <string>
#include <vector>

struct RoomRow {
  int map = 0, level = 0, energy = 0, maxEnergy = 0, gold = 0;
};

// Draws the chart over the screen and writes it to `path`; false with a
// message when the picture cannot be written.
bool SaveRouteChart(const std::vector<RoomRow>& rows, const std::string& title, const std::string& path,
                    std::string& error);

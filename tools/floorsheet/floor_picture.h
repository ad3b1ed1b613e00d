// One floor's review picture: every room of the floor as the shots show it,
// placed by its mini-map cell and captioned with its map number and name.
#pragma once

#include <string>
#include <vector>

#include "canvas.h"
#include "floor_rooms.h"

struct PlayOrigin {
  int x = 8, y = 8;  // where the play area lies in a shot
};

// rooms: the floor's rooms; their shots are read from shotDir. False with a
// message when a shot is missing or unreadable.
bool DrawFloor(int floor, const std::vector<FloorRoom>& rooms, const std::string& shotDir, PlayOrigin origin,
               Canvas& sheet, std::string& error);

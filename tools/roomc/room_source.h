// Reading one room source, content/world/map_N.txt or map_N_S.txt.
#pragma once

#include <string>

#include "diagnostics.h"
#include "room.h"

// Fills `room` from the file at `path`; every mistake is reported with the
// file's name and line. Returns false when the room cannot be used.
bool ReadRoomSource(const std::string& path, Location loc, Room& room, Problems& problems);

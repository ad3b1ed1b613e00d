// The game's rules that make demands on a single room: every quest item
// needs a carrier, the lever puzzles need their exact levers, the tutorial
// needs its one chest and its exit, and so on.
#pragma once

#include "diagnostics.h"
#include "room.h"

void CheckRoomRules(const Room& room, Problems& problems);

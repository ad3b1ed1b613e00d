// The checks over the whole world: the design against itself, each room
// against the design, and the rooms against each other. Every problem is
// reported with the file and line to fix.
#pragma once

#include "diagnostics.h"
#include "world.h"

#include <vector>

// Marks the doors leading to rooms not written yet as sealed (with a note)
// and reports doors leading nowhere.
void SealDoorsToLaterRooms(World& world, Problems& problems);
void CheckDesign(const WorldTable& table, Problems& problems);
void CheckRoomsAgainstDesign(const World& world, Problems& problems);
void CheckReachability(const World& world, Problems& problems);

// The ways out of a location as far as the world is written: a written
// room's doors, blocks and portals; for a room not written yet, the exits
// the design plans for it.
std::vector<Location> WaysOut(const World& world, Location here);

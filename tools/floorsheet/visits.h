// Taking the shots: one runner script that starts a new game and walks into
// every room in turn, run once by the real game headless.
#pragma once

#include <string>
#include <vector>

#include "floor_rooms.h"

std::string ShotPath(const std::string& shotDir, int map);
std::string StatePath(const std::string& shotDir);

// The script: a new game, then floor by floor a goto into each room, checks
// that the hero stands alive in that room, and a shot.
std::string VisitScript(const std::vector<FloorRoom>& rooms, const std::string& shotDir);

// Writes the script into workDir and runs gameDir/brenmoor-script on it with
// workDir/home as the player's folder. False when the runner reports a fault.
bool RunVisits(const std::string& gameDir, const std::string& workDir, const std::string& script);

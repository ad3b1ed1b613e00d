// The doors on the play screen: drawn, highlighted under the pointer,
// clicked open or walked through; the blinking arrows at the screen edges.
#pragma once

#include <memory>

struct Tdoor;

// One door for one frame. Returns true when passing it ended the won game
// (the ending is then asked for).
bool DoorFrame(const std::shared_ptr<Tdoor>& door);
// Draws every door still closed (frames the door loop did not run).
void DrawClosedDoors();
void ExitArrows();

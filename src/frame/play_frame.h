// One frame of the play screen: the room, the pointer's tile, the keys, the
// panels and the pointer, in a fixed order.
#pragma once

#include <string>

enum class PlayExit { Stay, NewGame, Quit, Won };

// Resets the frame's own state when the play loop starts.
void StartPlayFrame();
PlayExit PlayFrame();
// The play screen's keys: Escape, Tab, I and Q open and close the panels.
void KeysInGame();

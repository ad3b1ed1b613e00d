// One frame of the play screen: the room, the pointer's tile, the keys, the
// panels and the pointer, in a fixed order.
#pragma once

#include <string>

enum class PlayExit { Stay, NewGame, Quit, Won };

// Resets the frame's own state when the play loop starts.
void StartPlayFrame();
PlayExit PlayFrame();
// The backdrop, the frame and the room picture in the world's tint.
void DrawPlayRoom();
// The play screen's keys: Escape, Tab, I and Q open and close the panels.
void KeysInGame();
// The highlight square of the pointed tile, its alpha pulsing between 0.3
// and 1 on the caller's own clock (the play screen's and the tutorial's).
void DrawPulsingSquare(float& alpha, float& step);
// Flat things lie on the floor: no shadow, drawn lower.
bool IsFlatKind(int type);

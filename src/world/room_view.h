// What the play screen, the tutorial, the floor fade and the ending draw
// alike of a room: its picture in the frame, the pulsing square of the
// pointed tile, the blinking exit arrows and the darkening over it.
#pragma once

struct Tdoor;

// The backdrop, the frame and the room picture in the world's tint.
void DrawPlayRoom();
// The highlight square of the pointed tile, its alpha pulsing between 0.3
// and 1 on the caller's own clock (the play screen's and the tutorial's).
void DrawPulsingSquare(float& alpha, float& step);
// Flat things lie on the floor: no shadow, drawn lower.
bool IsFlatKind(int type);
// The blinking clock of an edge arrow: true while it flashes.
bool ArrowShown(Tdoor& door);
// The arrow points off the edge its door lies on.
float ArrowRotation(const Tdoor& door);
// Darkens the play area by level percent (the whole window once Vashek is dead).
void FadeOverlay(int level);

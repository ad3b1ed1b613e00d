// The background picture of a room, map_N.map: 816 x 576, painted from the
// room's looks. It shows only what never moves; doors, objects, monsters
// and decorations are drawn by the game on top.
#pragma once

#include "canvas.h"
#include "room.h"

Canvas PaintBackground(const Room& room);

// The interface's shared pieces: walnut panels with brass trim, enamel
// buttons, recessed slots, and outlined flat icons.
#pragma once

#include <functional>

#include "canvas.h"
#include "item_icons_paint.h"

// A walnut panel with a brass trim, studs at the corners and a plain middle
// for the game's text; `inset` leaves that many transparent pixels around.
void Panel(Canvas& c, int x, int y, int w, int h, int inset = 0);
// A brass-rimmed enamel button; pressed: darker, face lowered, lip gone.
void EnamelButton(Canvas& c, int x, int y, int w, int h, bool pressed);
// A recessed square (inventory slot, slider groove).
void Recess(Canvas& c, int x, int y, int w, int h, Rgb floor);
// Paints shapes with the sprite painter into a square at (x, y), scaled up
// by `zoom` (1 for a 1:1 cell): icons share the sprites' light and outline.
void PaintedIcon(Canvas& c, int x, int y, int size, int zoom, const std::function<void(Painter&)>& paint);
// The same shapes as one flat tone (slot silhouettes, shadows).
void FlatShape(Canvas& c, int x, int y, int size, Rgb tone, const std::function<void(Painter&)>& paint);

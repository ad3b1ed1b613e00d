// Frame strips: frames of one size laid left to right, then top to bottom,
// as many to a row as fit in 2048 pixels. Every recipe draws through these
// so the layout the game cuts is the layout the generator writes.
#pragma once

#include <functional>

#include "assets/image_table.h"
#include "canvas.h"
#include "item_icons_paint.h"

int StripColumns(const ImageSpec& spec);
Canvas StripCanvas(const ImageSpec& spec);
void FrameOrigin(const ImageSpec& spec, int frame, int& x0, int& y0);
// Paints a finished painter cell into a frame, cut to the frame's size.
void PutCell(Canvas& strip, const ImageSpec& spec, int frame, const Painter& p);
// A strip whose every frame is painted by `paint` into a painter as big as
// the frame's longer side.
Canvas PaintedStrip(const ImageSpec& spec, const std::function<void(Painter&, int frame)>& paint);
// A strip whose every frame is drawn straight onto a frame-sized canvas.
Canvas DrawnStrip(const ImageSpec& spec, const std::function<void(Canvas&, int frame)>& draw);

/*
 * Lays equal-sized frames on one magenta sheet, row by row. The sheet's size and each frame's
 * corner both come from StripColumns, so they agree. The two strip builders give every frame a
 * fresh surface, run the callback on it and copy the whole result, magenta included, into its
 * slot.
 */
#include "strip.h"

#include <algorithm>

#include "raster.h"

// A frame wider than 2048 divides to 0 and is raised to one column. Five frames 432 wide give
// min(5, 4) = 4 columns, which StripCanvas rounds up to 2 rows.
int StripColumns(const ImageSpec& spec) { return std::max(1, std::min(spec.frames, 2048 / spec.frameWidth)); }

Canvas StripCanvas(const ImageSpec& spec) {
  const int columns = StripColumns(spec), rows = (spec.frames + columns - 1) / columns;
  return Canvas(columns * spec.frameWidth, rows * spec.frameHeight, magenta);
}

void FrameOrigin(const ImageSpec& spec, int frame, int& x0, int& y0) {
  const int columns = StripColumns(spec);
  x0 = (frame % columns) * spec.frameWidth;
  y0 = (frame / columns) * spec.frameHeight;
}

// The painter's square must be at least as big as the frame's longer side, because the copy reads
// frameWidth by frameHeight pixels from it.
void PutCell(Canvas& strip, const ImageSpec& spec, int frame, const Painter& p) {
  Canvas cell(p.Size(), p.Size(), magenta);
  p.Finish(cell, 0, 0, false);
  int x0, y0;
  FrameOrigin(spec, frame, x0, y0);
  for (int y = 0; y < spec.frameHeight; y++)
    for (int x = 0; x < spec.frameWidth; x++) strip.Put(x0 + x, y0 + y, cell.pixels[static_cast<size_t>(y) * cell.width + x]);
}

Canvas PaintedStrip(const ImageSpec& spec, const std::function<void(Painter&, int frame)>& paint) {
  Canvas strip = StripCanvas(spec);
  for (int frame = 0; frame < spec.frames; frame++) {
    Painter p(std::max(spec.frameWidth, spec.frameHeight));
    paint(p, frame);
    PutCell(strip, spec, frame, p);
  }
  return strip;
}

Canvas DrawnStrip(const ImageSpec& spec, const std::function<void(Canvas&, int frame)>& draw) {
  Canvas strip = StripCanvas(spec);
  for (int frame = 0; frame < spec.frames; frame++) {
    Canvas cell(spec.frameWidth, spec.frameHeight, magenta);
    draw(cell, frame);
    int x0, y0;
    FrameOrigin(spec, frame, x0, y0);
    for (int y = 0; y < cell.height; y++)
      for (int x = 0; x < cell.width; x++) strip.Put(x0 + x, y0 + y, cell.pixels[static_cast<size_t>(y) * cell.width + x]);
  }
  return strip;
}

/*
 * Draws the interface's pieces straight onto the caller's canvas. Panel, button and slot are
 * layers of fills and frames where later strokes cover earlier ones, so the order of the calls is
 * part of the look. The two icon functions instead run a callback on a painter of their own,
 * finish it into a magenta cell and copy only painted pixels, so the canvas stays visible around
 * the shape.
 */
#include "ui_parts.h"

#include "palette.h"
#include "raster.h"

void Panel(Canvas& c, int x, int y, int w, int h, int inset) {
  x += inset, y += inset, w -= 2 * inset, h -= 2 * inset;
  const Rgb wood = Pal("ui.panel"), dark = Pal("ui.panel.dark"), brass = Pal("ui.brass"), brassDark = Pal("ui.brass.dark");
  for (int j = 0; j < h; j++)
    for (int i = 0; i < w; i++) {
      // Walnut grain: long soft streaks along the panel.
      const float grain = ValueNoise(i * 0.25f, j * 2.0f, 6, 71) * 0.6f + Hash01(i, j, 72) * 0.15f;
      // The grain is taken from the panel's own coordinates, so it does not change with the
      // panel's position; the dither uses canvas coordinates.
      c.Put(x + i, y + j, DitherRamp(x + i, y + j, {dark, wood, Shade(wood, 1.15f)}, 0.25f + grain * 0.8f));
    }
  c.Frame(x, y, w, h, Pal("outline"));
  c.Frame(x + 1, y + 1, w - 2, h - 2, brass);
  c.Frame(x + 2, y + 2, w - 4, h - 4, brassDark);
  // The light top and left edges overwrite two sides of the brass ring, so they must come after
  // it.
  c.Fill(x + 1, y + 1, w - 2, 1, Shade(brass, 1.2f));
  c.Fill(x + 1, y + 1, 1, h - 2, Shade(brass, 1.2f));
  c.Frame(x + 3, y + 3, w - 6, h - 6, dark);
  for (int cy : {y + 6, y + h - 8})
    for (int cx : {x + 6, x + w - 8}) {
      c.Fill(cx, cy, 3, 3, brass);
      c.Put(cx, cy, Shade(brass, 1.3f));
      c.Put(cx + 2, cy + 2, brassDark);
    }
}

void EnamelButton(Canvas& c, int x, int y, int w, int h, bool pressed) {
  const Rgb face = pressed ? Pal("ui.button.dark") : Pal("ui.button"), light = pressed ? Pal("ui.button") : Pal("ui.button.light");
  const Rgb brass = Pal("ui.brass"), brassDark = Pal("ui.brass.dark"), outline = Pal("outline");
  // Rounded outline: the corners are cut.
  c.Fill(x + 2, y, w - 4, h, outline);
  c.Fill(x, y + 2, w, h - 4, outline);
  // Fills the inner pixel of each cut corner again, so a corner loses three pixels instead of
  // four.
  c.Fill(x + 1, y + 1, w - 2, h - 2, outline);
  c.Fill(x + 2, y + 1, w - 4, h - 2, brass);
  c.Fill(x + 1, y + 2, w - 2, h - 4, brass);
  c.Fill(x + 2, y + h - 3, w - 4, 1, brassDark);
  // Both states end at y + h - 3. With h = 30 the raised face covers rows 3 to 23 and its lip 24
  // to 26; the pressed face covers rows 5 to 26, leaving two more rows of brass above it.
  const int lip = pressed ? 0 : 3, top = y + 3 + (pressed ? 2 : 0), fh = h - 6 - lip - (pressed ? 2 : 0);
  for (int j = 0; j < fh; j++)
    for (int i = 0; i < w - 6; i++) c.Put(x + 3 + i, top + j, DitherRamp(x + i, top + j, {light, face}, static_cast<float>(j) / fh * 1.4f));
  if (lip) c.Fill(x + 3, top + fh, w - 6, lip, Pal("ui.button.dark"));
  c.Fill(x + 5, top + 1, w - 10, 1, Shade(light, 1.25f));
}

// Dark top and left with light bottom and right make the square look sunken. The light strokes
// come last and win the two corners they share with the dark ones.
void Recess(Canvas& c, int x, int y, int w, int h, Rgb floor) {
  c.Fill(x, y, w, h, floor);
  c.Fill(x, y, w, 2, Shade(floor, 0.55f));
  c.Fill(x, y, 2, h, Shade(floor, 0.55f));
  c.Fill(x, y + h - 1, w, 1, Shade(floor, 1.6f));
  c.Fill(x + w - 1, y, 1, h, Shade(floor, 1.6f));
}

void PaintedIcon(Canvas& c, int x, int y, int size, int zoom, const std::function<void(Painter&)>& paint) {
  Painter p(size);
  paint(p);
  Canvas cell(size, size, magenta);
  p.Finish(cell, 0, 0, false);
  for (int j = 0; j < size * zoom; j++)
    for (int i = 0; i < size * zoom; i++) {
      // Integer division repeats each cell pixel zoom times both ways: at zoom 2, columns 6 and 7
      // both read cell column 3.
      const Rgb q = cell.pixels[static_cast<size_t>(j / zoom) * size + i / zoom];
      if (!IsMagenta(q)) c.Put(x + i, y + j, q);
    }
}

void FlatShape(Canvas& c, int x, int y, int size, Rgb tone, const std::function<void(Painter&)>& paint) {
  Painter p(size);
  paint(p);
  Canvas cell(size, size, magenta);
  p.Finish(cell, 0, 0, false);
  for (int j = 1; j < size - 1; j++)
    for (int i = 1; i < size - 1; i++) {
      // Only the shapes' insides: the painter's outline ring is left out.
      const Rgb q = cell.pixels[static_cast<size_t>(j) * size + i];
      // Any pixel in the outline colour is skipped, so a callback that uses that colour inside a
      // shape leaves a gap there.
      if (!IsMagenta(q) && !(q.r == Pal("outline").r && q.g == Pal("outline").g && q.b == Pal("outline").b)) c.Put(x + i, y + j, tone);
    }
}

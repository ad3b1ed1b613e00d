// The play screen's interface pictures: status bars, highlight squares,
// inventory slots, heart, level-up badge, HUD and dialog buttons, arrows,
// volume controls, flags.
#include <cmath>

#include "palette.h"
#include "raster.h"
#include "recipes.h"
#include "strip.h"
#include "ui_parts.h"

namespace {

// --- Bars: each frame is one slice of the bar --------------------------------

// A status-bar slice: rounded ends, light top, dark bottom, brightening a
// little along the bar so its length reads.
Canvas BarStrip(const ImageSpec& spec, Rgb colour) {
  return DrawnStrip(spec, [&](Canvas& c, int i) {
    const bool end = i == 0 || i == spec.frames - 1;
    // Runs from 0.88 at the first slice to 1.12 at the last. The divisor is frames - 1, so a strip
    // needs at least two frames.
    const float along = 0.88f + 0.24f * i / (spec.frames - 1);
    for (int y = 1; y < c.height - 1; y++) {
      // Row 2 is the bright line; the other rows fall evenly from 1.15 at the top to 0.65 at the
      // bottom.
      const float f = y == 2 ? 1.35f : 1.15f - 0.5f * (y - 1) / (c.height - 3);
      // Just column 0 is written, as a slice is one pixel wide.
      c.Put(0, y, end ? Pal("outline") : Shade(colour, f * along));
    }
    // The end slices leave their top and bottom pixels unpainted, and this is what rounds the
    // bar's corners.
    if (!end) c.Put(0, 0, Pal("outline")), c.Put(0, c.height - 1, Pal("outline"));
  });
}

// A volume-slider row: the fill is brighter towards the top (loud).
Canvas SliderStrip(const ImageSpec& spec, Rgb low, Rgb high) {
  return DrawnStrip(spec, [&](Canvas& c, int row) {
    // Row 0 is the top of the slider and starts from the high colour. Here too the divisor calls
    // for at least two rows.
    const Rgb tone = Mix(high, low, static_cast<float>(row) / (spec.frames - 1));
    for (int x = 0; x < c.width; x++) {
      const float f = x == 1 ? 1.3f : 1.1f - 0.35f * x / c.width;
      // A frame is one pixel high, so y stays 0; the outer pixels of the row form the side borders
      // when the rows are stacked.
      c.Put(x, 0, x == 0 || x == c.width - 1 ? Pal("outline") : Shade(tone, f));
    }
  });
}

Canvas SliderTrack(const ImageSpec& spec) {
  int w, h;
  SingleSize(spec, w, h);
  Canvas c(w, h, magenta);
  c.Fill(0, 0, w, h, Pal("outline"));
  Recess(c, 1, 1, w - 2, h - 2, Pal("ui.empty"));
  // A mark every ten pixels at the right edge, stopping short of the lower border: a height of 100
  // gives nine, at y = 10 to 90.
  for (int y = 10; y < h - 2; y += 10) c.Fill(w - 3, y, 2, 1, Pal("ui.brass.dark"));  // tick marks
  return c;
}

// --- Squares and slots ---------------------------------------------------------

Canvas Highlights(const ImageSpec& spec) {
  const char* names[] = {"ui.red", "ui.blue", "ui.green"};
  return DrawnStrip(spec, [&](Canvas& c, int frame) {
    const Rgb col = Pal(names[frame % 3]);
    // The frames are measured for a 48-pixel cell and do not follow the canvas size.
    c.Frame(1, 1, 46, 46, col);
    c.Frame(2, 2, 44, 44, Shade(col, 0.6f));
    c.Frame(0, 0, 48, 48, Pal("outline"));
    // Heavier corners, so the square reads over busy floors.
    for (int cy : {1, 39})
      for (int cx : {1, 39}) {
        // The shift of 6 moves an arm to the outer side of its 8-pixel corner. At the lower
        // corners the bar lies on y = 45 and 46, level with the coloured frames, and at the upper
        // ones on 1 and 2.
        c.Fill(cx, cy + (cy == 1 ? 0 : 6), 8, 2, Shade(col, 1.3f));
        c.Fill(cx + (cx == 1 ? 0 : 6), cy, 2, 8, Shade(col, 1.3f));
      }
  });
}

// The eleven worn-item silhouettes of the equipment slots, in slot order
// (helmet, weapon, armour, shield, trousers, boots, gloves, necklace, ring,
// belt, cloak).
void EquipmentShape(Painter& p, int slot) {
  const Rgb t{200, 200, 200};
  switch (slot) {
    case 0: p.Ellipse(24, 24, 11, 10, t), p.Rect(12, 24, 24, 8, t), p.Rect(22, 26, 4, 10, t); break;
    case 1: p.Line({13, 35}, {35, 13}, 4, t), p.Line({11, 29}, {19, 37}, 3, t), p.Line({8, 40}, {14, 34}, 3, t); break;
    case 2: p.Poly({{12, 12}, {20, 14}, {28, 14}, {36, 12}, {38, 20}, {33, 22}, {32, 37}, {16, 37}, {15, 22}, {10, 20}}, t); break;
    case 3: p.Poly({{12, 11}, {36, 11}, {36, 24}, {24, 38}, {12, 24}}, t); break;
    case 4: p.Poly({{14, 10}, {34, 10}, {35, 38}, {27, 38}, {24, 20}, {21, 38}, {13, 38}}, t); break;
    case 5: p.Poly({{16, 10}, {26, 10}, {26, 30}, {36, 32}, {36, 38}, {14, 38}}, t); break;
    case 6: p.Poly({{14, 20}, {17, 11}, {20, 11}, {21, 18}, {24, 9}, {27, 9}, {28, 18}, {31, 11}, {34, 12}, {33, 24}, {38, 22}, {36, 30}, {30, 38}, {17, 38}}, t); break;
    case 7: p.Line({14, 12}, {24, 28}, 2, t), p.Line({34, 12}, {24, 28}, 2, t), p.Ellipse(24, 31, 6, 6, t); break;
    // The hole has to be cut after the disc is painted. Radius 6 out of 10 leaves a band four
    // units wide, and the small ellipse on top is the stone.
    case 8: p.Ellipse(24, 27, 10, 10, t), p.Erase(24, 27, 6, 6), p.Ellipse(24, 16, 4, 3, t); break;
    case 9: p.Rect(8, 20, 32, 8, t), p.Rect(20, 18, 8, 12, t); break;
    default: p.Poly({{18, 10}, {30, 10}, {38, 38}, {10, 38}}, t), p.Ellipse(24, 11, 8, 3, t); break;
  }
}

Canvas SlotFrames(const ImageSpec& spec) {
  return DrawnStrip(spec, [&](Canvas& c, int frame) {
    // Filled from the outside inwards: outline, brass, dark brass and then the recess, each
    // starting one pixel further in. A new ring means moving all that lie inside it.
    c.Fill(2, 2, 44, 44, Pal("outline"));
    c.Frame(3, 3, 42, 42, frame == 1 ? Shade(Pal("ui.brass"), 1.25f) : Pal("ui.brass"));
    c.Frame(4, 4, 40, 40, Pal("ui.brass.dark"));
    Recess(c, 5, 5, 38, 38, Pal("ui.panel.dark"));
    // The first two frames are the empty slot, plain and with brighter brass. Shapes start at
    // frame 2, so frame 2 shows slot 0 and frame 12 shows slot 10.
    if (frame >= 2) FlatShape(c, 0, 0, 48, Mix(Pal("ui.panel.dark"), Pal("ui.brass"), 0.3f), [&](Painter& p) { EquipmentShape(p, frame - 2); });
  });
}

// --- Badges and icons ------------------------------------------------------------

void HeartShape(Painter& p, float cx, float cy, float s, Rgb colour) {
  // A triangle gives the point and two overlapping ellipses the lobes. All offsets are multiplied
  // by s, so the heart grows about (cx, cy).
  p.Poly({{cx - 12 * s, cy - 2 * s}, {cx, cy + 11 * s}, {cx + 12 * s, cy - 2 * s}}, colour);
  p.Ellipse(cx - 6 * s, cy - 4 * s, 6.5f * s, 6 * s, colour);
  p.Ellipse(cx + 6 * s, cy - 4 * s, 6.5f * s, 6 * s, colour);
}

Canvas Heart(const ImageSpec& spec) {
  return PaintedStrip(spec, [&](Painter& p, int frame) {
    const bool dead = frame == 1;
    HeartShape(p, 14, 11, 1, dead ? Pal("stone.mid") : Pal("ui.energy"));
    p.Ellipse(9, 7, 2.5f, 2, dead ? Pal("stone.light") : Shade(Pal("ui.energy"), 1.5f));
    // The two strokes share the point (12, 12), which makes them read as one bent crack.
    if (dead) p.Line({15, 4}, {12, 12}, 1.4f, Pal("stone.dark")), p.Line({12, 12}, {16, 19}, 1.4f, Pal("stone.dark"));
  });
}

// The level-up badge. Frame 0, shown while no level waits and in the rest
// between two blinks, is dull and grey so that it sits quietly in the bar.
// The frames after it run while a level waits: a halo of light swells round a
// bright badge and the gold arrow climbs.
Canvas LevelUp(const ImageSpec& spec) {
  return PaintedStrip(spec, [&](Painter& p, int frame) {
    // The resting arrow, used as it stands by frame 0 and shifted by the later frames.
    const std::vector<Pt> arrow{{24, 12}, {34, 24}, {28, 24}, {28, 35}, {20, 35}, {20, 24}, {14, 24}};
    if (frame == 0) {
      p.Ellipse(24, 24, 16, 16, Shade(Pal("ui.brass.dark"), 0.8f));
      p.Ellipse(24, 24, 13, 13, Pal("stone.dark"));
      p.Poly(arrow, Pal("stone.mid"));
      return;
    }
    // Half a sine wave over nine frames: 0.87 at frame 3, strongest around 4 and 5, and back to
    // about 0 at frame 9. If the run changes length, the 9 must change with it.
    const float pulse = std::sin(3.1416f * frame / 9.0f);
    // Grows from 18.2 at frame 1 to 23.8 at frame 9, just inside the edge of a 48-unit cell, so a
    // longer run needs a smaller step.
    const float halo = 17.5f + 0.7f * frame;
    p.Ellipse(24, 24, halo, halo, Mix(Pal("ui.xp"), Pal("spark"), pulse));
    p.Ellipse(24, 24, 16, 16, Mix(Pal("ui.brass"), Pal("spark"), 0.3f * pulse));
    p.Ellipse(24, 24, 13, 13, Mix(Pal("ui.button.light"), Pal("spark"), 0.35f * pulse));
    // y grows downwards, so a positive value lowers the arrow: it starts 2.25 below its resting
    // place, passes it at frame 4 and is 3.75 above it at frame 9.
    const float rise = 3.0f - 0.75f * static_cast<float>(frame);  // the arrow climbs as the run goes on
    std::vector<Pt> climbing = arrow;
    for (Pt& point : climbing) point.y += rise;
    p.Poly(climbing, Mix(Pal("ui.xp"), Pal("spark"), 0.2f + 0.6f * pulse));
  });
}

Canvas HudButtons(const ImageSpec& spec) {
  return PaintedStrip(spec, [&](Painter& p, int frame) {
    if (frame == 0) {  // inventory: a leather bag
      p.Ellipse(12, 15, 9, 7.5f, Pal("wood.mid"));
      p.Poly({{8, 5}, {16, 5}, {15, 9}, {9, 9}}, Pal("wood.dark"));
      p.Rect(10, 13, 4, 3, Pal("gold"));
    } else {  // quests: a rolled scroll
      p.Rect(6, 5, 12, 15, Pal("ui.parchment"));
      // The rolled ends are wider than the sheet and are painted after it, so that they cover its
      // straight edges.
      p.Ellipse(12, 5, 7.5f, 2.5f, Shade(Pal("ui.parchment"), 0.8f));
      p.Ellipse(12, 20, 7.5f, 2.5f, Shade(Pal("ui.parchment"), 0.8f));
      for (int y = 9; y <= 16; y += 3) p.Line({8.5f, static_cast<float>(y)}, {15.5f, static_cast<float>(y)}, 1, Pal("earth.dark"));
    }
  });
}

Canvas Buttons(const ImageSpec& spec) {
  return DrawnStrip(spec, [&](Canvas& c, int frame) { EnamelButton(c, 0, 0, c.width, c.height, frame == 1); });
}

Canvas LongButton(const ImageSpec& spec, bool pressed) {
  int w, h;
  SingleSize(spec, w, h);
  Canvas c(w, h, magenta);
  EnamelButton(c, 0, 0, w, h, pressed);
  return c;
}

// The shapes are painted in a cell of w / zoom units and enlarged: a picture 128 wide at zoom 4
// gives a cell of 32. The cell's size comes from the width alone, so this suits square pictures.
Canvas Single(const ImageSpec& spec, int zoom, const std::function<void(Painter&)>& paint) {
  int w, h;
  SingleSize(spec, w, h);
  Canvas c(w, h, magenta);
  PaintedIcon(c, 0, 0, w / zoom, zoom, paint);
  return c;
}

void ArrowShape(Painter& p, float s, bool left) {
  // Mirrors x within the cell, so one outline serves both directions: with s = 24 the tip is at
  // 21.6 for right and 2.4 for left.
  auto x = [&](float v) { return left ? s - v : v; };
  p.Poly({{x(s * 0.12f), s * 0.36f}, {x(s * 0.55f), s * 0.36f}, {x(s * 0.55f), s * 0.14f}, {x(s * 0.9f), s * 0.5f},
          {x(s * 0.55f), s * 0.86f}, {x(s * 0.55f), s * 0.64f}, {x(s * 0.12f), s * 0.64f}},
         Pal("ui.brass"));
}

// Speaker and note drawn in a 32-pixel cell, shown 4 times larger.
void Speaker(Painter& p) {
  p.Rect(5, 12, 6, 8, Pal("ui.brass"));
  p.Poly({{10, 12}, {17, 6}, {17, 26}, {10, 20}}, Pal("ui.brass"));
}
void Note(Painter& p) {
  p.Ellipse(9, 23, 4, 3, Pal("ui.brass")), p.Ellipse(21, 21, 4, 3, Pal("ui.brass"));
  p.Rect(12, 7, 2, 16, Pal("ui.brass")), p.Rect(24, 5, 2, 16, Pal("ui.brass"));
  p.Poly({{12, 7}, {26, 4}, {26, 8}, {12, 11}}, Pal("ui.brass"));
}
void Waves(Painter& p) {
  // Each wave is two straight strokes meeting at y = 16. For r = 6 they run from (22, 11.2) to
  // (24.4, 16) and down to (22, 20.8), to the right of the speaker.
  for (float r : {6.0f, 10.0f}) {
    p.Line({19 + r * 0.5f, 16 - r * 0.8f}, {19 + r * 0.9f, 16}, 1.6f, Pal("ui.button.light"));
    p.Line({19 + r * 0.9f, 16}, {19 + r * 0.5f, 16 + r * 0.8f}, 1.6f, Pal("ui.button.light"));
  }
}
// Takes up the area where Waves would be, so an icon uses one or the other.
void Cross(Painter& p) {
  p.Line({20, 10}, {30, 22}, 2.6f, Pal("ui.red"));
  p.Line({30, 10}, {20, 22}, 2.6f, Pal("ui.red"));
}

void FlagPortuguese(Painter& p) {
  p.Rect(1, 4, 22, 16, Pal("grass.mid"));
  p.Poly({{12, 6}, {21, 12}, {12, 18}, {3, 12}}, Pal("ui.xp"));
  p.Ellipse(12, 12, 4, 4, Pal("ui.button"));
}
void FlagEnglish(Painter& p) {
  p.Rect(1, 4, 22, 16, Pal("ui.button"));
  // Order matters from here on: the white diagonals first, the upright white cross over them, and
  // the red cross last. The red is one unit narrower on each side, which leaves the white edging.
  p.Line({1, 4}, {23, 20}, 3, Pal("eye.white"));
  p.Line({23, 4}, {1, 20}, 3, Pal("eye.white"));
  p.Rect(9, 4, 6, 16, Pal("eye.white"));
  p.Rect(1, 9, 22, 6, Pal("eye.white"));
  p.Rect(10, 4, 4, 16, Pal("ui.red"));
  p.Rect(1, 10, 22, 4, Pal("ui.red"));
}

void Star(Painter& p, float cx, float cy, float r, Rgb colour) {
  std::vector<Pt> pts;
  for (int k = 0; k < 10; k++) {
    // Starts at -90 degrees so that a point faces up, then steps by 36 degrees, with the odd
    // corners drawn in to 0.45 of the radius to form the notches.
    const float a = -1.5708f + 3.1416f * k / 5, rr = k % 2 ? r * 0.45f : r;
    pts.push_back({cx + std::cos(a) * rr, cy + std::sin(a) * rr});
  }
  p.Poly(pts, colour);
}

}  // namespace

// Painters that take just the ImageSpec are entered directly; those that need colours, a state or
// a zoom are wrapped in a lambda that supplies them.
void AddInterfaceRecipes(RecipeBook& b) {
  b["barra_vazia.bmp"] = [](const ImageSpec& s) { return BarStrip(s, Pal("ui.empty")); };
  b["barra_energia.bmp"] = [](const ImageSpec& s) { return BarStrip(s, Pal("ui.energy")); };
  b["barra_level.bmp"] = [](const ImageSpec& s) { return BarStrip(s, Pal("ui.xp")); };
  b["barra_envenenada.bmp"] = [](const ImageSpec& s) { return BarStrip(s, Pal("ui.poison")); };
  b["barra_som.bmp"] = [](const ImageSpec& s) { return SliderStrip(s, Pal("ui.button"), Pal("magic.blue")); };
  b["barra_musica.bmp"] = [](const ImageSpec& s) { return SliderStrip(s, Pal("ui.brass.dark"), Pal("ui.xp")); };
  b["barra_vazia_2.bmp"] = SliderTrack;
  b["movimento.bmp"] = Highlights;
  b["moldura_inventario.bmp"] = SlotFrames;
  b["coracao.bmp"] = Heart;
  b["level_up.bmp"] = LevelUp;
  b["simbolos.bmp"] = HudButtons;
  b["botoes.bmp"] = Buttons;
  b["buttonLong_blue.png"] = [](const ImageSpec& s) { return LongButton(s, false); };
  b["buttonLong_blue_pressed.png"] = [](const ImageSpec& s) { return LongButton(s, true); };
  b["seta_esq.png"] = [](const ImageSpec& s) { return Single(s, 1, [](Painter& p) { ArrowShape(p, 24, true); }); };
  b["seta_dir.png"] = [](const ImageSpec& s) { return Single(s, 1, [](Painter& p) { ArrowShape(p, 24, false); }); };
  // The 24 given to ArrowShape must equal the cell width, which is the picture's width divided by
  // the zoom: 48 / 2 here, 24 / 1 for the two small arrows.
  b["seta.png"] = [](const ImageSpec& s) { return Single(s, 2, [](Painter& p) { ArrowShape(p, 24, false); }); };
  b["sound.png"] = [](const ImageSpec& s) { return Single(s, 4, [](Painter& p) { Speaker(p), Waves(p); }); };
  b["no_sound.png"] = [](const ImageSpec& s) { return Single(s, 4, [](Painter& p) { Speaker(p), Cross(p); }); };
  b["music.png"] = [](const ImageSpec& s) { return Single(s, 4, Note); };
  b["no_music.png"] = [](const ImageSpec& s) { return Single(s, 4, [](Painter& p) { Note(p), Cross(p); }); };
  b["portugues.png"] = [](const ImageSpec& s) { return Single(s, 1, FlagPortuguese); };
  b["english.png"] = [](const ImageSpec& s) { return Single(s, 1, FlagEnglish); };
  // The centre is half a unit below the middle because a five-pointed star reaches less far down
  // than up: with radius 7 it spans y = 1.5 to about 14.2 of 16.
  b["estrela.bmp"] = [](const ImageSpec& s) { return Single(s, 1, [](Painter& p) { Star(p, 8, 8.5f, 7, Pal("ui.xp")); }); };
}

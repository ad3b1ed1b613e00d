// The castle's fixed works: breakable walls (three kinds), the portal's
// swirl, the door sheet and the animated decorations (fires, torches,
// candles, lava bubbles).
#include <cmath>

#include "palette.h"
#include "recipes.h"
#include "strip.h"

namespace {

// A wall block; frames 0 to 2 take more cracks, frame 3 is the rubble of
// the opened passage.
void Block(Painter& p, int frame, const char* stone, const char* cracks) {
  const Rgb s = Pal(stone), c = Pal(cracks);
  if (frame == 3) {
    // Frame 3 draws no wall at all: six overlapping stones are laid at the foot of the cell and
    // the function returns. The remainder keeps x inside 12 to 37 while scattering the stones: k =
    // 4 gives 12 + 28 % 26 = 14.
    for (int k = 0; k < 6; k++) p.Ellipse(12.0f + (k * 7) % 26, 36.0f + (k % 3) * 3, 5, 3.5f, Shade(s, 0.8f + 0.08f * k));
    return;
  }
  // Courses are 11 units apart but 10 high, so one unit stays free between them as the joint; the
  // last course ends at y = 46.
  for (int row = 0; row < 4; row++)
    for (int col = 0; col < 2; col++) {
      const float off = row % 2 ? 10 : 0, x = 3 + col * 21 + off - (off && col ? 21 : 0);
      p.Rect(std::max(3.0f, x), 3.0f + row * 11, std::min(21.0f, 45 - std::max(3.0f, x)), 10, Shade(s, 0.9f + 0.06f * ((row + col) % 3)));
    }
  // The choice rests on the red channel of the crack colour, not on the wall's name, so
  // recolouring that palette entry can switch this stroke on or off.
  if (frame == 0 && (c.r > 150)) p.Line({8, 40}, {14, 36}, 1, c);  // a glint of the lava behind
  if (frame >= 1) p.Line({18, 6}, {24, 20}, 1.4f, c), p.Line({24, 20}, {20, 30}, 1.4f, c);
  // The tests use >=, so frame 2 repeats frame 1's cracks and adds to them. Two of the new strokes
  // start at (24, 20) and (20, 30), where old ones bend or end; move those points together or the
  // cracks come apart.
  if (frame >= 2) p.Line({24, 20}, {36, 28}, 1.4f, c), p.Line({20, 30}, {28, 42}, 1.4f, c), p.Line({10, 14}, {18, 18}, 1.4f, c);
}

// The portal: a ring of stone round a swirl of arms that turns a fifth of
// a turn each frame; frames 0 to 4 violet, 5 to 9 green.
void Portal(Painter& p, int frame) {
  // Both colours run the same five steps, because the turn below uses frame % 5.
  const Rgb core = frame < 5 ? Pal("magic.violet") : Pal("ghost.green");
  p.Ellipse(24, 24, 20, 20, Pal("stone.mid"));
  p.Ellipse(24, 24, 16, 16, Shade(core, 0.45f));
  // The step is a fifth of the 120 degrees between two arms, which is 24 degrees. After five steps
  // an arm stands where its neighbour began, so the loop closes without a jump; a change to the
  // arm count needs the 3 here and the 2.0944 below changed too.
  const float turn = (frame % 5) * 6.2832f / 5 / 3;
  for (int arm = 0; arm < 3; arm++)
    for (int k = 0; k < 7; k++) {
      // Angle and radius grow together along k, which bends the arm into a spiral. The last blob
      // sits at r = 3 + 6 * 1.8 = 13.8 with radius 1.3, so it ends at 15.1, inside the inner disc
      // of 16.
      const float a = turn + arm * 2.0944f + k * 0.42f, r = 3 + k * 1.8f;
      p.Ellipse(24 + std::cos(a) * r, 24 + std::sin(a) * r, 2.2f - k * 0.15f, 2.2f - k * 0.15f, Shade(core, 1.3f - k * 0.08f));
    }
  p.Ellipse(24, 24, 3, 3, Pal("spark"));
}

// --- Doors (drawn at the tile's top-left) ---------------------------------------

// The stone arch every door stands in.
void Arch(Painter& p) {
  // The arch spans x = 2 to 46 and Opening x = 8 to 40, which leaves six units of stone on both
  // sides. It must be painted first, as the opening goes over it.
  p.Rect(2, 8, 44, 40, Pal("stone.light"));
  p.Ellipse(24, 12, 22, 10, Pal("stone.light"));
}
void Opening(Painter& p, Rgb colour) {
  p.Rect(8, 14, 32, 34, colour);
  p.Ellipse(24, 15, 16, 8, colour);
}
// An open leaf covers just a strip at the left, so the caller has to paint the Opening behind it.
// A closed leaf fills the whole opening by itself.
void Leaf(Painter& p, Rgb colour, bool open) {
  if (open) {  // swung aside against the jamb
    p.Poly({{8, 12}, {14, 16}, {14, 48}, {8, 48}}, colour);
    return;
  }
  Opening(p, colour);
  for (float x = 14; x < 40; x += 6) p.Line({x, 14}, {x, 47}, 1, Shade(colour, 0.7f));
}
// The cross-bar hangs six units below top, so it moves with the bars when a caller raises or
// lowers them.
void Bars(Painter& p, float top) {
  for (float x = 11; x < 40; x += 6) p.Line({x, top}, {x, 47}, 2, Pal("iron"));
  p.Rect(8, top + 6, 32, 2, Pal("iron"));
}
void Steps(Painter& p, bool up) {
  for (int k = 0; k < 5; k++) {
    // Going up, the steps widen and brighten downwards: the inset falls from 14 to 8 and the shade
    // rises from 0.6 to 1.0. Going down, they narrow and darken instead, from 8 to 14 and from 1.0
    // to 0.52.
    const float y = 16.0f + k * 6.5f, inset = up ? 8.0f + (4 - k) * 1.5f : 8.0f + k * 1.5f;
    p.Rect(inset, y, 48 - 2 * inset, 5.5f, Shade(Pal("stone.mid"), up ? 0.6f + 0.1f * k : 1.0f - 0.12f * k));
  }
}

void Door(Painter& p, int frame) {
  const Rgb dark = Pal("outline"), wood = Pal("wood.mid"), iron = Pal("iron");
  // The return comes before Arch, so this frame has no stone round it.
  if (frame == 15) {  // the edge exit is shown by the blinking arrow; this frame only marks it
    p.Poly({{10, 20}, {28, 20}, {28, 12}, {40, 24}, {28, 36}, {28, 28}, {10, 28}}, Pal("ui.brass"));
    return;
  }
  Arch(p);
  switch (frame) {
    case 0: Opening(p, dark), Leaf(p, wood, false), p.Ellipse(34, 32, 1.5f, 1.5f, Pal("gold")); break;
    // Four frames share the open leaf and differ in its colour alone; frame 3 is the one that
    // falls through to iron.
    case 1: case 3: case 6: case 9: Opening(p, dark), Leaf(p, frame == 1 ? wood : frame == 6 ? Pal("wood.dark") : frame == 9 ? Pal("stone.dark") : iron, true); break;
    case 2: Opening(p, iron), p.Rect(8, 24, 32, 2, Shade(iron, 0.6f)), p.Rect(8, 36, 32, 2, Shade(iron, 0.6f)); break;
    case 4: Opening(p, dark), Bars(p, 12); break;
    case 5: Leaf(p, Pal("wood.dark"), false), p.Rect(20, 26, 8, 10, Pal("gold")), p.Rect(23, 29, 2, 4, dark); break;
    // The stone is painted last and covers y = 8 to 16, which hides the tops of the bars and their
    // cross-bar at 14. Painted earlier, it would lie behind them.
    case 7: Opening(p, dark), Bars(p, 8), p.Rect(8, 8, 32, 8, Pal("stone.light")); break;
    case 8:
      Opening(p, Pal("stone.dark"));
      for (int k = 0; k < 3; k++) p.Ellipse(16.0f + k * 8, 28, 2.5f, 2.5f, Pal(k == 0 ? "grass.light" : k == 1 ? "ui.red" : "ui.blue"));
      break;
    case 10: Opening(p, dark), Steps(p, true); break;
    case 11: Opening(p, dark), Steps(p, false); break;
    case 12: Opening(p, dark); break;
    case 13: Opening(p, Shade(Pal("sky.glow"), 0.6f)); break;
    default: Opening(p, Pal("stone.dark")), p.Rect(12, 22, 24, 22, dark), p.Rect(12, 20, 24, 3, wood); break;  // a trapdoor
  }
}

// --- Decorations ------------------------------------------------------------------

void Flame(Painter& p, float x, float base, float h, float w, int phase) {
  // The two phases lean to opposite sides, so alternating them makes the flame flicker. Base is
  // the y of the flame's foot, and height is taken upwards from it.
  const float lean = phase % 2 ? 1.5f : -1.5f;
  p.Poly({{x - w, base}, {x - w * 0.6f, base - h * 0.6f}, {x + lean, base - h}, {x + w * 0.6f, base - h * 0.5f}, {x + w, base}}, Pal("lava.red"));
  p.Poly({{x - w * 0.6f, base}, {x + lean * 0.5f, base - h * 0.7f}, {x + w * 0.6f, base}}, Pal("lava.orange"));
  p.Ellipse(x, base - h * 0.15f, w * 0.35f, h * 0.15f, Pal("lava.yellow"));
}

// Frames: 0-1 campfire, 2-3 brazier, 4-5 wall torch, 6-7 candles, then
// three lava bubbles (8-10, 11-13, 14-16) that swell and burst once.
void Decoration(Painter& p, int frame) {
  // The parity gives 0 then 1 within a pair because the pairs start on even frames. The lava
  // frames come in threes and work out their own stage instead.
  const int phase = frame % 2;
  if (frame < 2) {
    for (int k = 0; k < 3; k++) p.Line({12.0f + k * 3, 40.0f - k * 2}, {36.0f - k * 3, 34.0f + k * 3}, 3, Pal("wood.dark"));
    // The flame goes over the logs and stands 24 high in phase 0 and 27 in phase 1.
    Flame(p, 24, 38, 24 + phase * 3, 10, phase);
  } else if (frame < 4) {
    p.Line({18, 44}, {24, 30}, 2, Pal("iron")), p.Line({30, 44}, {24, 30}, 2, Pal("iron"));
    p.Poly({{12, 22}, {36, 22}, {32, 30}, {16, 30}}, Pal("iron"));
    Flame(p, 24, 23, 16 + phase * 3, 10, phase);
  } else if (frame < 6) {
    p.Rect(21, 26, 6, 3, Pal("iron"));
    p.Line({24, 40}, {24, 22}, 3, Pal("wood.mid"));
    Flame(p, 24, 22, 13 + phase * 2, 5, phase);
  } else if (frame < 8) {
    for (int k = 0; k < 3; k++) {
      const float x = 16.0f + k * 8, h = 14.0f - (k % 2) * 4;
      p.Rect(x - 2, 40 - h, 4, h, Pal("bone"));
      // Adding k to the phase makes neighbouring candles lean opposite ways, and all three swap
      // sides in the next frame.
      p.Ellipse(x + ((k + phase) % 2 ? 0.5f : -0.5f), 37 - h, 1.2f, 2.5f, Pal("lava.yellow"));
    }
  } else {
    // Frame 12, for example, gives variant 1 and stage 1: the second bubble at its largest,
    // centred on x = 24 and drawn one unit above y = 34.
    const int variant = (frame - 8) / 3, stage = (frame - 8) % 3;
    const float x = 18.0f + variant * 6, y = 30.0f + (variant % 2) * 4;
    p.Ellipse(24, 32, 15, 9, Pal("lava.red"));
    p.Ellipse(24, 32, 11, 6, Pal("lava.orange"));
    if (stage == 0) p.Ellipse(x, y, 3, 2.5f, Pal("lava.yellow"));
    if (stage == 1) p.Ellipse(x, y - 1, 5.5f, 5, Pal("lava.yellow"));
    if (stage == 2) p.Ellipse(x, y, 5, 2, Pal("basalt")), p.Dot(static_cast<int>(x) - 4, static_cast<int>(y) - 5, Pal("lava.yellow"));
  }
}

}  // namespace

// The three wall files share Block and differ in the two palette names passed on, so a change to
// its shapes shows in all of them.
void AddDungeonRecipes(RecipeBook& b) {
  b["blocos.bmp"] = [](const ImageSpec& s) { return PaintedStrip(s, [](Painter& p, int f) { Block(p, f, "stone.mid", "stone.dark"); }); };
  b["blocos1.bmp"] = [](const ImageSpec& s) { return PaintedStrip(s, [](Painter& p, int f) { Block(p, f, "crypt.moss", "crypt.dark"); }); };
  b["blocos2.bmp"] = [](const ImageSpec& s) { return PaintedStrip(s, [](Painter& p, int f) { Block(p, f, "basalt", "lava.orange"); }); };
  b["portal.bmp"] = [](const ImageSpec& s) { return PaintedStrip(s, Portal); };
  b["portas.bmp"] = [](const ImageSpec& s) { return PaintedStrip(s, Door); };
  b["animacoes.bmp"] = [](const ImageSpec& s) { return PaintedStrip(s, Decoration); };
}

// Fight and pickup effects: hit splash, swing, magic, slime and arrow shots
// and their sparkles, smoke, death pieces, stains and remains, the coin and
// its glint.
#include <cmath>

#include "palette.h"
#include "raster.h"
#include "recipes.h"
#include "strip.h"

namespace {

// A splat: a main blob and drops thrown round it, placed by a fixed seed.
void Splat(Painter& p, float cx, float cy, float size, Rgb colour, uint32_t seed) {
  // The main blob is flattened to 0.7 of its width, and the drops below use the same 0.7 on their
  // vertical offset, so the whole splat looks as if it lies on the ground.
  p.Ellipse(cx, cy, size, size * 0.7f, colour);
  for (int k = 0; k < 6; k++) {
    // Hash01 is asked with 0, 1 and 2 so that angle, distance and radius vary separately for each
    // drop, while the same seed repeats the same splat on every run.
    const float a = Hash01(k, 0, seed) * 6.2832f, d = size * (0.8f + Hash01(k, 1, seed) * 0.8f), r = 1 + Hash01(k, 2, seed) * size * 0.35f;
    p.Ellipse(cx + std::cos(a) * d, cy + std::sin(a) * d * 0.7f, r, r * 0.8f, colour);
  }
}

// Builds a star as one polygon by alternating outer and inner corners, each 3.1416 / points
// further round. Four points give eight corners, 45 degrees apart. The single value c serves as
// both x and y of the centre.
void Burst(Painter& p, float c, int points, float outer, float inner, float turn, Rgb colour) {
  std::vector<Pt> star;
  for (int k = 0; k < points * 2; k++) {
    const float a = turn + 3.1416f * k / points, r = k % 2 ? inner : outer;
    star.push_back({c + std::cos(a) * r, c + std::sin(a) * r});
  }
  p.Poly(star, colour);
}

// Stains 0-5 red, 6-7 green; 8-9 a pile of bones, red and green.
void Stain(Painter& p, int frame) {
  const bool green = frame == 6 || frame == 7 || frame == 9;
  const Rgb wet = green ? Pal("slime.dark") : Pal("blood");
  if (frame >= 8) {
    // The frame goes into the seed, 98 or 99 here, so the two piles differ in shape as well as
    // colour.
    Splat(p, 24, 30, 9, wet, 90 + frame);
    p.Line({16, 30}, {30, 34}, 2, Pal("bone")), p.Line({20, 36}, {32, 26}, 2, Pal("bone"));
    p.Ellipse(22, 26, 4, 3.5f, Pal("bone")), p.Dot(20, 26, Pal("outline"));
    return;
  }
  // Remainders by 3, 2 and 4 vary position and size out of step. Frame 5 lands at (25, 28) with
  // size 7.5, and the sizes run from 6 to 10.5.
  Splat(p, 24 + (frame % 3) - 1, 26 + (frame % 2) * 2, 6.0f + (frame % 4) * 1.5f, wet, 30 + frame);
  p.Ellipse(22, 24, 2, 1.2f, Shade(wet, 1.4f));
}

// The six pieces a dying monster breaks into.
void DeathPiece(Painter& p, int frame) {
  switch (frame) {
    case 0: p.Ellipse(24, 24, 6, 5.5f, Pal("bone")), p.Ellipse(21.5f, 23.5f, 1.2f, 1.2f, Pal("outline")), p.Ellipse(26.5f, 23.5f, 1.2f, 1.2f, Pal("outline")); break;
    case 1: p.Line({18, 28}, {30, 20}, 2.5f, Pal("bone")), p.Ellipse(18, 28, 2.2f, 2.2f, Pal("bone")), p.Ellipse(30, 20, 2.2f, 2.2f, Pal("bone")); break;
    case 2: for (int k = 0; k < 3; k++) p.Line({18, 20.0f + k * 4}, {30, 22.0f + k * 4}, 1.6f, Pal("bone")); break;
    case 3: p.Ellipse(24, 24, 5, 4, Pal("blood")), p.Ellipse(23, 23, 2, 1.5f, Shade(Pal("blood"), 1.5f)); break;
    case 4: p.Line({21, 26}, {27, 22}, 2, Pal("bone.shadow")); break;
    default: p.Poly({{24, 17}, {28, 26}, {24, 29}, {20, 26}}, Pal("blood")); break;
  }
}

// Fakes a spin by changing only the half-width, 6, 4, 1.5, 4, at a constant height. The frame
// indexes widths directly, so it must stay within 0 to 3.
void Coin(Painter& p, int frame) {
  const float widths[] = {6, 4, 1.5f, 4};
  const Rgb face = frame == 3 ? Shade(Pal("gold"), 0.8f) : Pal("gold");
  p.Ellipse(24, 24, widths[frame], 6, face);
  // Frames 1 and 3 are equally wide; the darker face and the inner ellipse moved to 24.5 instead
  // of 23.5 tell them apart. Frame 2 is nearly edge-on and has no room for it.
  if (frame != 2) p.Ellipse(24 - (frame == 3 ? -0.5f : 0.5f), 24, widths[frame] * 0.45f, 3, Shade(face, 1.2f));
}

Canvas Arrow(const ImageSpec& spec) {
  int w, h;
  SingleSize(spec, w, h);
  // Small: the shot is drawn growing to four and a half times its size as
  // it flies at the viewer, and must stay shorter than the archer.
  Canvas c(w, h, magenta);
  // At 14 x 4, the size listed for flecha.bmp in first_pass.cpp, mid is 2, the head starts at 9.8
  // and the fletching ends at 3.5.
  const float mid = h / 2.0f, head = w * 0.7f, fletch = w * 0.25f;
  ThickLine(c, {1, mid}, {head, mid}, 1, Pal("wood.light"));
  // Subtracting 0.0f turns the int sizes into floats, since a braced list does not accept a
  // narrowing conversion.
  FillPolygon(c, {{head, 0}, {w - 0.0f, mid}, {head, h - 0.0f}}, Pal("steel"));
  FillPolygon(c, {{0, 0}, {fletch, mid - 0.5f}, {fletch, mid + 0.5f}, {0, h - 0.0f}}, Pal("banner.red"));
  return c;
}

}  // namespace

// Keys are file names with their extension. The frame drawers work out each pose from the frame
// number alone and carry nothing over from one frame to the next.
void AddEffectRecipes(RecipeBook& b) {
  b["manchasanguefx.bmp"] = [](const ImageSpec& s) { return PaintedStrip(s, Stain); };
  b["mortefx.bmp"] = [](const ImageSpec& s) { return PaintedStrip(s, DeathPiece); };
  b["moeda.bmp"] = [](const ImageSpec& s) { return PaintedStrip(s, Coin); };
  b["flecha.bmp"] = Arrow;
  b["hit.bmp"] = [](const ImageSpec& s) {
    return PaintedStrip(s, [](Painter& p, int f) {
      // Points cycle through 5, 6, 7 and the outer radius through 7 to 10, so frame 3 has five
      // points at radius 10.
      Burst(p, 11.5f, 5 + f % 3, 7.0f + (f % 4), 3, f * 0.5f, Pal("spark"));
      p.Ellipse(11.5f, 11.5f, 2.5f, 2.5f, f % 2 ? Pal("lava.yellow") : Pal("eye.white"));
    });
  };
  b["melee_fx.bmp"] = [](const ImageSpec& s) {
    return PaintedStrip(s, [](Painter& p, int f) {  // three claw marks drawn further each frame
      // Each mark keeps its start while its end moves 3 right and 5 down per frame: in frame 2 the
      // first runs from (5, 4) to (15, 18).
      for (int k = 0; k < 3; k++) p.Line({5.0f + k * 4, 4}, {5.0f + k * 4 + 4 + f * 3, 8.0f + f * 5}, 1.6f, Pal("eye.white"));
    });
  };
  b["magia.bmp"] = [](const ImageSpec& s) {
    return PaintedStrip(s, [](Painter& p, int f) {
      p.Ellipse(11, 11, 6, 6, Pal("magic.violet"));
      p.Ellipse(10, 10, 3, 3, Pal("magic.blue"));
      // A quarter turn per frame, so four frames close the loop. The two sparks sit on opposite
      // sides at radius 8, outside the ball's 6.
      const float a = f * 1.5708f;
      p.Ellipse(11 + std::cos(a) * 8, 11 + std::sin(a) * 8, 1.5f, 1.5f, Pal("spark"));
      p.Ellipse(11 - std::cos(a) * 8, 11 - std::sin(a) * 8, 1.2f, 1.2f, Pal("magic.blue"));
    });
  };
  b["blob_shot_green.bmp"] = [](const ImageSpec& s) {
    return PaintedStrip(s, [](Painter& p, int f) {
      // Gives -1, 1.5, 1, -1.5 for frames 0 to 3. Added to one radius and taken from the other, it
      // makes the blob 5 by 7, then 7.5 by 4.5, 7 by 5 and 4.5 by 7.5.
      const float squash = (f % 2 ? 1.5f : -1.0f) * (f < 2 ? 1 : -1);
      p.Ellipse(9.5f, 9.5f, 6 + squash, 6 - squash, Pal("slime"));
      p.Ellipse(7.5f, 7.5f, 1.6f, 1.2f, Pal("spark"));
    });
  };
  b["sparkle.bmp"] = [](const ImageSpec& s) {
    // The outer radius falls 11, 7, 3 over frames 0 to 2, staying above the inner 2; a further
    // frame would need a smaller step. The eighth turn puts points where the notches were.
    return PaintedStrip(s, [](Painter& p, int f) { Burst(p, 13, 4, 11.0f - f * 4, 2, f * 0.785f, Pal("magic.violet")), p.Ellipse(13, 13, 2, 2, Pal("spark")); });
  };
  b["sparkle_flecha.bmp"] = [](const ImageSpec& s) {
    // Here the radii fall 10, 6, 2, so frame 2 meets the inner radius and the star closes to a
    // small eight-sided dot.
    return PaintedStrip(s, [](Painter& p, int f) { Burst(p, 12, 4, 10.0f - f * 4, 2, f * 0.785f, Pal("spark")); });
  };
  b["brilho.bmp"] = [](const ImageSpec& s) {
    return PaintedStrip(s, [](Painter& p, int f) { Burst(p, 5.5f, 4, f ? 3.5f : 5.0f, 1.2f, 0, Pal("spark")); });
  };
  b["fumaca.bmp"] = [](const ImageSpec& s) {
    return PaintedStrip(s, [](Painter& p, int f) {  // a puff, then the same puff spreading
      const float r = 8.0f + f * 5;
      for (int k = 0; k < 5; k++) {
        // 1.2566 is a fifth of a circle, spacing the five lobes evenly; the 0.6 per frame rolls
        // them round as r grows from 8 to 13.
        const float a = k * 1.2566f + f * 0.6f;
        p.Ellipse(24 + std::cos(a) * r * 0.7f, 26 + std::sin(a) * r * 0.5f, r * 0.6f, r * 0.5f, Shade(Pal("smoke"), 0.9f + 0.05f * k));
      }
      // Painted last and lightest, to cover the middle where the lobes meet.
      p.Ellipse(24, 26, r * 0.7f, r * 0.55f, Shade(Pal("smoke"), 1.2f));
    });
  };
}

/*
 * Paints creatures, a shadow sheet and a severed head from ellipses, lines and polygons at fixed
 * coordinates centred near x = 24. Order matters: later shapes cover earlier ones, so far limbs
 * come first, then near limbs, bodies and faces. A creature function keeps no state; the step
 * alone changes the pose, and every colour is looked up by name through Pal. The shadow and the
 * head build whole strips instead, and reach callers through the recipe book.
 */
#include "beasts.h"

#include <cmath>

#include "palette.h"
#include "raster.h"
#include "strip.h"

void Beholder(Figure& f, int step) {
  const float cy = 24 - step * 2;
  const Rgb flesh = Pal("beholder.flesh");
  for (int k = 0; k < 4; k++) {  // eye stalks, waving with the step
    // Stalks fan over the top at 0.55 radian intervals, y growing downwards. Neighbours sway in
    // opposite directions: stalk 1 stands at -1.93 in step 0 and -1.73 in step 1.
    const float a = -2.4f + k * 0.55f + (step ? 0.12f : -0.08f) * (k % 2 ? 1 : -1);
    const Pt tip{24 + std::cos(a) * 19, cy + std::sin(a) * 17};
    f.Line({24 + std::cos(a) * 8, cy + std::sin(a) * 8}, tip, 1.6f, Shade(flesh, 0.85f));
    f.Ellipse(tip.x, tip.y, 2.4f, 2.4f, Pal("eye.white"));
    f.Dot(static_cast<int>(tip.x - 1), static_cast<int>(tip.y), Pal("outline"));
  }
  // Painted after the stalks, which start 8 from the centre, so the body hides their roots.
  f.Ellipse(24, cy, 13, 12, flesh);
  f.Ellipse(19, cy - 2, 6.5f, 5.5f, Pal("eye.white"));
  f.Ellipse(17, cy - 2, 3, 3.5f, Pal("eye.red"));
  f.Eye(16, static_cast<int>(cy - 3), Pal("outline"));
  f.Poly({{14, cy + 6}, {26, cy + 5}, {22, cy + 9}, {16, cy + 9}}, Pal("vashek.black"));  // the mouth
  for (int x = 16; x <= 23; x += 3) f.Dot(x, static_cast<int>(cy + 6), Pal("bone"));
}

void Bat(Figure& f, int step, bool big) {
  const float s = big ? 1.35f : 1.0f, cy = 24 + (step ? 3 : 0);
  const Rgb wing = Pal(big ? "bat2.wing" : "bat.wing"), fur = Pal("fur.brown");
  for (int side : {1, -1}) {
    // A negative offset raises the wing: 12 * s above the body in step 0, 6 * s below it in step
    // 1, while the body itself sinks by 3.
    const float up = step == 0 ? -12 * s : 6 * s;
    f.Poly({{24.0f + side * 3, cy - 2}, {24.0f + side * 12 * s, cy + up}, {24.0f + side * 19 * s, cy + up * 0.6f + 2},
            {24.0f + side * 15 * s, cy + 4}, {24.0f + side * 10 * s, cy + 2}, {24.0f + side * 6, cy + 5}},
           side > 0 ? Shade(wing, 0.85f) : wing);
  }
  f.Ellipse(24, cy + 1, 4.5f * s, 6 * s, fur);
  f.Ellipse(22, cy - 5 * s, 4 * s, 3.5f * s, fur);
  f.Poly({{19, cy - 6 * s}, {19.5f, cy - 12 * s}, {22, cy - 8 * s}}, fur);
  f.Poly({{23, cy - 8 * s}, {25.5f, cy - 12 * s}, {26, cy - 6 * s}}, Shade(fur, 0.85f));
  f.Eye(20, static_cast<int>(cy - 6 * s), Pal("eye.red"));
  if (big) f.Dot(21, static_cast<int>(cy - 2 * s), Pal("eye.white")), f.Dot(23, static_cast<int>(cy - 2 * s), Pal("eye.white"));
}

void Rat(Figure& f, int step) {
  const Rgb fur = Pal("fur.grey");
  std::vector<Pt> tail;
  for (int k = 0; k <= 6; k++) tail.push_back({34.0f + k * 2, 40 - std::sin(k * 0.7f + step) * 3});
  for (size_t k = 0; k + 1 < tail.size(); k++) f.Line(tail[k], tail[k + 1], 1.4f, Pal("skin.pale"));
  for (int k = 0; k < 2; k++) {
    // The feet move against each other: x = 18 and 32 in step 0, 22 and 28 in step 1.
    const float x = 20.0f + k * 10 + (step ? 2 : -2) * (k ? -1 : 1);
    f.Ellipse(x, 44, 2, 1.4f, Shade(fur, 0.7f));
  }
  f.Ellipse(27, 38.5f, 10, 6, fur);
  f.Ellipse(17, 38, 6, 4.5f, fur);
  f.Poly({{13, 36}, {8, 39.5f}, {13, 41}}, fur);
  f.Ellipse(18, 33, 2.5f, 2.5f, Pal("skin.pale"));
  f.Dot(8, 39, Pal("eye.red"));
  f.Eye(13, 37, Pal("eye.red"));
}

void Spider(Figure& f, int step) {
  const Rgb body = Pal("spider.body");
  for (int k = 0; k < 4; k++) {  // four legs a side, every other one lifted
    // The lift goes into the knee alone, so the feet keep their place and the legs only bend. Step
    // 0 raises legs 1 and 3, step 1 legs 0 and 2.
    const float x = 17.0f + k * 4, lift = ((k + step) % 2) ? -3.0f : 0.0f;
    for (int side : {1, -1}) {
      const Pt knee{x + side * 2 - 4 + k * 1.5f * side, 26 + lift + (side > 0 ? 0 : 2)};
      const Pt foot{x - 8 + k * 5.0f * (side > 0 ? 1.0f : 0.8f), 44.0f + (side > 0 ? 0 : -1)};
      f.Line({x, 35}, knee, 1.8f, side > 0 ? Shade(body, 0.75f) : body);
      f.Line(knee, foot, 1.6f, side > 0 ? Shade(body, 0.75f) : body);
    }
  }
  f.Ellipse(31, 32, 9, 8, body);
  f.Poly({{30, 28}, {33, 28}, {31.5f, 31}}, Pal("blood"));  // the red mark
  f.Poly({{30, 34}, {33, 34}, {31.5f, 31}}, Pal("blood"));
  f.Ellipse(19, 35, 6, 5, Shade(body, 1.2f));
  f.Eye(14, 33, Pal("eye.red"));
  f.Dot(17, 32, Pal("eye.red"));
  f.Line({14, 38}, {13, 41}, 1.4f, Pal("bone"));  // fangs
}

void Scorpion(Figure& f, int step) {
  const Rgb shell = Pal("scorpion.shell");
  for (int k = 0; k < 3; k++) {
    const float x = 22.0f + k * 4, lift = ((k + step) % 2) ? -2.0f : 0.0f;
    f.Line({x, 39}, {x - 3, 44 + lift}, 1.4f, Shade(shell, 0.7f));
    f.Line({x, 39}, {x + 3, 44 + lift}, 1.4f, Shade(shell, 0.7f));
  }
  std::vector<Pt> tail;  // the tail arches over the back
  for (int k = 0; k <= 5; k++) {
    const float a = 3.1416f * k / 6.0f + (step ? 0.1f : 0);
    // The sine terms bend the arch while the k terms pull it forward and up: in step 0 it runs
    // from about (30, 31) to (27, 23), leaving the sting above the back.
    tail.push_back({30 + std::sin(a) * 9 - k * 1.5f, 36 - std::sin(a * 0.9f + 0.3f) * 16 - k * 1.2f});
  }
  for (size_t k = 0; k + 1 < tail.size(); k++) f.Line(tail[k], tail[k + 1], 4, shell);
  // Discs over the joints hide the corners between segments; they shrink from 3.2 to 2.2 wide in
  // radius and darken towards the sting.
  for (size_t k = 0; k < tail.size(); k++) f.Ellipse(tail[k].x, tail[k].y, 3.2f - k * 0.2f, 3 - k * 0.2f, Shade(shell, 1.0f - k * 0.04f));
  f.Poly({{tail.back().x - 1, tail.back().y}, {tail.back().x - 6, tail.back().y + 4}, {tail.back().x - 1, tail.back().y + 3}}, Pal("outline"));
  f.Ellipse(25, 38, 9, 4.5f, shell);
  f.Line({18, 37}, {11.0f, 34.0f - step}, 2.2f, shell);  // pincers
  // The upper pincer rises as the lower one drops, widening the gap between their centres from 8
  // to 10.
  f.Ellipse(9, 33 - step, 3.5f, 2.6f, shell);
  f.Line({18, 40}, {11.0f, 41.0f + step}, 2.2f, Shade(shell, 0.85f));
  f.Ellipse(9, 41 + step, 3.5f, 2.6f, Shade(shell, 0.85f));
  f.Eye(17, 36, Pal("outline"));
}

void Elemental(Figure& f, int step) {
  const char* layers[] = {"lava.red", "elemental.fire", "lava.yellow"};
  for (int l = 0; l < 3; l++) {
    // Each layer is narrower and starts lower than the one before, so the outer colours stay
    // visible as a rim.
    const float w = 13 - l * 4, top = 6 + l * 6;
    std::vector<Pt> flame{{24 - w * 0.4f, 45}, {24 - w, 34}};
    for (int k = 0; k <= 6; k++) {  // tongues that change height with the step
      // Including l in the parity keeps the tongues of adjacent layers from lining up. In layer 0
      // the middle point is at y = 6 in step 0 and 12 in step 1.
      const float x = 24 - w + 2 * w * k / 6.0f, tall = ((k + step + l) % 2) ? 0 : 6;
      flame.push_back({x, top + tall + std::abs(k - 3) * 3.0f});
    }
    flame.push_back({24 + w, 34});
    flame.push_back({24 + w * 0.4f, 45});
    f.Poly(flame, Pal(layers[l]));
  }
  f.Eye(18, 26, Pal("spark"));
  f.Eye(23, 26, Pal("spark"));
}

void Blob(Figure& f, int step) {
  const float rx = step ? 13 : 11, ry = step ? 9 : 11;
  // Centring at 44 - ry keeps the underside at y = 44 whether the blob is tall (11 by 11) or
  // squashed (13 by 9).
  f.Ellipse(24, 44 - ry, rx, ry, Pal("blob.green"));
  f.Rect(24 - rx, 42, rx * 2, 3, Pal("slime.dark"));
  f.Ellipse(19, 38 - ry, 2.5f, 1.6f, Pal("spark"));
  f.Eye(18, static_cast<int>(44 - ry), Pal("outline"));
  f.Eye(23, static_cast<int>(44 - ry), Pal("outline"));
}

namespace {

// The unit shadow: soft ellipses of three sizes, dithered at their rim.
Canvas Shadows(const ImageSpec& spec) {
  return DrawnStrip(spec, [](Canvas& c, int frame) {
    const float rx = 10.0f + frame * 5, ry = 3.0f + frame;
    for (int y = 0; y < c.height; y++)
      for (int x = 0; x < c.width; x++) {
        // d is the squared distance scaled to the ellipse, 1 at its edge, measured from pixel
        // centres.
        const float u = (x + 0.5f - 24) / rx, v = (y + 0.5f - 42) / ry, d = u * u + v * v;
        // Solid up to d = 0.6; beyond that the dither level falls from 1 to 0 at the edge, for
        // example 0.5 at d = 0.8.
        if (d <= 1 && (d < 0.6f || Dithered(x, y, (1 - d) / 0.4f))) c.Put(x, y, Pal("outline"));
      }
  });
}

// Vashek's head as it lies on the floor, turned two ways.
Canvas VashekHead(const ImageSpec& spec) {
  return PaintedStrip(spec, [](Painter& p, int frame) {
    // Both frames use the same coordinates; only this flag differs between them.
    Figure f(p, frame == 1);
    f.Ellipse(22, 38, 9, 3, Pal("vashek.blood"));  // the pool
    f.Ellipse(24, 30, 8, 8.5f, Pal("vampire.skin"));
    f.Ellipse(25, 25, 8, 4.5f, Pal("vashek.black"));
    f.Poly({{26, 21}, {30, 14}, {31, 19}, {35, 15}, {34, 22}}, Pal("vashek.gold"));  // the crown, askew
    f.Line({18, 29}, {21, 29}, 1, Pal("outline"));  // closed eyes
    f.Line({24, 29}, {27, 29}, 1, Pal("outline"));
    f.Dot(21, 34, Pal("eye.white"));
    f.Line({24, 36}, {24, 41}, 1.2f, Pal("blood"));
  });
}

}  // namespace

void AddBeastExtras(RecipeBook& book) {
  book["sombra.bmp"] = Shadows;
  book["cabeca_vashek.bmp"] = VashekHead;
}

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

// Eight legs fanned across the whole frame, so that each stands apart: the
// near side's four (lighter, in front of the body, feet on the lowest rows)
// alternate with the far side's four (darker, behind it, feet two rows
// higher); each rises to a high knee and falls to its foot, the front legs
// reaching ahead and the back legs behind. Every other leg lifts at each
// step.
void Spider(Figure& f, int step) {
  const Rgb body = Pal("spider.body"), far = Shade(body, 0.75f), near = Shade(body, 1.8f);
  auto leg = [&](int j) {  // j: 0 the front-most foot to 7 the back-most
    const bool nearSide = j % 2 == 0;
    const float lift = ((j / 2 + step + (nearSide ? 0 : 1)) % 2) ? 3.0f : 0.0f;
    const float out = std::abs(j - 3.5f);  // how far from the middle the leg reaches
    const Pt root{19.0f + j * 1.2f, nearSide ? 34.0f : 31.0f};
    const Pt foot{3.0f + j * 6.0f, (nearSide ? 45.0f : 42.0f) - lift};
    const Pt knee{root.x + (foot.x - root.x) * 0.65f, 16.0f + (3.5f - out) * 3.0f + (nearSide ? 1.0f : -1.0f) - lift};
    const Rgb c = nearSide ? near : far;
    f.Line(root, knee, nearSide ? 2.2f : 1.9f, c);
    f.Line(knee, foot, nearSide ? 1.8f : 1.5f, c);
  };
  for (int j = 1; j < 8; j += 2) leg(j);
  f.Ellipse(31, 30, 8.5f, 7, body);  // the abdomen
  f.Poly({{30, 26}, {33, 26}, {31.5f, 29}}, Pal("blood"));  // the red mark
  f.Poly({{30, 32}, {33, 32}, {31.5f, 29}}, Pal("blood"));
  f.Ellipse(20, 33, 5.5f, 4.5f, Shade(body, 1.15f));  // head and thorax
  for (int j = 0; j < 8; j += 2) leg(j);
  f.Eye(15, 31, Pal("eye.red"));
  f.Dot(18, 30, Pal("eye.red"));
  f.Line({15, 36}, {14, 39}, 1.4f, Pal("bone"));  // fangs
}

// One jointed body: the segments overlap into a single shell, the tail
// rises from its back end in a high arch and the sting hangs over the head.
void Scorpion(Figure& f, int step) {
  const Rgb shell = Pal("scorpion.shell"), dark = Shade(shell, 0.7f);
  for (int k = 0; k < 4; k++) {  // legs under the body, every other one lifted
    const float x = 18.0f + k * 4.5f, lift = ((k + step) % 2) ? -2.0f : 0.0f;
    f.Line({x, 39}, {x - 3, 45 + lift}, 1.5f, dark);
  }
  const Pt tail[] = {{33, 37}, {37, 33}, {39, 28}, {39, 23}, {37, 18.5f}, {33, 15.5f}, {28.5f, 15}};
  const float sway = step ? 1.0f : 0.0f;
  for (int k = 6; k >= 0; k--) {  // from the tip back, so each segment laps over the next
    const float r = 4.2f - k * 0.35f;
    f.Ellipse(tail[k].x + (k > 2 ? sway : 0), tail[k].y, r, r * 0.95f, k % 2 ? Shade(shell, 0.9f) : shell);
  }
  const Pt tip{tail[6].x + sway, tail[6].y};
  f.Poly({{tip.x - 1, tip.y - 2}, {tip.x - 6, tip.y + 1}, {tip.x - 3, tip.y + 5}, {tip.x, tip.y + 2}}, Pal("blood"));  // the sting, red so it shows on dark floors
  f.Poly({{12, 37}, {16, 33.5f}, {32, 34}, {36, 37}, {32, 41}, {16, 41}}, shell);  // the body
  for (float x : {20.0f, 25.0f, 30.0f}) f.Line({x, 34.5f}, {x, 40.5f}, 1, dark);  // its plates
  f.Line({14, 36}, {7.0f, 33.0f - step}, 2.4f, shell);  // pincers
  f.Ellipse(5.5f, 32 - step, 3.5f, 2.8f, shell);
  f.Poly({{3, 30.0f - step}, {0.5f, 28.0f - step}, {4, 31.0f - step}}, shell);
  f.Line({14, 39}, {7.0f, 41.0f + step}, 2.4f, Shade(shell, 0.85f));
  f.Ellipse(5.5f, 42 + step, 3.5f, 2.8f, Shade(shell, 0.85f));
  f.Eye(14, 35, Pal("outline"));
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

// Vashek's head: the pale face in profile, the slicked hair's widow's peak,
// a pointed ear, the fangs bared, the crown fallen askew and a pool of
// blood. Frame 0 lies on its side, crown to the right: the ending turns it a
// quarter back and shows it upright, and it lies so on the floor; frame 1
// stands on its neck, facing the other way.
Canvas VashekHead(const ImageSpec& spec) {
  return PaintedStrip(spec, [](Painter& p, int frame) {
    Figure f(p, frame == 1, frame == 0);
    const Rgb skin = Pal("vampire.skin");
    f.Ellipse(24, 40, 15, 4, Pal("vashek.blood"));  // the pool
    f.Ellipse(25, 30, 10, 9.5f, skin);
    f.Poly({{15, 31}, {11, 34}, {15, 36}}, skin);  // the nose
    f.Ellipse(28, 25, 9, 6, Pal("vashek.black"));  // the hair
    f.Poly({{19, 22}, {24, 28}, {27, 21}}, Pal("vashek.black"));  // its widow's peak
    f.Poly({{30, 29}, {37, 24}, {33, 33}}, Shade(skin, 0.9f));  // the pointed ear
    f.Poly({{30, 19}, {32, 11}, {34, 16}, {37, 10}, {38, 16}, {41, 12}, {40, 20}}, Pal("vashek.gold"));  // the crown, askew
    f.Line({15, 26.5f}, {22, 25.5f}, 1.4f, Pal("vashek.black"));  // the brow
    f.Eye(17, 28, Pal("eye.red"));  // the eye, staring still
    f.Line({15, 37}, {23, 37}, 1.4f, Pal("outline"));  // the mouth
    for (int x : {17, 20}) f.Dot(x, 38, Pal("eye.white")), f.Dot(x, 39, Pal("eye.white"));  // the fangs
    f.Line({22, 39}, {22, 43}, 1.2f, Pal("blood"));
  });
}

}  // namespace

void AddBeastExtras(RecipeBook& book) {
  book["sombra.bmp"] = Shadows;
  book["cabeca_vashek.bmp"] = VashekHead;
}

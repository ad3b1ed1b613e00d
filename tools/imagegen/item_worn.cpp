#include "item_worn.h"

#include <cmath>
#include <string>
#include <vector>

#include "item_weapons.h"
#include "raster.h"

void Helmet(Painter& p, const Look& look) {
  const Rgb m = look.material.base;
  const std::string& s = look.shape;
  if (s == "cap") {  // a low skullcap with a turned-up rim
    p.Poly(Dome(24, 32, 14, 13), m);
    p.Rect(8, 30, 32, 6, Shade(m, 0.8f));
    p.Line({24, 20}, {24, 30}, 1, Shade(m, 0.65f));
    return;
  }
  if (s == "greathelm") {  // a closed pot: eye slits, breathing holes; a flat top, a sugarloaf or a crest
    const int form = look.tier % 3;
    const float top = form == 1 ? 10.0f : 6.0f;
    p.Poly({{11, top}, {37, top}, {40, top + 5}, {40, 44}, {8, 44}, {8, top + 5}}, m);
    if (form == 1) p.Poly({{11, 11}, {24, 1}, {37, 11}}, m);
    if (form == 2) p.Poly({{18, 7}, {21, 1}, {27, 1}, {30, 7}}, Shade(m, 0.85f));
    p.Rect(11, 20, 10, 3, hollow);
    p.Rect(27, 20, 10, 3, hollow);
    p.Rect(22.5f, 7, 3, 36, Shade(m, 1.2f));
    for (int k = 0; k < 3; k++) p.Dot(30 + 2 * k, 30 + (k % 2) * 2, hollow), p.Dot(30 + 2 * k, 34 + (k % 2) * 2, hollow);
    return;
  }
  if (s == "hornedhelm")
    for (int side : {-1, 1}) p.Poly({{24 + side * 10.0f, 18}, {24 + side * 21.0f, 3}, {24 + side * 15.0f, 22}}, {228, 216, 186});
  // An open helm: dome, brow band, cheek guards and a nose guard over the
  // dark face; the better helms add a comb, a spike and neck guard, a plume.
  const int form = s == "helm" ? look.tier % 4 : 0;
  if (form == 1) p.Poly({{19, 12}, {22, 4}, {29, 4}, {31, 12}}, Shade(m, 0.85f));
  if (form == 2) {
    p.Poly({{21, 10}, {24, 1}, {27, 10}}, Shade(m, 1.1f));
    p.Poly({{6, 26}, {42, 26}, {46, 34}, {2, 34}}, Shade(m, 0.8f));
  }
  if (form == 3) p.Poly({{22, 10}, {26, 2}, {36, 1}, {45, 8}, {44, 16}, {38, 10}, {30, 10}}, {206, 44, 48});
  p.Poly(Dome(24, 25, 15, 17), m);
  p.Rect(13, 25, 22, 13, hollow);
  p.Poly({{9, 25}, {16, 25}, {16, 38}, {11, 42}, {9, 38}}, Shade(m, 0.9f));
  p.Poly({{32, 25}, {39, 25}, {39, 38}, {37, 42}, {32, 38}}, Shade(m, 0.9f));
  p.Rect(9, 21, 30, 5, Shade(m, 0.85f));
  p.Rect(22, 24, 4, 12, m);
  if (s == "crownhelm")
    p.Poly({{10, 14}, {12, 2}, {18, 9}, {24, 1}, {30, 9}, {36, 2}, {38, 14}}, look.accent.base);
}

namespace {

// Round studs standing out of an outline, as rivets on a rim or a strap.
void Studs(Painter& p, Pt c, float r, int count, float size, Rgb colour) {
  for (int k = 0; k < count; k++) {
    const float a = 6.2832f * k / count;
    p.Ellipse(c.x + std::cos(a) * r, c.y + std::sin(a) * r, size, size, colour);
  }
}

}  // namespace

void Body(Painter& p, const Look& look) {
  const Rgb m = look.material.base;
  const std::string& s = look.shape;
  const int tier = look.tier;
  if (s == "breastplate") {  // the chest alone, its ridge catching the light
    p.Poly({{13, 8}, {20, 8}, {24, 12}, {28, 8}, {35, 8}, {38, 22}, {34, 40}, {14, 40}, {10, 22}}, m);
    p.Line({24, 13}, {24, 38}, 1.6f, Shade(m, 1.3f));
    p.Line({15, 31}, {33, 31}, 1.0f, Shade(m, 0.7f));
    p.Rect(12, 20, 3, 3, grip), p.Rect(33, 20, 3, 3, grip);  // the straps' buckles
    return;
  }
  if (s == "plate") {  // full armour: pauldrons, chest and the tassets below the waist
    const float pauldron = tier % 3 == 1 ? 8.5f : 7.0f, tassets = tier % 3 == 2 ? 11.0f : 8.0f;
    p.Poly({{12, 8}, {36, 8}, {38, 24}, {34, 36}, {14, 36}, {10, 24}}, m);
    p.Rect(13, 36, 10, tassets, Shade(m, 0.85f));
    p.Rect(25, 36, 10, tassets, Shade(m, 0.85f));
    for (float side : {-1.0f, 1.0f}) {
      const float x = 24 + side * 15;
      if (tier % 3 == 2) p.Poly({{x - 3, 9}, {x + side * 6, 1}, {x + 3, 9}}, Shade(m, 1.1f));  // a spiked ridge
      p.Ellipse(x, 13, pauldron, pauldron, Shade(m, 0.9f));
    }
    if (tier % 3 == 1) p.Rect(17, 3, 14, 6, Shade(m, 0.8f));  // a gorget round the neck
    p.Line({24, 10}, {24, 34}, 1.2f, Shade(m, 1.3f));
    return;
  }
  if (s == "tunic") {  // long sleeves; the padded jacket flares and has a collar
    const float flare = tier % 2 ? 5.0f : 0.0f;
    p.Poly({{4, 18}, {14, 8}, {34, 8}, {44, 18}, {38, 24}, {34, 20}, {34 + flare, 42}, {14 - flare, 42}, {14, 20}, {10, 24}}, m);
    if (tier % 2) p.Poly({{17, 9}, {19, 3}, {29, 3}, {31, 9}}, Shade(m, 0.85f));
  } else if (s == "mail") {  // short sleeves and a hem below the hips: scales, plain rings, a coif, dragon's spines
    const int form = tier % 4;
    std::vector<Pt> hem;
    for (int k = 0; k <= 6; k++) hem.push_back({36 - k * 4.0f, 46 - (form == 0 && k % 2 ? 5.0f : 0.0f)});
    std::vector<Pt> outline = {{5, 22}, {14, 8}, {34, 8}, {43, 22}, {36, 27}, {36, 46}};
    outline.insert(outline.end(), hem.begin(), hem.end());
    outline.insert(outline.end(), {{12, 45}, {13, 26}});
    p.Poly(outline, m);
    if (form == 2) p.Ellipse(24, 8, 9, 7, Shade(m, 0.9f));
    if (form == 3)
      for (float side : {-1.0f, 1.0f}) p.Poly({{24 + side * 9, 8}, {24 + side * 19, 5}, {24 + side * 15, 13}}, Shade(m, 1.15f));
  } else {  // a sleeveless jerkin; studded leather has pads on the shoulders
    p.Poly({{12, 8}, {20, 8}, {24, 14}, {28, 8}, {36, 8}, {36, 42}, {12, 42}}, m);
    if (tier % 2)
      for (float side : {-1.0f, 1.0f})
        p.Poly({{24 + side * 8, 7}, {24 + side * 16, 9}, {24 + side * 17, 17}, {24 + side * 10, 15}}, Shade(m, 0.85f));
  }
  if (s == "mail" || look.material.base.r < 130)
    for (int y = 14; y < 40; y += 4)
      for (int x = 16 + (y / 4) % 2 * 2; x < 33; x += 4) p.Dot(x, y, Shade(m, s == "mail" ? 0.6f : 1.35f));
  if (s == "jerkin")
    for (int y = 16; y < 38; y += 5) p.Line({22, static_cast<float>(y)}, {26, y + 2.0f}, 1, cord);
  p.Rect(13, 34, 22, 3, s == "mail" ? grip : Shade(m, 0.7f));
}

// Trousers hang from a waistband and flare, fit or end in turned cuffs;
// greaves are two plates on straps that stand out at the knee
// with round, wide, pointed or winged knee plates and a flared ankle.
struct LegForm {
  float flare, cuff, knee;
  bool pointedKnee, wings;
};

constexpr LegForm trouserForms[] = {{3, 0, 0, false, false}, {0, 0, 0, false, false}, {-1.5f, 2.5f, 0, false, false}};
constexpr LegForm greaveForms[] = {{0, 0, 6.5f, false, false}, {0, 4, 6.5f, false, false}, {3, 0, 9, true, false},
                                   {0, 0, 7.5f, false, true},    {0, 3, 9, true, false}};

void Legs(Painter& p, const Look& look) {
  const Rgb m = look.material.base;
  const bool greaves = look.shape == "greaves";
  const LegForm& f = greaves ? FormOf(look, greaveForms) : FormOf(look, trouserForms);
  if (!greaves) p.Rect(12, 6, 24, 6, Shade(m, 0.85f));
  for (float x0 : {12.0f, 25.0f}) {
    if (greaves) p.Rect(x0 + 3, 5, 5, 7, grip);  // each plate hangs from its own strap
    p.Poly({{x0, 11}, {x0 + 11, 11}, {x0 + 10 + f.flare / 2, 44}, {x0 + 1 - f.flare, 44}}, m);
    const float cx = x0 + 5.5f;
    if (f.cuff > 0) p.Rect(cx - 5.5f - f.cuff / 2, 39, 11 + f.cuff, 5, Shade(m, 0.85f));
    if (f.wings) p.Poly({{cx - 10, 19}, {cx + 10, 19}, {cx, 31}}, Shade(m, 0.9f));
    if (f.pointedKnee) p.Poly({{cx, 19}, {cx + f.knee + 1, 27}, {cx, 35}, {cx - f.knee - 1, 27}}, Shade(m, 0.9f));
    else if (f.knee > 0) p.Ellipse(cx, 27, f.knee, 4.5f, Shade(m, 0.9f));
  }
}

// A pair seen from the side, toes to the left, the far one higher and darker;
// better pairs turn down a wide cuff, shoe the toe in a point, wear a spur.
struct FootForm {
  float toe, cuff;
  bool spur;
};

constexpr FootForm bootForms[] = {{0, 0, false}, {0, 5, false}, {4, 0, true}, {2, 5, true}};
constexpr FootForm sabatonForms[] = {{0, 0, false}, {5, 0, false}, {3, 0, true}, {5, 4, true}};

void Feet(Painter& p, const Look& look) {
  const std::string& s = look.shape;
  const FootForm& f = s == "boots" ? FormOf(look, bootForms) : s == "sabatons" ? FormOf(look, sabatonForms) : bootForms[0];
  const float top = s == "shoes" ? 28.0f : s == "boots" ? 10.0f : 8.0f, toe = (s == "sabatons" ? 12.0f : 9.0f) + f.toe;
  for (int k = 0; k < 2; k++) {
    const Rgb m = k == 0 ? Shade(look.material.base, 0.8f) : look.material.base;
    const float x = 30 - k * 12.0f, y = -3 + k * 3.0f;
    p.Poly({{x, top + y}, {x + 11, top + y}, {x + 11, 42 + y}, {x - toe + 2, 42 + y}, {x - toe, 39 + y}, {x - toe + 2, 36 + y}, {x, 34 + y}}, m);
    p.Rect(x - toe + 1, 41 + y, toe + 10, 2.5f, hollow);  // the sole
    if (f.spur && k == 0) p.Poly({{x + 11, 36 + y}, {x + 17, 38 + y}, {x + 11, 40 + y}}, {236, 190, 58});
    if (f.cuff > 0) p.Rect(x - f.cuff / 2, top + y, 11 + f.cuff, 6, Shade(m, 1.15f));
    if (s == "shoes") p.Line({x - 2, 35 + y}, {x + 4, 31 + y}, 1, cord);  // laces
    if (s == "boots") p.Rect(x - 1, top + y, 13, 4, Shade(m, 1.2f));  // the turned-down top
    if (s == "sabatons")
      for (float sy = top + y + 5; sy < 38 + y; sy += 5) p.Line({x - (sy > 33 + y ? toe - 3 : 0), sy}, {x + 11, sy}, 1, Shade(m, 0.6f));
  }
}

// Gloves have a straight cuff, gauntlets a flared one; the better gauntlets
// end in claws, reach further down the arm or fan out their cuff's edge.
void Hand(Painter& p, const Look& look) {
  const Rgb m = look.material.base;
  const bool gauntlets = look.shape == "gauntlets";
  const int form = gauntlets ? look.tier % 6 : 0;
  if (gauntlets) {
    const float bottom = form == 3 ? 47.0f : 44.0f, flare = form == 3 ? 12.0f : 9.0f;
    p.Poly({{14, 30}, {34, 30}, {34 + flare, bottom}, {14 - flare, bottom}}, Shade(m, 0.85f));
    if (form == 4)  // a cuff edged in points
      for (float x : {9.0f, 24.0f, 39.0f}) p.Poly({{x - 6, 43}, {x, 48}, {x + 6, 43}}, Shade(m, 0.85f));
  } else {
    p.Rect(14, 32, 20, 12, cuff);
    if (look.tier % 2)  // studs on the cuff's strap
      for (float x : {12.5f, 35.5f}) p.Ellipse(x, 38, 2.5f, 2.5f, {200, 204, 214});
  }
  p.Poly({{12, 16}, {36, 16}, {36, 34}, {12, 34}}, m);
  for (int k = 0; k < 4; k++) {
    const float x = 13 + k * 6.0f, y = 4 + (k == 0 || k == 3 ? 4.0f : 0);
    p.Rect(x, y, 5, 14, m);
    if (form == 1 || form == 5) p.Poly({{x, y + 1}, {x + 2.5f, y - 4}, {x + 5, y + 1}}, Shade(m, 1.1f));  // claws
  }
  p.Poly({{36, 20}, {44, 14}, {46, 18}, {36, 30}}, m);
  if (gauntlets)
    for (int k = 0; k < 4; k++) p.Line({13 + k * 6.0f, 11}, {18 + k * 6.0f, 11}, 1, Shade(m, 0.6f));
  if (Marked(look, "spiked"))  // spikes along the back of the hand and the cuff
    for (float y : {17.0f, 24.0f, 31.0f, 38.0f}) p.Poly({{y < 32 ? 12.0f : 14.0f, y}, {y < 32 ? 4.0f : 6.0f, y + 2.5f}, {y < 32 ? 12.0f : 14.0f, y + 5}}, Shade(m, 1.15f));
}

namespace {

// A stone's cut follows its gem, on rings and amulets alike: rubies round,
// onyx a flat square, sapphires a tall oval, emeralds a long lozenge,
// diamonds a pointed star.
void Stone(Painter& p, Pt c, float size, const Look& look) {
  const Rgb stone = look.accent.base;
  const std::string& gem = look.accentWord;
  if (gem == "black") {
    p.Rect(c.x - size, c.y - size * 0.7f, size * 2, size * 1.4f, stone);
  } else if (gem == "blue") {
    p.Ellipse(c.x, c.y, size * 0.75f, size * 1.2f, stone);
  } else if (gem == "green") {
    p.Poly({{c.x - size * 1.3f, c.y}, {c.x, c.y - size * 0.8f}, {c.x + size * 1.3f, c.y}, {c.x, c.y + size * 0.8f}}, stone);
  } else if (gem == "white") {
    std::vector<Pt> star;
    for (int k = 0; k < 8; k++) {
      const float a = 0.7854f * k, r = size * (k % 2 ? 0.5f : 1.35f);
      star.push_back({c.x + std::sin(a) * r, c.y - std::cos(a) * r});
    }
    p.Poly(star, stone);
  } else {
    p.Ellipse(c.x, c.y, size, size * 0.85f, stone);
  }
}

}  // namespace

namespace {

// The rings' hoops: round, a broad oval, beaded, tall, wide, thick.
struct HoopForm {
  float rx, ry, innerRx, innerRy;
  int beads;
};

constexpr HoopForm hoopForms[] = {{15, 13, 10, 8, 0},  {17, 12, 11, 7, 0},  {13, 12, 9, 8, 16},
                                  {13, 15, 8, 10, 0},  {16, 14, 12, 10, 0}, {14, 12, 7, 5, 0}};

// Amulets' pendants: a disc, a lozenge, a tall oval, a rayed sun, a drop,
// a shield, a crowned disc, a disc on bat's wings.
void Pendant(Painter& p, int tier, Rgb m) {
  switch (tier % 8) {
    case 1: p.Poly({{24, 20}, {35, 32}, {24, 44}, {13, 32}}, m); break;
    case 2: p.Ellipse(24, 33, 7.5f, 11, m); break;
    case 3: Spikes(p, {24, 32}, 8, 8, {m}); p.Ellipse(24, 32, 8, 8, m); break;
    case 4: p.Poly({{24, 22}, {32, 32}, {30, 38}, {24, 46}, {18, 38}, {16, 32}}, m); break;
    case 5: p.Poly({{14, 22}, {34, 22}, {34, 32}, {24, 45}, {14, 32}}, m); break;
    case 6:
      p.Poly({{16, 26}, {17, 18}, {21, 22}, {24, 16}, {27, 22}, {31, 18}, {32, 26}}, Shade(m, 1.1f));
      p.Ellipse(24, 33, 9, 9, m);
      break;
    case 7:
      for (float side : {-1.0f, 1.0f}) p.Poly({{24, 26}, {24 + side * 19, 22}, {24 + side * 15, 32}, {24 + side * 11, 30}, {24, 38}}, Shade(m, 0.8f));
      p.Ellipse(24, 32, 7, 8, m);
      break;
    default: p.Ellipse(24, 32, 9.5f, 10, m);
  }
}

}  // namespace

void Jewel(Painter& p, const Look& look) {
  const Rgb m = look.material.base;
  const std::string& s = look.shape;
  if (s == "band") {  // the thin, plain ring
    p.Ellipse(24, 28, 12, 10.5f, m);
    p.Erase(24, 28, 9.5f, 8);
    return;
  }
  if (s == "ring") {
    const HoopForm& f = FormOf(look, hoopForms);
    for (int k = 0; k < f.beads; k++) {
      const float a = 6.2832f * k / f.beads;
      p.Ellipse(24 + std::cos(a) * f.rx, 28 + std::sin(a) * f.ry, 1.7f, 1.7f, Shade(m, 1.1f));
    }
    p.Ellipse(24, 28, f.rx, f.ry, m);
    p.Erase(24, 28, f.innerRx, f.innerRy);
    if (HasAccent(look)) Stone(p, {24, 27 - f.ry}, 6, look);
    return;
  }
  for (int k = 0; k <= 10; k++) {
    const float a = 3.1416f * k / 10.0f;
    const Pt c{24 - 16 * std::cos(a), 6 + 18 * std::sin(a)};
    p.Ellipse(c.x, c.y, 1.4f, 1.4f, s == "amulet" ? m : cord);
  }
  if (s == "charm") {
    p.Poly({{20, 26}, {28, 26}, {24, 44}}, m);
  } else if (s == "fangs") {  // three teeth hung along the cord
    for (int k = -1; k <= 1; k++) {
      const float x = 24 + k * 9.0f, y = k == 0 ? 24.0f : 20.0f;
      p.Poly({{x - 3, y}, {x + 3, y}, {x + k * 2.0f, y + (k == 0 ? 16.0f : 12.0f)}}, m);
    }
  } else {
    Pendant(p, look.tier, m);
    if (HasAccent(look)) {
      Stone(p, {24, 33}, 4.5f, look);
    } else {  // a plain medallion with a star struck into it
      for (int k = 0; k < 4; k++) {
        const float a = 0.7854f * k;
        p.Line({24 - 6 * std::cos(a), 32 - 6 * std::sin(a)}, {24 + 6 * std::cos(a), 32 + 6 * std::sin(a)}, 1.2f, Shade(m, 0.7f));
      }
    }
  }
}

namespace {

// A pointed shield's outline: straight sides down to `shoulder`, then curving in to the point.
std::vector<Pt> PointedShield(float left, float right, float top, float shoulder, float point, bool roundTop) {
  const float cx = (left + right) / 2, half = (right - left) / 2;
  std::vector<Pt> points = roundTop ? Dome(cx, top + half * 0.6f, half, half * 0.6f) : std::vector<Pt>{{left, top}, {right, top}};
  for (int k = 0; k <= 8; k++) {
    const float t = k / 8.0f;
    points.push_back({right - half * t * t, shoulder + (point - shoulder) * t});
  }
  for (int k = 7; k >= 0; k--) {
    const float t = k / 8.0f;
    points.push_back({left + half * t * t, shoulder + (point - shoulder) * t});
  }
  return points;
}

}  // namespace

void Shield(Painter& p, const Look& look) {
  const Rgb m = look.material.base;
  const std::string& s = look.shape;
  const int tier = look.tier;
  if (s == "buckler" || s == "roundshield") {  // the second of a kind has studs round its rim
    const float r = s == "buckler" ? 13.0f : 18.5f;
    if (tier % 2) Studs(p, {24, 24}, r, 8, 2.4f, Shade(m, 1.1f));
    p.Ellipse(24, 24, r, r, Shade(m, 0.75f));
    p.Ellipse(24, 24, r - 3, r - 3, m.r > 140 && m.r < 160 ? m : (s == "buckler" ? m : haft));
    p.Ellipse(24, 24, 4.5f, 4.5f, Shade(m, 1.1f));
    return;
  }
  const Rgb cross = HasAccent(look) ? look.accent.base : Shade(m, 0.6f);
  if (s == "heater") {  // short and broad, a flat top
    p.Poly(PointedShield(9, 39, 8, 20, 42, false), m);
    p.Line({24, 12}, {24, 36}, 4, cross);
    p.Line({14, 20}, {34, 20}, 4, cross);
  } else if (s == "kiteshield") {  // rounded top, a long point; broader, or crowned with a finial
    const float widen = tier % 3 == 1 ? 3.0f : 0.0f;
    if (tier % 3 == 2) p.Poly({{21, 4}, {24, -1}, {27, 4}, {24, 7}}, look.accent.base);
    p.Poly(PointedShield(11 - widen, 37 + widen, 2 + (tier % 3 == 2 ? 3.0f : 0.0f), 16, 46, true), m);
    p.Line({24, 6}, {24, 38}, 3.5f, cross);
    p.Line({15, 15}, {33, 15}, 3.5f, cross);
  } else {  // the tower shield covers a man: the whole height of the cell; a peaked, a flat or an arched top
    const int form = tier % 3;
    if (form == 0) p.Poly({{7, 5}, {24, 1}, {41, 5}, {41, 46}, {7, 46}}, m);
    else if (form == 1) p.Poly({{7, 2}, {16, 2}, {16, 5}, {32, 5}, {32, 2}, {41, 2}, {41, 46}, {7, 46}}, m);
    else p.Poly(Dome(24, 12, 17, 11), m), p.Rect(7, 11, 34, 35, m);
    p.Rect(10, 8, 28, 35, Shade(m, 0.9f));
    p.Line({24, 6}, {24, 42}, 4, cross);
    p.Line({12, 18}, {36, 18}, 4, cross);
    for (float y : {10.0f, 42.0f})
      for (float x : {12.0f, 36.0f}) p.Dot(static_cast<int>(x), static_cast<int>(y), Shade(m, 1.4f));
  }
}

// A cloak's hem and collar tell it apart: a hood, a plain collar, a dagged
// hem, a mantle over the shoulders, a standing collar, a fur collar above a
// wide train, a tattered hem.
void Cloak(Painter& p, const Look& look) {
  const Rgb m = look.material.base;
  const bool hood = Marked(look, "hood");
  const int form = look.tier % 7;
  const float top = hood ? 12.0f : 6.0f, train = form == 5 ? 4.0f : 0.0f;
  std::vector<Pt> outline = {{16, top}, {32, top}, {42 + train, 44}};
  const int teeth = form == 2 ? 4 : form == 6 ? 3 : 0;
  for (int k = 1; k < teeth * 2; k++) {
    const float x = 42 - 36.0f * k / (teeth * 2);
    outline.push_back({x, k % 2 ? (form == 6 ? 35.0f : 39.0f) : 44.0f});
  }
  if (!teeth) outline.push_back({24, 40});
  outline.push_back({6 - train, 44});
  p.Poly(outline, m);
  if (hood) {  // a traveller's hood hangs from the collar
    p.Poly({{13, 21}, {17, 9}, {24, 3}, {31, 9}, {35, 21}}, Shade(m, 0.9f));
    p.Ellipse(24, 16, 5, 6, hollow);
  } else if (form == 3) {
    p.Poly({{14, 6}, {34, 6}, {42, 20}, {24, 24}, {6, 20}}, Shade(m, 0.85f));
  } else if (form == 4 || form == 6) {
    p.Poly({{15, 12}, {14, 1}, {20, 8}, {28, 8}, {34, 1}, {33, 12}}, Shade(m, 0.7f));
  } else if (form == 5) {
    p.Ellipse(24, 9, 15, 5, {236, 230, 210});
  } else {
    p.Poly({{18, 8}, {30, 8}, {28, 18}, {20, 18}}, Shade(m, 0.7f));
  }
  if (Marked(look, "trim")) {  // an edging down the front and along the hem
    const Rgb edging = HasAccent(look) ? look.accent.base : Rgb{236, 190, 58};
    p.Poly({{6, 44}, {16, top}, {19, top}, {10, 43}, {24, 39}, {24, 42}}, edging);
  }
  p.Ellipse(24, hood ? 24.0f : top + 2, 3, 3, {236, 190, 58});  // the clasp
}

// Belts: a knotted rope, a plain strap, studs, a ring buckle, a wide
// girdle, a hanging strap end, gold plaques, a champion's great buckle.
void Belt(Painter& p, const Look& look) {
  const Rgb m = look.material.base, brass{236, 190, 58};
  const int form = look.tier % 8;
  const float half = form == 0 ? 3.0f : form == 4 ? 8.0f : 5.0f;
  p.Poly({{2, 24 - half}, {46, 22 - half}, {46, 22 + half}, {2, 24 + half}}, m);
  if (form == 2)
    for (float x = 6; x < 44; x += 8) p.Ellipse(x, 23, 2.5f, half + 3, Shade(m, 0.8f)), p.Dot(static_cast<int>(x), 23, {200, 204, 214});
  if (form == 6)
    for (float x = 5; x < 45; x += 7) p.Rect(x - 2.5f, 23 - half - 2, 5, half * 2 + 4, Shade(brass, 0.9f));
  switch (form) {
    case 0:  // a knot and its two hanging ends
      p.Ellipse(24, 23, 5, 5, m);
      p.Line({22, 26}, {19, 42}, 2.4f, m), p.Line({26, 26}, {29, 40}, 2.4f, m);
      break;
    case 3:
      p.Ellipse(24, 23, 9, 9, brass);
      p.Erase(24, 23, 5, 5);
      break;
    case 5:
      p.Poly({{27, 24}, {33, 24}, {33, 42}, {30, 45}, {27, 42}}, m);
      p.Rect(18, 14, 12, 20, brass), p.Rect(21, 18, 6, 12, m);
      break;
    case 7:
      p.Poly({{14, 12}, {34, 12}, {36, 26}, {24, 38}, {12, 26}}, brass);
      p.Ellipse(24, 23, 4, 4, Shade(m, 1.1f));
      break;
    default:
      p.Rect(18, 14, 12, 20, brass);
      p.Rect(21, 18, 6, 12, m);
  }
}

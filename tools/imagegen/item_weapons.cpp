/*
 * Draws weapons along an Axis, so that the icon's diagonal and the pointer's hand share one set of
 * forms. Weapon picks the branch by shape and hands over to Blade, AxeHead, Bow or StaffHead, with
 * Spikes for round heads; the tier chooses among the forms. Later parts cover earlier ones, so
 * shafts come before heads, and a blade's wear comes last because it erases. Positions along the
 * axis mostly follow its length, while widths are fixed pixels.
 */
#include "item_weapons.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "raster.h"

namespace {

// Notches knocked out of a blade's edge and rust on its flat: an old blade.
void Wear(Painter& p, const Axis& ax, float from, float to, float half) {
  // Notches fall at a quarter, half and three quarters of the stretch, on the left, right and left
  // edge in turn. Erase cuts only what is there, so Blade must have run.
  for (int k = 1; k <= 3; k++) {
    const Pt notch = ax.At(from + (to - from) * k / 4.0f, half * (k % 2 ? 1.0f : -1.0f));
    p.Erase(notch.x, notch.y, 1.6f, 1.6f);
  }
  for (int k = 0; k < 4; k++) {
    const Pt spot = ax.At(from + 2 + (to - from) * k / 4.5f, k % 2 ? 1.0f : -0.5f);
    p.Dot(static_cast<int>(spot.x), static_cast<int>(spot.y), Shade(rust, 0.8f));
  }
}

// What sets a blade apart from the others of its kind: a broader or
// tapering blade, a longer or swept guard with knobs, a heavier pommel.
struct BladeForm {
  // widen, taper and guardGrow adjust the measures of the kind, in pixels: a sword's half width of
  // 2.9 with widen 0.6 and taper 1.4 runs from 3.5 at the guard to 2.1 before the point.
  float widen, taper, guardGrow;
  bool swept, knobs;
  float pommel;
};

constexpr BladeForm bladeForms[] = {
    {0, 0, 0, false, false, 2.4f},         {1.0f, 0, 1.5f, false, false, 3.4f},   {0.6f, 1.4f, 2.5f, true, false, 2.4f},
    {0.2f, 0, 4.5f, false, true, 3.6f},    {1.4f, 0.8f, 3.0f, true, true, 3.0f},
};

void Blade(Painter& p, const Axis& ax, float gripEnd, float half, float guard, float curve, const BladeForm& form,
           const Material& m) {
  const float L = ax.Length();
  const Rgb guardColour = Shade(m.base, 0.8f);
  guard += form.guardGrow;
  p.Ellipse(ax.At(1.5f, 0).x, ax.At(1.5f, 0).y, form.pommel, form.pommel, guardColour);
  p.Poly(ax.Quad(1.5f, gripEnd, 1.5f, 1.5f), grip);
  p.Poly(ax.Quad(gripEnd, gripEnd + 2.5f, guard, guard), guardColour);
  for (float side : {1.0f, -1.0f}) {
    if (form.swept) p.Line(ax.At(gripEnd + 1.2f, side * (guard - 0.8f)), ax.At(gripEnd + 5, side * (guard + 0.8f)), 2.2f, guardColour);
    if (form.knobs) {
      const Pt knob = ax.At(gripEnd + 1.2f, side * guard);
      p.Ellipse(knob.x, knob.y, 2.2f, 2.2f, guardColour);
    }
  }
  std::vector<Pt> edge, back;
  // The sides stop at point and close on the tip from there: a sword 42 long narrows over its last
  // 2.9 * 2.2 = 6.4 pixels.
  const float start = gripEnd + 2.5f, point = L - half * 2.2f;
  for (int k = 0; k <= 8; k++) {
    // The bend is zero at the guard and grows with the square of the distance, so a sabre leaves
    // its hilt straight and curves most near the tip.
    const float a = start + (point - start) * k / 8.0f, bend = curve * std::pow((a - start) / (L - start), 2.0f);
    const float width = half + form.widen - form.taper * k / 8.0f;
    edge.push_back(ax.At(a, width + bend));
    back.push_back(ax.At(a, -width + bend));
  }
  edge.push_back(ax.At(L, curve * 0.9f));
  edge.insert(edge.end(), back.rbegin(), back.rend());
  p.Poly(edge, m.base);
  if (half >= 2.4f) p.Line(ax.At(start + 2, 0), ax.At(point - 2, curve * 0.4f), 1.0f, Shade(m.base, 0.78f));
}

}  // namespace

void Spikes(Painter& p, Pt c, float r, int count, const Material& m) {
  for (int k = 0; k < count; k++) {
    // Each base sits at 0.6 of r, inside the disc that StaffHead and Weapon paint over it
    // afterwards; with r = 5 the bases lie 3 from the centre and the tips reach 8.5.
    const float a = 6.2832f * k / count, ca = std::cos(a), sa = std::sin(a);
    p.Poly({{c.x + ca * r * 0.6f - sa * 1.6f, c.y + sa * r * 0.6f + ca * 1.6f},
            {c.x + ca * (r + 3.5f), c.y + sa * (r + 3.5f)},
            {c.x + ca * r * 0.6f + sa * 1.6f, c.y + sa * r * 0.6f - ca * 1.6f}},
           Shade(m.base, 0.9f));
  }
}

namespace {

// A bow drawn along the axis, its limbs bowed `depth` to the left of it;
// better bows have recurved tips, thicker limbs, horn nocks.
struct BowForm {
  float recurve, thickness, nocks;
};

constexpr BowForm bowForms[] = {{0, 1.3f, 0}, {4, 1.6f, 0}, {2, 1.1f, 2.2f}};

void Bow(Painter& p, const Axis& ax, float depth, const BowForm& form, const Material& m) {
  const float L = ax.Length();
  std::vector<Pt> limb;
  // The sine is 0 at both ends and 1 in the middle, so the limb meets the string at its tips and
  // stands depth away at the grip.
  for (int k = 0; k <= 12; k++) limb.push_back(ax.At(L * k / 12.0f, depth * std::sin(3.1416f * k / 12.0f) + form.thickness));
  for (int k = 12; k >= 0; k--) limb.push_back(ax.At(L * k / 12.0f, depth * std::sin(3.1416f * k / 12.0f) - form.thickness));
  p.Line(ax.At(1, 0), ax.At(L - 1, 0), 1.0f, {236, 230, 210});
  p.Poly(limb, m.base);
  for (float end : {0.0f, L}) {
    const float inward = end > 0 ? -1.0f : 1.0f;
    // inward points back along the bow, so subtracting it carries the tip past the end, on the
    // side away from the limb's bulge.
    if (form.recurve > 0) p.Line(ax.At(end, 0), ax.At(end - inward * form.recurve, -form.recurve), 2.2f, m.base);
    if (form.nocks > 0) p.Ellipse(ax.At(end, 0).x, ax.At(end, 0).y, form.nocks, form.nocks, Shade(m.base, 1.2f));
  }
  p.Line(ax.At(L / 2 - 3, depth), ax.At(L / 2 + 3, depth), 3.6f, grip);
}

// A staff's head tells the staves apart: a knob, a crook, a ring, a fork
// holding an orb, a crystal point, a spiked sun.
void StaffHead(Painter& p, const Axis& ax, int tier, Rgb colour) {
  const float L = ax.Length();
  const Pt top = ax.At(L - 4, 0);
  switch (tier % 6) {
    case 0:
      p.Ellipse(top.x, top.y, 4.5f, 4.5f, colour);
      break;
    case 1:  // the crook bends over to the left
      p.Line(ax.At(L - 7, 0), ax.At(L - 1, 2), 3.2f, colour);
      p.Line(ax.At(L - 1, 2), ax.At(L - 3, 7), 3.2f, colour);
      p.Line(ax.At(L - 3, 7), ax.At(L - 8, 7), 3.2f, colour);
      break;
    case 2:
      p.Ellipse(top.x, top.y, 6, 6, colour);
      // The hole also cuts the end of the shaft, which Weapon has painted up to L - 6, so the ring
      // stays open.
      p.Erase(top.x, top.y, 3, 3);
      break;
    case 3:  // two prongs holding an orb
      for (float side : {1.0f, -1.0f}) p.Line(ax.At(L - 10, 0), ax.At(L - 2, side * 5), 2.2f, Shade(colour, 0.8f));
      p.Ellipse(ax.At(L - 3, 0).x, ax.At(L - 3, 0).y, 3.4f, 3.4f, colour);
      break;
    case 4:
      p.Poly({ax.At(L - 12, 0), ax.At(L - 6, 3.5f), ax.At(L + 2, 0), ax.At(L - 6, -3.5f)}, colour);
      break;
    default:
      Spikes(p, top, 6, 6, {colour});
      p.Ellipse(top.x, top.y, 4, 4, colour);
  }
}

// An axe's head grows with its tier: a beard hanging down the haft, a
// spike on its back or its top, a wider crescent.
struct AxeForm {
  float reach, beard, backSpike, topSpike;
};

constexpr AxeForm axeForms[] = {{0, 0, 0, 0}, {2, 5, 5, 0}, {4, 2, 0, 6}, {3, 6, 6, 5}};

void AxeHead(Painter& p, const Axis& ax, float at, float reach, bool twoSided, const AxeForm& form, const Material& m) {
  reach += form.reach;
  for (int side : {1, -1}) {
    if (side < 0 && !twoSided) break;
    const float s = static_cast<float>(side);
    // Measured back from at: a battleaxe icon of tier 1 has at = 43, reach 13 and beard 5, so the
    // lower corner hangs at 26 and the edge bulges to 15.
    p.Poly({ax.At(at - 9 - form.beard * 0.6f, 1.5f * s), ax.At(at - 12 - form.beard, reach * s), ax.At(at - 4, (reach + 2) * s),
            ax.At(at + 2, reach * s), ax.At(at, 1.5f * s)},
           m.base);
  }
  if (form.backSpike > 0 && !twoSided)
    p.Poly({ax.At(at - 5, -1.5f), ax.At(at - 3, -1.5f - form.backSpike), ax.At(at - 1, -1.5f)}, Shade(m.base, 0.85f));
  if (form.topSpike > 0) p.Poly({ax.At(at - 1, 1.6f), ax.At(at + form.topSpike, 0), ax.At(at - 1, -1.6f)}, Shade(m.base, 0.9f));
}

}  // namespace

bool Weapon(Painter& p, const Axis& ax, const Look& look) {
  const std::string& s = look.shape;
  const Material& m = look.material;
  const float L = ax.Length();
  auto at = [&](float a) { return ax.At(a, 0); };
  struct BladeCut {
    // grip is a share of the axis, the rest are pixels: a sword 42 long has its guard at 0.23 * 42
    // = 9.66.
    float grip, half, guard, curve;
  };
  static const std::map<std::string, BladeCut> blades = {
      {"dagger", {0.34f, 2.4f, 4.5f, 0}}, {"shortsword", {0.28f, 2.6f, 6, 0}}, {"sword", {0.23f, 2.9f, 7, 0}},
      {"sabre", {0.23f, 2.6f, 6, 5}},     {"longsword", {0.25f, 2.8f, 8, 0}},  {"greatsword", {0.26f, 4.2f, 11, 0}}};
  const auto blade = blades.find(s);
  if (blade != blades.end()) {
    const BladeCut& c = blade->second;
    const bool worn = Marked(look, "worn");
    // The tier bends only the sabre, as the other curves are 0: 5, 8, 11 and so on.
    Blade(p, ax, L * c.grip, c.half, c.guard, c.curve * (1 + look.tier * 0.6f), FormOf(look, bladeForms),
          worn ? Material{Mix(m.base, rust, 0.45f)} : m);
    if (worn) Wear(p, ax, L * c.grip + 3, L - c.half * 2.2f, c.half);
  } else if (s == "handaxe" || s == "battleaxe" || s == "greataxe") {
    p.Line(at(0), at(L - 1), s == "greataxe" ? 3.6f : 3.2f, haft);
    AxeHead(p, ax, L - 3, s == "handaxe" ? 7.0f : s == "battleaxe" ? 11.0f : 13.0f, s == "greataxe", FormOf(look, axeForms), m);
  } else if (s == "club") {
    // The red channel splits the woods: wood at 146 keeps the plain haft colour, oak at 118 gets
    // the darker one.
    p.Poly(ax.Quad(0, L, 1.8f, 4.8f), m.base.r > 140 ? haft : Shade(haft, 0.8f));
    for (int k = 0; k < 4 && look.tier > 0; k++) {  // iron studs standing out of the wood
      const float side = k % 2 ? 1.0f : -1.0f;
      p.Poly({ax.At(L - 4.5f - k * 4.0f, side * 3.5f), ax.At(L - 2.5f - k * 4.0f, side * 8), ax.At(L - 0.5f - k * 4.0f, side * 3.5f)},
             {200, 204, 214});
    }
  } else if (s == "mace" || s == "morningstar") {
    p.Line(at(0), at(L - 6), 3.0f, s == "mace" ? grip : haft);
    const Pt head = at(L - 5);
    if (s == "morningstar") Spikes(p, head, 5, 8, m);
    else
      for (int side : {1, -1})
        p.Poly(ax.Quad(L - 10 - look.tier * 2.0f, L - 1, (6.5f + look.tier * 2.0f) * side, 0.5f * side), Shade(m.base, 0.85f));
    if (s == "mace" && look.tier > 0) p.Poly({ax.At(L - 2, 1.5f), ax.At(L + 4, 0), ax.At(L - 2, -1.5f)}, Shade(m.base, 0.9f));
    // Painted last, so that the disc hides the inner ends of spikes and flanges.
    p.Ellipse(head.x, head.y, 5, 5, m.base);
  } else if (s == "hammer" || s == "maul") {
    const float size = s == "maul" ? 9.5f : 7.0f;
    p.Line(at(0), at(L - 2), s == "maul" ? 3.6f : 3.0f, haft);
    p.Poly(ax.Quad(L - size * 1.2f, L, size, size), m.base);
    if (look.tier > 0)  // a beak behind the face and bands round the haft
      p.Poly({ax.At(L - size * 0.9f, -size), ax.At(L - size * 0.6f, -size - 6), ax.At(L - size * 0.3f, -size)}, Shade(m.base, 0.85f));
  } else if (s == "shortbow" || s == "bow" || s == "longbow") {
    Bow(p, ax, s == "shortbow" ? 7.0f : s == "bow" ? 9.0f : 11.0f, FormOf(look, bowForms), m);
    if (Marked(look, "trim"))  // bound with cord near the tips
      for (float a : {L * 0.2f, L * 0.8f}) p.Line(ax.At(a - 1, 5), ax.At(a + 1, 5), 3.4f, cord);
  } else if (s == "staff") {
    // A bright staff puts its colour in the head on a plain haft; a dull one, such as oak, has the
    // shaft in its own colour and a dark head.
    const bool bright = look.material.glows || m.base.r > 200;
    p.Line(at(0), at(L - 6), 3.2f, bright ? haft : m.base);
    StaffHead(p, ax, look.tier, bright ? m.base : Shade(haft, 0.8f));
  } else {
    // Nothing has been painted by now, which PaintIcon relies on when it goes on to its own table.
    return false;
  }
  return true;
}

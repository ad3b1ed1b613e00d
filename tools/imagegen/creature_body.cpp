/*
 * Turns a body description into joint positions and draws the figure and its gear from them.
 * PoseOf comes first, and its Pose then places the body, eyes, quiver, cape and horns, while held
 * things take just a hand point. Drawing order gives the depth: a cape, quiver or wings go before
 * DrawBody, and face details and weapons after it. Front means towards the left, where x is
 * smaller.
 */
#include "creature_body.h"

#include <algorithm>
#include <cmath>

Pose PoseOf(const Body& b, int step) {
  // k scales lengths that were set for a height of 34, so it is 1 there. At that height and step 0
  // the hips land at 45 - 14.28 = 30.72 and the shoulders at 45 - 24.48 = 20.52; step 1 lifts both
  // by one.
  const float k = b.height / 34.0f, feet = 45, bob = step == 1 ? -1.0f : 0.0f;
  const float lean = b.hunch ? 3.5f * k : 0;
  Pose p;
  p.hipY = feet - b.height * 0.42f + bob;
  p.shoulderY = feet - b.height * 0.72f + bob + (b.hunch ? 2 * k : 0);
  p.headR = b.headR > 0 ? b.headR : b.height * 0.15f;
  p.shoulderHalf = 6.2f * b.bulk * k;
  p.head = {24 - lean - 1.5f * k - (b.hunch ? p.headR * 0.6f : 0), p.shoulderY - p.headR * 0.85f};
  p.frontShoulder = {24 - lean - p.shoulderHalf * 0.55f, p.shoulderY + 2};
  p.backShoulder = {24 - lean * 0.5f + p.shoulderHalf * 0.55f, p.shoulderY + 2};
  const float reach = b.height * 0.33f, swing = step == 0 ? 4 * k : 0;
  if (b.armsForward) {
    // Adding the step cancels the one-pixel rise of the shoulders, so outstretched hands stay
    // level while the body bobs.
    p.frontHand = {p.frontShoulder.x - reach, p.frontShoulder.y + 1 + step};
    p.backHand = {p.backShoulder.x - reach + 2, p.backShoulder.y - 1 + step};
  } else {
    p.frontHand = {p.frontShoulder.x - swing - 1, p.frontShoulder.y + reach * 0.9f};
    p.backHand = {p.backShoulder.x + swing, p.backShoulder.y + reach * 0.9f};
  }
  return p;
}

void DrawBody(Figure& f, const Body& b, const Pose& p, int step) {
  const float k = b.height / 34.0f;
  // The floor of 2.2 keeps the arms of small figures from getting too thin; a height of 34 with
  // bulk 1 gives 3.2.
  const float limb = b.limb > 0 ? b.limb : std::max(2.2f, 3.2f * b.bulk * k);
  const float hipHalf = 4.2f * b.bulk * k, spread = step == 0 ? 5 * k : 1.2f * k;
  const Rgb sleeve = b.bones ? b.skin : b.torso;
  f.Line(p.backShoulder, p.backHand, limb, Shade(sleeve, 0.8f));
  f.Ellipse(p.backHand.x, p.backHand.y, limb * 0.6f, limb * 0.6f, Shade(b.skin, 0.85f));
  if (!b.robe) {
    for (int side : {1, -1}) {  // back leg, then front leg
      const Rgb leg = side > 0 ? Shade(b.legs, 0.8f) : b.legs;
      // The foot height is fixed, so the bob stretches the leg and does not lift the figure off
      // the ground.
      const Pt hip{24 + side * hipHalf * 0.4f, p.hipY}, foot{24 + side * spread, 43.5f};
      f.Line(hip, foot, limb + 0.6f, leg);
      f.Ellipse(foot.x - 1.5f * k, 44, 2.6f * k + 0.4f, 1.7f, side > 0 ? Shade(b.feet, 0.8f) : b.feet);
    }
  }
  // Pose does not store the lean, so it is worked back from the front shoulder. A hunched body of
  // height 34 has its head at about x = 15.9 and gets 3.5 back; an upright one gets 0 either way.
  const float lean = p.head.x < 22 ? 24 - p.frontShoulder.x - p.shoulderHalf * 0.55f : 0;
  const float sh = p.shoulderHalf;
  if (b.robe) {
    const float sway = step == 0 ? 1.5f : -1.0f;
    f.Poly({{24 - sh - lean * 0.5f, p.shoulderY}, {24 + sh * 0.9f, p.shoulderY}, {24 + sh + 4 * k + sway, 45},
            {24 - sh - 4 * k + sway, 45}},
           b.torso);
  } else if (b.bones) {
    f.Line({24 - lean * 0.5f, p.shoulderY}, {24, p.hipY + 1}, 2, b.skin);  // spine
    for (int r = 0; r < 3; r++) {
      const float y = p.shoulderY + 2 + r * 2.6f * k, w = sh * (0.9f - r * 0.15f);
      f.Line({24 - w - lean * 0.5f, y}, {24 + w * 0.8f, y}, 1.6f, b.skin);
    }
    f.Ellipse(24, p.hipY + 1, hipHalf + 0.5f, 2, b.skin);  // pelvis
  } else {
    f.Poly({{24 - sh - lean, p.shoulderY}, {24 + sh - lean * 0.5f, p.shoulderY}, {24 + hipHalf, p.hipY + 2.5f},
            {24 - hipHalf, p.hipY + 2.5f}},
           b.torso);
  }
  f.Line(p.frontShoulder, p.frontHand, limb, sleeve);
  f.Ellipse(p.frontHand.x, p.frontHand.y, limb * 0.6f, limb * 0.6f, b.skin);
  f.Ellipse(p.head.x, p.head.y, p.headR, p.headR * 1.05f, b.skin);
}

void Eyes(Figure& f, const Pose& p, Rgb colour, bool two) {
  // Eyes sit on whole pixels, so the position is truncated, and the second eye goes three pixels
  // behind the first.
  const int x = static_cast<int>(p.head.x - p.headR * 0.7f), y = static_cast<int>(p.head.y - 1);
  f.Eye(x, y, colour);
  if (two) f.Dot(x + 3, y, colour), f.Dot(x + 3, y + 1, colour);
}

void HeldBlade(Figure& f, Pt hand, float length, float width, Rgb metal) {
  f.Line({hand.x + 1.5f, hand.y + 1.5f}, {hand.x - 1.5f, hand.y - 1.5f}, 2, Shade(metal, 0.6f));
  f.Line({hand.x - 3, hand.y + 1}, {hand.x + 1, hand.y - 3}, 1.6f, Shade(metal, 0.7f));  // guard
  // The blade rises diagonally to the left. Moving 0.7 of the length along both axes makes the
  // slanted edge about as long as asked.
  f.Poly({{hand.x - 1, hand.y - 2}, {hand.x - 1 - length * 0.7f, hand.y - 2 - length * 0.7f}, {hand.x - 2 - length * 0.72f, hand.y - 3 - length * 0.72f},
          {hand.x - 2 - width, hand.y - 2 + width * 0.2f}},
         metal);
}

void HeldClub(Figure& f, Pt hand, float length, Rgb wood) {
  f.Poly({{hand.x + 1, hand.y + 2}, {hand.x - 1, hand.y + 2}, {hand.x - 4 - length * 0.3f, hand.y - length}, {hand.x + 2 - length * 0.3f, hand.y - length - 1}}, wood);
  f.Ellipse(hand.x - 1 - length * 0.3f, hand.y - length, 3.4f, 3.4f, wood);
}

void HeldAxe(Figure& f, Pt hand, float length, Rgb wood, Rgb metal) {
  const Pt top{hand.x - length * 0.25f, hand.y - length};
  f.Line({hand.x + 1, hand.y + 3}, top, 2.2f, wood);
  f.Poly({{top.x, top.y + 1}, {top.x - 7, top.y - 2}, {top.x - 8, top.y + 6}, {top.x - 1, top.y + 6}}, metal);
}

void HeldBow(Figure& f, Pt hand, float half, Rgb wood) {
  std::vector<Pt> limb;
  // The outline runs down the outer curve and back up the inner one, two pixels to the right, to
  // form one closed shape. With half = 10 the bend peaks at 3.5 pixels in the middle and fades to
  // nothing at the ends, where the string is tied.
  for (int k = 0; k <= 10; k++) {
    const float t = k / 10.0f, bend = std::sin(3.1416f * t) * half * 0.35f;
    limb.push_back({hand.x - 2 - bend, hand.y - half + 2 * half * t});
  }
  for (int k = 10; k >= 0; k--) {
    const float t = k / 10.0f, bend = std::sin(3.1416f * t) * half * 0.35f;
    limb.push_back({hand.x - bend, hand.y - half + 2 * half * t});
  }
  f.Poly(limb, wood);
  f.Line({hand.x, hand.y - half}, {hand.x, hand.y + half}, 1, {226, 220, 200});
}

// Here top is a height in the cell, not a length, so callers subtract from the hand's y.
void HeldStaff(Figure& f, Pt hand, float top, Rgb wood, Rgb orb) {
  f.Line({hand.x, 44}, {hand.x - 1, top + 3}, 2, wood);
  f.Ellipse(hand.x - 1, top, 3, 3, orb);
}

void Quiver(Figure& f, const Pose& p, Rgb leather) {
  const Pt top{p.backShoulder.x + 3, p.shoulderY - 3};
  f.Line(top, {top.x - 3, top.y + 13}, 4, leather);
  for (int k = 0; k < 3; k++) f.Line({top.x + k - 1, top.y - 1}, {top.x + k, top.y - 5}, 1, {230, 226, 210});
}

void Cape(Figure& f, const Pose& p, int step, float spread, Rgb outside, Rgb lining) {
  const float sway = step == 0 ? 2 : -1, x = p.backShoulder.x;
  // The lining goes first and the outside over it, leaving a strip of lining visible along the
  // front edge.
  f.Poly({{x - 4, p.shoulderY - 1}, {x + 3, p.shoulderY - 1}, {x + spread + sway, 45}, {x - 2, 45}}, lining);
  f.Poly({{x - 2, p.shoulderY}, {x + 3, p.shoulderY - 1}, {x + spread + sway + 1, 45}, {x + spread * 0.4f, 45}}, outside);
}

void Wings(Figure& f, Pt root, float span, bool up, Rgb membrane) {
  // With a span of 18, raised tips sit 14.4 above the root and lowered ones 1.8 below it.
  const float tipY = up ? root.y - span * 0.8f : root.y + span * 0.1f;
  f.Poly({root, {root.x + span * 0.5f, tipY - 2}, {root.x + span, tipY + 2}, {root.x + span * 0.8f, tipY + span * 0.45f},
          {root.x + span * 0.5f, tipY + span * 0.35f}, {root.x + span * 0.3f, root.y + span * 0.5f}},
         membrane);
  f.Line(root, {root.x + span * 0.5f, tipY - 2}, 1.5f, Shade(membrane, 0.7f));
}

void Horns(Figure& f, const Pose& p, float length, Rgb colour) {
  const Pt h = p.head;
  const float r = p.headR;
  f.Poly({{h.x - r * 0.5f, h.y - r * 0.6f}, {h.x - r * 0.1f, h.y - r * 0.9f}, {h.x - r * 0.2f - length * 0.2f, h.y - r - length}}, colour);
  f.Poly({{h.x + r * 0.3f, h.y - r * 0.8f}, {h.x + r * 0.8f, h.y - r * 0.4f}, {h.x + r * 0.7f + length * 0.3f, h.y - r - length * 0.9f}}, Shade(colour, 0.85f));
}

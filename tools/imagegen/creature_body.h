// The shared build of the game's walking figures, drawn facing left in a
// 48 x 48 cell with the feet on row 45: a body description, the pose it
// takes at a walk step, and the things figures hold or wear behind them.
#pragma once

#include "figure.h"

struct Body {
  float height = 34;  // feet to the top of the head
  float bulk = 1;     // width of the frame
  float headR = 0;    // 0: in proportion to the height
  Rgb skin, torso, legs, feet;
  float limb = 0;     // limb thickness, 0: in proportion
  bool robe = false;  // a long robe hides the legs
  bool hunch = false;
  bool armsForward = false;  // the undead reach out
  bool bones = false;        // ribs and thin limbs instead of a torso
};

struct Pose {
  Pt head;
  float headR;
  Pt frontShoulder, backShoulder, frontHand, backHand;
  float shoulderY, hipY;
  float shoulderHalf;  // half the shoulders' width
};

// Step 0: feet apart, arms swinging; step 1: feet passing, body one pixel up.
Pose PoseOf(const Body& b, int step);
// Back arm, legs, torso, front arm and head, in that order.
void DrawBody(Figure& f, const Body& b, const Pose& pose, int step);

// Eyes on the side of the head the figure faces.
void Eyes(Figure& f, const Pose& pose, Rgb colour, bool two = true);
// Held things, from the hand outwards.
void HeldBlade(Figure& f, Pt hand, float length, float width, Rgb metal);
void HeldClub(Figure& f, Pt hand, float length, Rgb wood);
void HeldAxe(Figure& f, Pt hand, float length, Rgb wood, Rgb metal);
void HeldBow(Figure& f, Pt hand, float half, Rgb wood);
void HeldStaff(Figure& f, Pt hand, float top, Rgb wood, Rgb orb);
void Quiver(Figure& f, const Pose& pose, Rgb leather);
// A cape hanging from the shoulders behind the body, swaying with the step.
void Cape(Figure& f, const Pose& pose, int step, float spread, Rgb outside, Rgb lining);
// Bat wings behind the shoulders; `up` raises them.
void Wings(Figure& f, Pt root, float span, bool up, Rgb membrane);
void Horns(Figure& f, const Pose& pose, float length, Rgb colour);

// The game's people and monsters that walk on two legs, and the table that
// gives every creature file its recipe. Each recipe draws one walk step
// facing left; the strip mirrors it for frames 1 and 3.
#include <functional>

#include "beasts.h"
#include "creature_body.h"
#include "palette.h"
#include "raster.h"
#include "recipes.h"
#include "strip.h"

namespace {

using Draw = std::function<void(Figure&, int step)>;

// Only height, bulk and the four colours are set here, the colours looked up by palette name.
// headR and limb stay 0, which means in proportion, and the flags stay off. Callers change those
// before PoseOf, because the pose is worked out from the body as it stands at that call.
Body Make(float height, float bulk, const char* skin, const char* torso, const char* legs, const char* feet) {
  Body b;
  b.height = height, b.bulk = bulk;
  b.skin = Pal(skin), b.torso = Pal(torso), b.legs = Pal(legs), b.feet = Pal(feet);
  return b;
}

// --- Goblins: small, big ears, quick -------------------------------------------

void Ears(Figure& f, const Pose& p, Rgb skin) {
  // Figures face left, so plus x is the back of the head. The long ear ends 11 pixels behind the
  // centre, 5 beyond a head of radius 6. Goblin draws the ears before the body, so that the head
  // covers their roots.
  const Pt h = p.head;
  f.Poly({{h.x + 1, h.y - 2}, {h.x + 11, h.y - 7}, {h.x + 3, h.y + 2}}, skin);
  f.Poly({{h.x - 2, h.y - 3}, {h.x - 8, h.y - 9}, {h.x - 4, h.y}}, Shade(skin, 0.9f));
}

// The variants share one body and differ by skin, eye colour and gear. The gear callback runs
// between the body and the face and gets the finished pose, so it can place weapons and headgear
// by the hands and head without knowing the body's size.
void Goblin(Figure& f, int step, const char* skin, const char* eyes, const std::function<void(Figure&, const Pose&)>& gear) {
  Body b = Make(27, 0.95f, skin, "cloth.brown", "earth.dark", "earth.dark");
  b.headR = 6;
  const Pose p = PoseOf(b, step);
  Ears(f, p, b.skin);
  DrawBody(f, b, p, step);
  gear(f, p);
  // The face last: a helmet or a hood never hides it.
  f.Ellipse(p.head.x - 5, p.head.y + 1, 2, 1.5f, Shade(b.skin, 0.9f));  // the nose
  Eyes(f, p, Pal(eyes));
  f.Line({p.head.x - 4, p.head.y + 3.5f}, {p.head.x - 1, p.head.y + 4}, 1, Pal("outline"));  // a grin
}

// --- Orcs: broad, tusked --------------------------------------------------------

void Orc(Figure& f, int step, const char* skin, bool chief) {
  Body b = Make(35, chief ? 1.5f : 1.4f, skin, "wood.dark", "earth.dark", "outline");
  b.headR = 6.5f;
  const Pose p = PoseOf(b, step);
  // Behind the body, so it has to come before DrawBody; painted later it would cover the back and
  // legs.
  if (chief) Cape(f, p, step, 8, Pal("banner.red"), Shade(Pal("banner.red"), 0.6f));
  DrawBody(f, b, p, step);
  f.Ellipse(p.head.x - 1, p.head.y - 3, p.headR, 2.5f, Shade(b.skin, 0.8f));  // the brow
  Eyes(f, p, Pal("eye.red"));
  // Dot takes whole pixels while the pose is in fractions, so the casts cut the tusks to the pixel
  // grid.
  f.Dot(static_cast<int>(p.head.x - 5), static_cast<int>(p.head.y + 3), Pal("bone"));
  f.Dot(static_cast<int>(p.head.x - 2), static_cast<int>(p.head.y + 3), Pal("bone"));
  f.Ellipse(24, p.hipY + 1, 6.5f, 2, Pal("earth.mid"));  // the belt
  if (chief) {
    // The chief's helmet is centred 4 above the head's centre with a half height of 3.5, so its
    // edge ends half a pixel above that centre and leaves the lower face and tusks showing.
    f.Ellipse(p.head.x, p.head.y - 4, p.headR + 0.5f, 3.5f, Pal("iron"));
    Horns(f, p, 3, Pal("horn"));
    f.Ellipse(p.frontShoulder.x, p.frontShoulder.y - 1, 4, 3, Pal("iron"));
  }
  HeldAxe(f, p.frontHand, chief ? 20 : 16, Pal("wood.mid"), Pal("steel"));
}

// --- The undead -----------------------------------------------------------------

void Skeleton(Figure& f, int step, int kind) {  // 0 plain, 1 warrior, 2 archer
  // Only the warrior is 37 tall; the other kinds are 33. Any kind other than 1 or 2 falls through
  // to the plain skeleton with a blade.
  Body b = Make(kind == 1 ? 37 : 33, 1.0f, "bone", "bone", "bone", "bone");
  b.bones = true, b.limb = 2, b.headR = 5.5f;
  const Pose p = PoseOf(b, step);
  if (kind == 2) Quiver(f, p, Pal("wood.dark"));
  DrawBody(f, b, p, step);
  f.Rect(p.head.x - 3, p.head.y + 3, 5, 2.5f, Pal("bone.shadow"));  // the jaw
  Eyes(f, p, Pal("eye.red"));
  if (kind == 1) {
    f.Ellipse(p.head.x, p.head.y - 2.5f, p.headR + 1, 3.5f, Pal("iron"));
    // The shield is laid over the front hand and hides it, which is why the warrior's axe goes to
    // the back hand.
    f.Ellipse(p.frontHand.x + 1, p.frontHand.y - 2, 4.5f, 6.5f, Pal("wood.mid"));  // a round shield
    f.Ellipse(p.frontHand.x + 1, p.frontHand.y - 2, 1.5f, 1.5f, Pal("iron"));
    HeldAxe(f, p.backHand, 18, Pal("wood.dark"), Pal("steel"));
  } else if (kind == 2) {
    HeldBow(f, p.frontHand, 10, Pal("wood.mid"));
  } else {
    HeldBlade(f, p.frontHand, 12, 2, Pal("iron"));
  }
}

// Bandages: darker bands across the wrapped body.
void Bandages(Figure& f, const Pose& p, Rgb wrap) {
  // Bands run every 4 rows from just below the shoulders and stop before row 43, clear of the feet
  // on row 45. With shoulderY at 20 they fall at 22, 26, 30, 34, 38 and 42. Each drops 2.5 pixels
  // from right to left, and the x range is fixed around the cell's middle, 24.
  for (float y = p.shoulderY + 2; y < 43; y += 4) f.Line({18, y + 1.5f}, {30, y - 1}, 1, Shade(wrap, 0.72f));
  f.Line({p.head.x - 5, p.head.y - 2}, {p.head.x + 5, p.head.y - 4}, 1, Shade(wrap, 0.72f));
}

void Mummy(Figure& f, int step, bool royal) {
  // One palette name colours skin, torso, legs and feet alike, so b.skin can stand for the whole
  // wrapping when Bandages darkens it.
  const char* wrap = royal ? "bone.shadow" : "wrap";
  Body b = Make(35, 1.1f, wrap, wrap, wrap, wrap);
  b.armsForward = true;
  const Pose p = PoseOf(b, step);
  DrawBody(f, b, p, step);
  Bandages(f, p, b.skin);
  if (royal) {  // a striped royal headcloth over the crown and the back of the head, the wrapped face free
    const Pt h = p.head;
    // Taken from the pose, not the body: b.headR is still 0 here. The headcloth is measured in
    // this radius, so it follows the head's size; at a radius of 5 the cloth hangs 8 pixels below
    // the head's centre and reaches 7.5 behind it.
    const float r = p.headR;
    f.Poly({{h.x, h.y - r * 0.6f}, {h.x + r * 1.1f, h.y - r * 0.3f}, {h.x + r * 1.5f, h.y + r * 1.6f}, {h.x + r * 0.4f, h.y + r * 1.6f},
            {h.x + r * 0.2f, h.y}},
           Pal("gold"));  // the cloth falls behind to the shoulder
    f.Poly(Dome(h.x, h.y - r * 0.25f, r + 0.6f, r * 0.9f), Pal("gold"));  // and sits over the brow
    // Three stripes 0.3 of a radius apart, each leaning slightly backwards as it falls, to follow
    // the slope of the hanging cloth.
    for (int k = 0; k < 3; k++) f.Line({h.x + r * (0.5f + k * 0.3f), h.y}, {h.x + r * (0.6f + k * 0.3f), h.y + r * 1.5f}, 1, Pal("ui.button"));
    f.Line({h.x - r * 0.8f, h.y - r * 0.55f}, {h.x + r * 0.9f, h.y - r * 0.55f}, 1, Pal("ui.button"));
    f.Ellipse(h.x - r * 0.95f, h.y - r * 0.5f, 1.4f, 1.4f, Pal("ui.button"));  // the brow jewel
    f.Ellipse(24, p.shoulderY + 1, 7, 2, Pal("gold"));
  }
  Eyes(f, p, Pal("ghost.green"));
}

void Zombie(Figure& f, int step, const char* skin, const char* rags) {
  Body b = Make(33, 1.1f, skin, rags, "earth.dark", "outline");
  b.hunch = true, b.armsForward = true;
  const Pose p = PoseOf(b, step);
  DrawBody(f, b, p, step);
  // Three teeth, 3 pixels wide and 4 apart: 19 to 22, 23 to 26 and 27 to 30. They use the torso's
  // colour and hang from the hip over the legs already drawn, so the garment itself looks ragged.
  for (int k = 0; k < 3; k++)  // a torn hem
    f.Poly({{19.0f + k * 4, p.hipY + 2}, {22.0f + k * 4, p.hipY + 2}, {20.5f + k * 4, p.hipY + 5}}, Pal(rags));
  f.Ellipse(p.head.x + 2, p.head.y - 1, 2, 2, Shade(b.skin, 0.75f));  // a wound
  Eyes(f, p, Pal("eye.white"));
}

// --- Casters, merchant and vampires -------------------------------------------

void Witch(Figure& f, int step) {
  Body b = Make(34, 1.0f, "goblin.skin", "cloth.purple", "cloth.purple", "outline");
  b.robe = true, b.hunch = true;
  const Pose p = PoseOf(b, step);
  DrawBody(f, b, p, step);
  f.Poly({{p.head.x - 1, p.head.y}, {p.head.x - 7, p.head.y + 3}, {p.head.x - 1, p.head.y + 3}}, b.skin);  // a long nose
  // The last argument asks for a single eye. The hat comes after it, so the brim wins wherever the
  // two overlap.
  Eyes(f, p, Pal("eye.yellow"), false);
  const Pt h = p.head;
  f.Ellipse(h.x, h.y - 4, 10, 2.2f, Pal("cloth.black"));  // brim
  f.Poly({{h.x - 6, h.y - 5}, {h.x + 6, h.y - 5}, {h.x + 10, h.y - 13}, {h.x + 2, h.y - 10}}, Pal("cloth.black"));
  // HeldStaff takes the row of the staff's top, not a length, so 16 is subtracted from the hand's
  // own row.
  HeldStaff(f, p.frontHand, p.frontHand.y - 16, Pal("wood.dark"), Pal("magic.violet"));
}

void Merchant(Figure& f, int step) {
  Body b = Make(34, 1.2f, "skin.pale", "cloth.blue", "cloth.blue", "earth.dark");
  b.robe = true;
  // The pose is fixed at step 0 while DrawBody still gets the real step. The pack, hat, beard and
  // belt hang on this pose and so stay still, instead of rising a pixel with the walk.
  const Pose p = PoseOf(b, 0);
  f.Rect(p.backShoulder.x, p.shoulderY - 2, 9, 16, Pal("wood.mid"));  // the pack
  f.Rect(p.backShoulder.x + 1, p.shoulderY - 5, 7, 3, Pal("straw"));
  DrawBody(f, b, p, step);
  f.Ellipse(24, p.hipY + 1, 7, 1.6f, Pal("gold"));  // a gold belt
  f.Poly({{p.head.x - 5, p.head.y + 1}, {p.head.x + 3, p.head.y + 1}, {p.head.x - 1, p.head.y + 9}}, Pal("bone"));  // beard
  f.Ellipse(p.head.x, p.head.y - 4, 10, 2.2f, Pal("straw"));
  f.Ellipse(p.head.x, p.head.y - 6, 5.5f, 3, Pal("straw"));
  Eyes(f, p, Pal("outline"));
  // Step 1 is drawn in frames 2 and 3 of the strip, so the coin appears and goes as the frames
  // alternate.
  if (step == 1) f.Ellipse(p.frontHand.x - 2, p.frontHand.y - 2, 2.5f, 2.5f, Pal("gold"));  // shows a coin
}

// Slicked-back black hair with a widow's peak over the pale brow.
void VampireHair(Figure& f, const Pose& p) {
  // Shared by both vampires, so everything is measured in head radii. The cap reaches from about
  // one radius above the head's centre to just below it; it must follow DrawBody, which paints the
  // head, and come before Eyes, or it could cover them. The shift of 1 to the right leaves the
  // brow bare in front.
  const Pt h = p.head;
  const float r = p.headR;
  f.Ellipse(h.x + 1, h.y - r * 0.5f, r, r * 0.55f, Pal("vashek.black"));
  f.Poly({{h.x - r * 0.9f, h.y - r * 0.55f}, {h.x - r * 0.3f, h.y - r * 0.2f}, {h.x + r * 0.2f, h.y - r * 0.7f}}, Pal("vashek.black"));
}

void Vampire(Figure& f, int step) {
  Body b = Make(37, 1.05f, "vampire.skin", "cloth.black", "cloth.black", "outline");
  const Pose p = PoseOf(b, step);
  const Rgb lining = Pal("vashek.blood");
  Cape(f, p, step, 9, Pal("cloth.black"), lining);
  // The collar's point stands 2 pixels above the top of the head. Drawn before the body, it shows
  // only where the head and torso leave it uncovered.
  f.Poly({{p.head.x - 2, p.shoulderY + 2}, {p.head.x + 2, p.head.y - p.headR - 2}, {p.head.x + 8, p.shoulderY + 2}}, lining);  // high collar
  DrawBody(f, b, p, step);
  VampireHair(f, p);
  Eyes(f, p, Pal("eye.red"));
  f.Dot(static_cast<int>(p.head.x - 3), static_cast<int>(p.head.y + p.headR * 0.6f), Pal("eye.white"));  // a fang
}

// Vashek: the tallest figure of the game, a lord in violet and gold under a
// black cape that flares to the floor on its blood-red lining, the collar
// standing up behind a deathly pale face.
void VampireLord(Figure& f, int step) {
  Body b = Make(43, 1.15f, "eye.white", "vashek.violet", "vashek.black", "outline");
  // Make accepts palette names only, and this skin is a half and half blend of two entries, so it
  // replaces the one Make set. It has to happen before DrawBody uses the colour.
  b.skin = Mix(Pal("vampire.skin"), Pal("eye.white"), 0.5f);
  b.headR = 5.8f;
  const Pose p = PoseOf(b, step);
  const Rgb outside = Pal("vashek.black"), lining = Pal("vashek.blood");
  // Sway is added only to cape points on row 45, so the cloth swings at the hem while the neck and
  // shoulders hold still.
  const float sway = step == 0 ? 1.5f : -1.5f, neck = p.shoulderY - 1;
  // The front half shows the lining and the back half the outside. At the floor the front runs to
  // x 26 and the back starts at 22, an overlap of 4 pixels that keeps a gap from opening between
  // them.
  f.Poly({{p.frontShoulder.x + 2, neck}, {p.frontShoulder.x - 8, p.shoulderY + 14}, {p.frontShoulder.x - 12 + sway, 45}, {26, 45}}, lining);
  f.Poly({{p.backShoulder.x - 2, neck}, {p.backShoulder.x + 9, p.shoulderY + 12}, {p.backShoulder.x + 15 + sway, 45}, {22, 45}}, outside);
  // Two corners repeat the outer edge of the back half exactly; change them together, or the
  // lining comes away from the cape.
  f.Poly({{p.backShoulder.x + 6, p.shoulderY + 10}, {p.backShoulder.x + 9, p.shoulderY + 12}, {p.backShoulder.x + 15 + sway, 45},
          {p.backShoulder.x + 10 + sway, 45}},
         lining);  // the lining shows at the back hem
  const Pt h = p.head;
  for (int side : {-1, 1})  // the standing collar, a point either side of the head
    f.Poly({{h.x + side * 2.0f, p.shoulderY + 1}, {h.x + side * (p.headR + 4), h.y - p.headR * 0.4f}, {h.x + side * (p.headR + 1), p.shoulderY + 1}},
           side < 0 ? lining : Shade(lining, 0.7f));
  DrawBody(f, b, p, step);
  f.Line({24, p.shoulderY + 2}, {24, p.hipY + 1}, 1.4f, Pal("vashek.gold"));  // the doublet's gold buttons
  f.Ellipse(24, p.shoulderY + 2, 3, 2.2f, Pal("vashek.gold"));  // his medallion
  f.Eye(23, static_cast<int>(p.shoulderY + 1), Pal("eye.red"));
  VampireHair(f, p);
  // Drawn after the hair so the band sits on it. With the head radius of 5.8 the band starts about
  // 4.4 above the head's centre, the notches lie at 6.8, the side points at 9.3 and the middle one
  // at 9.8.
  f.Poly({{h.x - 4, h.y - p.headR * 0.75f}, {h.x - 4, h.y - p.headR - 3.5f}, {h.x - 2, h.y - p.headR - 1}, {h.x, h.y - p.headR - 4},
          {h.x + 2, h.y - p.headR - 1}, {h.x + 4, h.y - p.headR - 3.5f}, {h.x + 4, h.y - p.headR * 0.75f}},
         Pal("vashek.gold"));  // a narrow crown
  Eyes(f, p, Pal("eye.red"));
  f.Dot(static_cast<int>(h.x - 4), static_cast<int>(h.y + p.headR * 0.6f), Pal("eye.white"));  // fangs
  f.Dot(static_cast<int>(h.x - 2), static_cast<int>(h.y + p.headR * 0.6f), Pal("eye.white"));
  f.Eye(static_cast<int>(p.frontHand.x - 4), static_cast<int>(p.frontHand.y - 2), Pal("eye.red"));  // a spell at hand
}

// --- Brutes ------------------------------------------------------------------------

void Demon(Figure& f, int step, const char* skin, const char* horn) {
  Body b = Make(37, 1.45f, skin, skin, skin, "outline");
  b.headR = 5.5f;
  const Pose p = PoseOf(b, step);
  // The wings are up on step 0 and down on step 1, so they beat once in the walk cycle.
  Wings(f, {p.backShoulder.x, p.shoulderY + 1}, 14, step == 0, Pal("bat.wing"));
  // The tail's end and its barb both move by step * 2, which keeps them joined: on step 1 the line
  // ends at row 40 and the barb spans 38 to 43. The root at x 27 is then covered by the body.
  f.Line({27, p.hipY + 2}, {40, 42.0f - step * 2}, 2, b.skin);  // tail
  f.Poly({{40, 40.0f - step * 2}, {44, 41.0f - step * 2}, {40, 45.0f - step * 2}}, b.skin);
  DrawBody(f, b, p, step);
  Horns(f, p, 3, Pal(horn));
  Eyes(f, p, Pal("eye.yellow"));
  f.Ellipse(p.frontHand.x - 2, p.frontHand.y - 3, 3, 3, Pal("lava.orange"));  // fire in the claw
}

void Cyclops(Figure& f, int step) {
  Body b = Make(37, 1.8f, "cyclops.skin", "cyclops.skin", "cyclops.skin", "earth.dark");
  b.headR = 7;
  const Pose p = PoseOf(b, step);
  DrawBody(f, b, p, step);
  HeldClub(f, p.frontHand, 20, Pal("wood.mid"));
  f.Poly({{17, p.hipY - 1}, {31, p.hipY - 1}, {30, p.hipY + 8}, {18, p.hipY + 8}}, Pal("fur.brown"));  // loincloth
  // Placed by hand instead of through Eyes: the white sits 3 pixels towards the face side and the
  // pupil further forward still, so he looks the way he walks.
  f.Ellipse(p.head.x - 3, p.head.y - 1, 4, 3.5f, Pal("eye.white"));  // the one eye
  f.Eye(static_cast<int>(p.head.x - 6), static_cast<int>(p.head.y - 2), Pal("eye.red"));
  f.Rect(p.head.x - 6, p.head.y + 4, 5, 1.5f, Shade(b.skin, 0.6f));
}

void DarkKnight(Figure& f, int step) {
  Body b = Make(39, 1.4f, "iron", "cloth.black", "iron", "outline");
  // Replaces the plain iron Make set for skin and legs with darker shades, which Make cannot take
  // because it accepts names, not colours.
  b.skin = Shade(Pal("iron"), 0.55f), b.legs = Shade(Pal("iron"), 0.6f), b.headR = 6.5f;
  const Pose p = PoseOf(b, step);
  Cape(f, p, step, 10, Pal("banner.red"), Shade(Pal("banner.red"), 0.6f));
  DrawBody(f, b, p, step);
  f.Ellipse(p.frontShoulder.x, p.frontShoulder.y - 1, 5, 3.5f, Shade(Pal("iron"), 0.7f));
  // The slit starts at the front rim and is 1.2 radii wide, so at radius 6.5 it covers 7.8 pixels
  // and ends 1.3 past the centre. The eyes come next, to glow on top of it.
  f.Rect(p.head.x - p.headR, p.head.y - 1, p.headR * 1.2f, 2, Pal("outline"));  // visor slit
  Eyes(f, p, Pal("eye.red"));
  // Only the tip moves, one pixel down on step 1, so the plume flutters while staying fixed to the
  // helmet.
  f.Poly({{p.head.x, p.head.y - p.headR}, {p.head.x + 12, p.head.y - p.headR + 1 + step}, {p.head.x + 4, p.head.y - p.headR + 4}}, Pal("banner.red"));  // the plume streams back
  HeldBlade(f, p.frontHand, 20, 3, Pal("steel"));
}

void SwampMonster(Figure& f, int step, const char* body, bool second) {
  Body b = Make(36, 1.5f, body, body, body, body);
  b.hunch = true, b.headR = 6;
  const Pose p = PoseOf(b, step);
  DrawBody(f, b, p, step);
  // Strands start at 2 before the head's centre and 2, 6 and 10 behind it, alternately 10 and 14
  // pixels long. Their lower ends shift by one pixel with the step, so the weed sways.
  for (int k = 0; k < 4; k++) {  // hanging weed
    const float x = p.head.x - 2 + k * 4.0f;
    f.Line({x, p.shoulderY - 1}, {x + 1 - step, p.shoulderY + 9 + (k % 2) * 4}, 1.6f, Pal("grass.dark"));
  }
  if (second) {  // toadstools on the back
    f.Ellipse(p.backShoulder.x + 2, p.shoulderY - 2, 3.5f, 2, Pal("lava.red"));
    f.Ellipse(p.backShoulder.x + 6, p.shoulderY + 2, 2.5f, 1.6f, Pal("straw"));
  }
  Eyes(f, p, Pal("eye.yellow"));
}

// --- The hero figures (the player's unit pictures) -----------------------------

void Hero(Figure& f, int step, int kind) {  // 0 swordsman, 1 archer, 2 wizard
  // Green is for the archer alone. The robe is tested against kind 2 here, while the gear below
  // treats any kind other than 0 and 1 as the wizard, so a new kind needs both places changed.
  Body b = Make(34, 1.1f, "skin.pale", kind == 1 ? "cloth.green" : "cloth.blue", "cloth.brown", "earth.dark");
  b.robe = kind == 2;
  const Pose p = PoseOf(b, step);
  if (kind == 1) Quiver(f, p, Pal("wood.dark"));
  DrawBody(f, b, p, step);
  Eyes(f, p, Pal("outline"));
  if (kind == 0) {
    f.Ellipse(p.head.x, p.head.y - 2.5f, p.headR + 0.5f, 3.5f, Pal("steel"));
    HeldBlade(f, p.frontHand, 14, 2.5f, Pal("steel"));
    f.Ellipse(p.backHand.x - 1, p.backHand.y - 4, 4, 6, Pal("banner.red"));
  } else if (kind == 1) {
    f.Ellipse(p.head.x + 1, p.head.y - 2, p.headR + 0.5f, p.headR * 0.7f, Pal("cloth.green"));
    HeldBow(f, p.frontHand, 10, Pal("wood.mid"));
  } else {
    f.Ellipse(p.head.x, p.head.y - 4, 9, 2, Pal("cloth.blue"));
    f.Poly({{p.head.x - 5, p.head.y - 5}, {p.head.x + 5, p.head.y - 5}, {p.head.x + 6, p.head.y - 17}}, Pal("cloth.blue"));
    HeldStaff(f, p.frontHand, p.frontHand.y - 18, Pal("wood.mid"), Pal("magic.blue"));
  }
}

// Functions that already take a figure and a step are listed as they are; lambdas fix the extra
// arguments of the others. Pal is called inside the drawing code, so building this table at
// program start looks up no colours.
const std::pair<const char*, Draw> creatures[] = {
    {"goblin.bmp", [](Figure& f, int s) { Goblin(f, s, "goblin.skin", "eye.yellow", [](Figure& g, const Pose& p) { HeldBlade(g, p.frontHand, 8, 2, Pal("iron")); }); }},
    {"goblin_arqueiro.bmp", [](Figure& f, int s) {
       Goblin(f, s, "goblin.skin", "eye.yellow", [](Figure& g, const Pose& p) {
         g.Ellipse(p.head.x + 1, p.head.y - 2.5f, p.headR + 0.5f, p.headR * 0.7f, Pal("cloth.green"));
         HeldBow(g, p.frontHand, 9, Pal("wood.mid"));
       });
     }},
    {"goblin2.bmp", [](Figure& f, int s) {
       Goblin(f, s, "goblin2.skin", "eye.red", [](Figure& g, const Pose& p) {
         // a pot helmet on the crown of the head, its spike up, the face free below
         g.Poly(Dome(p.head.x + 0.5f, p.head.y - 2, p.headR + 1, p.headR * 0.8f), Pal("iron"));
         // The rim is a little wider than the dome: at the goblin's radius of 6 it runs from 7
         // before the head's centre to 8 behind it, half a pixel past the dome on either side.
         g.Rect(p.head.x - p.headR - 1, p.head.y - 3, p.headR * 2 + 3, 1.6f, Shade(Pal("iron"), 0.75f));
         g.Poly({{p.head.x - 1, p.head.y - 6}, {p.head.x + 0.5f, p.head.y - 11}, {p.head.x + 2, p.head.y - 6}}, Pal("steel"));
         HeldClub(g, p.frontHand, 12, Pal("wood.mid"));
       });
     }},
    {"orc.bmp", [](Figure& f, int s) { Orc(f, s, "orc.skin", false); }},
    {"orc2.bmp", [](Figure& f, int s) { Orc(f, s, "orc2.skin", true); }},
    {"esqueleto.bmp", [](Figure& f, int s) { Skeleton(f, s, 0); }},
    {"esqueleto_guerreiro.bmp", [](Figure& f, int s) { Skeleton(f, s, 1); }},
    {"esqueleto_arqueiro.bmp", [](Figure& f, int s) { Skeleton(f, s, 2); }},
    {"mumia.bmp", [](Figure& f, int s) { Mummy(f, s, false); }},
    {"mumia2.bmp", [](Figure& f, int s) { Mummy(f, s, true); }},
    {"zumbi1.bmp", [](Figure& f, int s) { Zombie(f, s, "zombie.skin", "cloth.brown"); }},
    {"zumbi2.bmp", [](Figure& f, int s) { Zombie(f, s, "zombie2.skin", "cloth.blue"); }},
    {"bruxa.bmp", Witch},
    {"mercador.bmp", Merchant},
    {"vampiro.bmp", Vampire},
    {"vashek.bmp", VampireLord},
    {"demonio.bmp", [](Figure& f, int s) { Demon(f, s, "demon.red", "horn"); }},
    {"demonio2.bmp", [](Figure& f, int s) { Demon(f, s, "demon2.blue", "gold"); }},
    {"ciclope.bmp", Cyclops},
    {"dark_knight.bmp", DarkKnight},
    {"monstro_pantano.bmp", [](Figure& f, int s) { SwampMonster(f, s, "swamp.body", false); }},
    {"monstro_pantano_2.bmp", [](Figure& f, int s) { SwampMonster(f, s, "swamp2.body", true); }},
    {"warrior.bmp", [](Figure& f, int s) { Hero(f, s, 0); }},
    {"archer.bmp", [](Figure& f, int s) { Hero(f, s, 1); }},
    {"wizard.bmp", [](Figure& f, int s) { Hero(f, s, 2); }},
    {"beholder.bmp", Beholder},
    {"morcego.bmp", [](Figure& f, int s) { Bat(f, s, false); }},
    {"morcego2.bmp", [](Figure& f, int s) { Bat(f, s, true); }},
    {"rato.bmp", Rat},
    {"aranha.bmp", Spider},
    {"escorpiao.bmp", Scorpion},
    {"elemental.bmp", Elemental},
    {"blob_green.bmp", Blob},
};

}  // namespace

Canvas CreatureStrip(const ImageSpec& spec, const std::function<void(Figure&, int step)>& draw) {
  return PaintedStrip(spec, [&](Painter& p, int frame) {
    // Odd frames are mirrored, so a recipe draws facing left and never deals with direction.
    Figure f(p, frame % 2 == 1);
    // Whole-number division pairs the frames: 0 and 1 show step 0, 2 and 3 show step 1.
    draw(f, frame / 2);
  });
}

void AddCreatureRecipes(RecipeBook& book) {
  for (const auto& [file, draw] : creatures) {
    // A named copy, because lambdas could not capture a structured binding before C++20. The
    // recipe then holds its own copy of the drawing function.
    const Draw d = draw;
    book[file] = [d](const ImageSpec& spec) { return CreatureStrip(spec, d); };
  }
  AddBeastExtras(book);
}

// Coloured particles: blood of the monster's colour, bone dust, stone chips,
// gold sparks and fire.
#include <memory>

#include "platform/draw.h"
#include "state/game_state.h"
#include "state/random.h"
#include "units/effects.h"
#include "units/random_real.h"
#include "state/unit.h"

namespace {
// Channels as ints, so palette entries and fresh Rand results fit the same braces.
struct Rgb {
  int r, g, b;
};

void Paint(Tparticle& p, Rgb c) {
  p.red = c.r;
  p.green = c.g;
  p.blue = c.b;
}

// Any other kind keeps the red that NewParticle picked.
void PaintByKind(Tparticle& p, const std::string& kind) {
  static const Rgb fire[] = {{255, 201, 41}, {255, 0, 0}, {255, 127, 39}, {228, 81, 65}, {179, 74, 0}};
  if (kind == "moeda") {
    // One roll serves red and green, so the shade varies in brightness but stays gold.
    const int gold = Rand(180, 230);
    Paint(p, {gold, gold, 1});  // blue 1 makes it a square spark
  } else if (kind == "item") {
    Paint(p, {10, 120, Rand(210, 240)});
  } else if (kind == "fogo") {
    Paint(p, fire[Rand(1, 5) - 1]);
  }
}

bool KindIn(int kind, std::initializer_list<int> kinds) {
  for (int k : kinds)
    if (k == kind) return true;
  return false;
}

// Rules in order: a later one overrides an earlier one.
void PaintByUnit(Tparticle& p, const Tunit& unit) {
  static const Rgb demonBlood[] = {{82, 141, 186}, {52, 95, 128}, {60, 188, 252}};
  if (KindIn(unit.kind, {kindGreenBlob, kindGoblin, kindGoblinArcher, kindGoblin2, kindOrc}))
    Paint(p, {0, Rand(150, 250), 0});
  // Copies the red NewParticle rolled into all three channels, so 200 becomes the grey (200, 200,
  // 200); red must be set before this runs.
  if (KindIn(unit.kind, {kindMummy, kindMummy2, kindSkeleton, kindSkeletonWarrior, kindSkeletonArcher}))
    Paint(p, {p.red, p.red, p.red});  // bone dust
  if (KindIn(unit.type, {unitBlocks, unitLooseBlocks, unitBrickBlocks})) {
    const int stone = Rand(160, 200);
    Paint(p, {stone, stone, stone});
  }
  if (unit.kind == kindDemon) Paint(p, demonBlood[Rand(1, 3) - 1]);
}

// Takes a position relative to the display origin and returns a particle that is not yet in the
// world list.
std::shared_ptr<Tparticle> NewParticle(float x, float y, const std::string& kind) {
  auto p = std::make_shared<Tparticle>();
  p->x = x + static_cast<float>(display.originX);
  p->y = y + static_cast<float>(display.originY);
  const bool rises = kind == "moeda" || kind == "item";  // loot sparkles only upward
  p->vx = RandReal(-1, 1);
  // Screen y grows downward, so a negative speed rises; the -0.1 limit keeps loot sparks from
  // hanging still.
  p->vy = rises ? RandReal(-1, -0.1f) : RandReal(-1, 1);
  p->width = RandReal(3, 8);
  p->height = RandReal(3, 8);
  p->red = Rand(150, 250);  // red blood unless a rule below says otherwise
  return p;
}
}  // namespace

// A unit decides the colour in place of the kind, but the kind still decides whether the particles
// only rise. A count of zero or less adds nothing.
void SpawnParticles(float x, float y, int count, const Tunit* unit, const std::string& kind) {
  for (int i = 0; i < count; i++) {
    auto p = NewParticle(x, y, kind);
    if (unit) PaintByUnit(*p, *unit);
    else PaintByKind(*p, kind);
    world.particleList.Add(p);
  }
}

void DrawParticles() {
  world.particleList.Walk([](const std::shared_ptr<Tparticle>& p) {
    SetAlpha(p->alpha);
    // Blue picks the shape: above zero the stored colour is drawn as a rectangle, otherwise red or
    // green only names the hue of a shimmering oval.
    if (p->blue > 0) {
      SetColor(p->red, p->green, p->blue);
      DrawRect(p->x, p->y, p->width, p->height);
    } else {
      // Blood shimmers: a fresh shade each frame.
      if (p->red > 0) SetColor(Rand(150, 255), 0, 0);
      else if (p->green > 0) SetColor(0, Rand(150, 255), 0);
      DrawOval(p->x, p->y, p->width, p->height);
    }
    // Leaves the callback for this particle only, so an open panel freezes particles but still
    // shows them.
    if (panels.overlayOpen) return;
    p->x += p->vx;
    p->y += p->vy;
    p->alpha -= 0.02f;
    if (p->alpha <= 0) world.particleList.Remove(p.get());
  });
  // Without this reset, whatever is drawn next would inherit the last particle's fade and colour.
  SetAlpha(1);
  SetColor(255, 255, 255);
}

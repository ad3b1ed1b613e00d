// Blood over the whole view while the hero is hurt, and the mark of each blow.
#include <algorithm>
#include <memory>

#include "assets/asset_bank.h"
#include "platform/draw.h"
#include "state/game_state.h"
#include "state/random.h"
#include "units/effects.h"
#include "state/unit.h"
#include "world/world_tint.h"

namespace {
constexpr float fadeStep = 0.02f;
constexpr float floorCap = 0.45f;  // even near death the view stays readable

float Wounds() {
  const Tunit* hero = progress.player.get();
  if (!hero || hero->maxEnergy <= 0) return 0;
  return 1.0f - static_cast<float>(hero->energy) / static_cast<float>(hero->maxEnergy);
}

void AddStain(float x, float y, const char* kind, float alphaFloor) {
  auto stain = std::make_shared<TbloodSplash>();
  stain->x = x;
  stain->y = y;
  stain->frame = Rand(0, 5);
  stain->kind = kind;
  stain->alphaFloor = alphaFloor;
  world.bloodList.Add(stain);
}

// Blood fades down to a floor set by the hero's wounds and goes only once
// he is whole again.
void DrawBlood(const std::shared_ptr<TbloodSplash>& blood) {
  blood->alphaFloor = std::min(Wounds(), floorCap);
  SetAlpha(blood->alpha - 0.2f);
  DrawImage(images[imgManchasanguefx], blood->x, blood->y, blood->frame);
  if (blood->alpha > blood->alphaFloor) blood->alpha -= fadeStep;
  if (blood->alphaFloor <= 0 && blood->alpha <= 0) world.bloodList.Remove(blood.get());
}

void DrawHitMark(const std::shared_ptr<TbloodSplash>& mark) {
  SetAlpha(mark->alpha);
  DrawImage(images[imgHit], mark->x, mark->y, mark->frame);
  mark->alpha -= fadeStep;
  if (mark->alpha <= 0) world.bloodList.Remove(mark.get());
}
}  // namespace

void AddBloodSplash(float x, float y) {
  AddStain(x, y, "sangue", Wounds());
  AddStain(x, y, "marca", 0);
}

void DrawBloodSplashes() {
  WorldTint();
  SetBlend(Blend::Alpha);
  SetScale(5, 5);
  world.bloodList.Walk([](const std::shared_ptr<TbloodSplash>& stain) {
    if (stain->kind == "sangue") DrawBlood(stain);
    else DrawHitMark(stain);
  });
  SetScale(1, 1);
  SetAlpha(1);
}

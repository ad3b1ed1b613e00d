/*
 * Draws the animated pictures that stand on visible tiles, moves their frames on and burns the
 * hero when the pointer rests on the campfire. UpdateFires walks world.mapAnimList and for each
 * picture draws it, adds its glow, steps it through Animate and then tries Burn. Drawing before
 * stepping keeps the glow matched to the frame on screen. Pictures on hidden tiles are skipped
 * whole, so their frames stand still too.
 */
#include "units/fires.h"

#include <cmath>
#include <memory>

#include "assets/asset_bank.h"
#include "assets/sounds.h"
#include "platform/clock.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "state/game_state.h"
#include "platform/input.h"
#include "state/random.h"
#include "units/combat.h"
#include "units/effects.h"
#include "world/map_anim.h"
#include "world/world_tint.h"

namespace {
constexpr int campfireLoop = 17;

bool HeroDead() { return progress.player && progress.player->state == unitDead; }

// Blend and alpha are put back here but the colour is not, so whatever is drawn next must set its
// own.
void Glow(float x, float y, float diameter, int blue) {
  SetBlend(Blend::Light);
  SetAlpha(0.05f);
  SetColor(255, 255, blue);
  DrawOval(x - diameter / 2, y - diameter / 2, diameter, diameter);
  SetBlend(Blend::Alpha);
  SetAlpha(1.0f);
}

// The great campfire burns the hand that reaches into it.
void Burn(const TmapAnim& anim) {
  Tunit* hero = progress.player.get();
  const int now = Millisecs();
  // hurtTime is shared with other injuries, so they too make the fire wait: hurt at 10000, the
  // hero can burn again from 11501 on.
  if (!hero || anim.baseFrame != 0 || panels.overlayOpen || now <= hero->hurtTime + 1500) return;
  if (pointer.mouseTileX != anim.x / tileSize || pointer.mouseTileY != anim.y / tileSize) return;
  const float cx = static_cast<float>(anim.x / tileSize * tileSize + tileSize / 2);
  const float cy = static_cast<float>(anim.y / tileSize * tileSize + tileSize / 2);
  SpawnParticles(cx, cy, Rand(5, 10), nullptr, "fogo");
  PlaySound(sounds.sndAttack[5], options.soundVolume, "som", 0, ColumnOf(cx));
  PlaySound(sounds.sndDeath[0][Rand(0, 2)], options.soundVolume, "som", 0, ColumnOf(cx));
  hero->hurtFlash = 1.0f;
  AddBloodSplash(static_cast<float>(MouseX()), static_cast<float>(MouseY()));
  hero->shakeY = Rand(0, 5);
  hero->shakeX = Rand(0, 5);
  hero->hurt = 1;
  hero->hurtTime = now;
  hero->energy -= 1;
  if (hero->energy <= 0) PlayerDeath();
}

void Animate(TmapAnim& anim) {
  const int step = anim.frame - anim.baseFrame;
  if (anim.code == -208 && step == 2) return;  // a lava bubble bursts once
  const int now = Millisecs();
  if (now <= anim.nextTime) return;
  anim.nextTime = now + (anim.code == -208 ? 200 : anim.interval);
  anim.frame++;
  // Other pictures swap between baseFrame and the frame after it, while code -208 runs on to step
  // 2 and stays there.
  if (anim.code != -208 && anim.frame - anim.baseFrame >= 2) anim.frame = anim.baseFrame;
}
}  // namespace

void UpdateFires() {
  if (world.mapAnimList.Count() == 0) return;
  const bool dimmed = panels.overlayOpen || HeroDead();
  world.mapAnimList.Walk([&](const std::shared_ptr<TmapAnim>& anim) {
    // Rounded down rather than cut, or a picture just left of the grid would count as column 0 and
    // pass the test below.
    const int tx = static_cast<int>(std::floor(static_cast<float>(anim->x) / tileSize));
    const int ty = static_cast<int>(std::floor(static_cast<float>(anim->y) / tileSize));
    if (tx < 0 || tx >= gridColumns || ty < 0 || ty >= gridRows || grids.tileVisible[tx][ty] != 1) return;
    const float x = static_cast<float>(display.originX + anim->x), y = static_cast<float>(display.originY + anim->y);
    SetBlend(Blend::Alpha);
    SetAlpha(1.0f);
    if (dimmed)
      WorldTint();
    else
      SetColor(255, 255, 255);  // fire is never darkened by the room's tint
    DrawImage(images[imgAnimacoes], x, y, anim->frame);
    if (anim->frame < 6 && !dimmed) {
      // The flicker: the discs are 70 and 100 wide on the first frame, 65 and 95 on the second.
      const float step = static_cast<float>(anim->frame - anim->baseFrame) * 5.0f;
      Glow(x, y, 70 - step, 185);
      Glow(x, y, 100 - step, 85);
    }
    Animate(*anim);
    if (!HeroDead()) Burn(*anim);
  });
  SetColor(255, 255, 255);
  if (FireOnScreen()) PlaySound(sounds.sndEffects[campfireLoop], options.soundVolume, "som", 1);
}

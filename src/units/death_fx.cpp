// The six pieces a dying monster breaks into: they jump, bounce to a stop
// and fade.
#include <memory>

#include "assets/asset_bank.h"
#include "platform/draw.h"
#include "state/game_state.h"
#include "units/effects.h"
#include "units/random_real.h"
#include "world/world_tint.h"

namespace {
// Falling at a twentieth of a pixel a frame, a piece would hang for a second
// most of a tile above the dead monster, over the wall or the water behind,
// and read as remains left there. Falling four times as fast, the pieces
// burst a third of a tile high and drop back where it fell.
constexpr float gravity = 0.2f;

void Fly(TdeathFx& piece) {
  if (piece.y <= piece.startY) {
    piece.vy += gravity;
  } else {
    // Each bounce off the ground is weaker until the piece lies still.
    piece.bounce += 0.5f;
    piece.vy = piece.bounce;
    piece.vx -= 0.25f;
    if (piece.bounce >= 0) piece.bounce = piece.vy = piece.vx = 0;
  }
  piece.x += piece.vx;
  piece.y += piece.vy;
  piece.alpha -= 0.008f;
  piece.rotation += 8;
}
}  // namespace

void AddDeathFx(float x, float y) {
  for (int i = 0; i < 6; i++) {
    auto piece = std::make_shared<TdeathFx>();
    piece->x = x;
    piece->y = piece->startY = y;
    piece->vx = RandReal(-1, 1);
    piece->vy = piece->bounce = -2;
    piece->frame = i;
    world.deathFxList.Add(piece);
  }
}

void DrawDeathFx() {
  WorldTint();
  world.deathFxList.Walk([](const std::shared_ptr<TdeathFx>& piece) {
    SetRotation(piece->frame == 0 ? 0 : piece->rotation);  // the body stays upright
    SetAlpha(piece->alpha);
    DrawImage(images[imgMortefx], piece->x, piece->y, piece->frame);
    if (panels.overlayOpen) return;
    Fly(*piece);
    if (piece->alpha <= 0) world.deathFxList.Remove(piece.get());
  });
  SetRotation(0);
  SetAlpha(1);
}

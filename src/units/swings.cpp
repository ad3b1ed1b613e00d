// The swing drawn where a monster strikes.
#include <memory>

#include "assets/asset_bank.h"
#include "platform/clock.h"
#include "platform/draw.h"
#include "state/game_state.h"
#include "units/effects.h"
#include "world/world_tint.h"

void AddSwing(float x, float y) {
  auto swing = std::make_shared<Tswing>();
  swing->x = x;
  swing->y = y;
  swing->frameTime = Millisecs();
  world.swingList.Add(swing);
}

void DrawSwings() {
  if (flow.mapChangePending) return;
  WorldTint();
  const int now = Millisecs();
  world.swingList.Walk([now](const std::shared_ptr<Tswing>& swing) {
    DrawImage(images[imgMeleeFx], swing->x, swing->y, swing->frame);
    // A call moves on by one frame at most, so a late call skips none; the swing goes once frame 2
    // has had its 50 milliseconds.
    if (now - swing->frameTime < 50) return;
    swing->frameTime = now;
    // This removes the swing Walk is visiting, so Walk must allow that.
    if (swing->frame >= 2) world.swingList.Remove(swing.get());
    else swing->frame++;
  });
}

// Smoke puffs: a potion drunk, a monster rising, a vase breaking. A vase's
// puff spills its loot once as it fades.
#include <cmath>
#include <memory>

#include "assets/asset_bank.h"
#include "items/inventory.h"
#include "platform/clock.h"
#include "platform/draw.h"
#include "state/game_state.h"
#include "state/random.h"
#include "units/effects.h"
#include "units/loot.h"
#include "world/world_tint.h"

namespace {
// The flag reads backwards: 0 asks for loot, any other value gives smoke only.
constexpr int spillsLootWhenFading = 0;

// Turns the puff's screen position back into the centre of its tile, relative to the display
// origin. Of the twenty rolls, 1 to 5 drop coins, 15 and 16 drop an item, and the rest drop
// nothing.
void SpillLoot(const Tpuff& puff) {
  const int column = static_cast<int>(std::floor((puff.x - static_cast<float>(display.originX)) / tileSize));
  const int row = static_cast<int>(std::floor((puff.y - static_cast<float>(display.originY)) / tileSize));
  const float cx = static_cast<float>(column * tileSize + tileSize / 2);
  const float cy = static_cast<float>(row * tileSize + tileSize / 2);
  const int r = Rand(1, 20);
  if (r < 6) {
    // The inner roll sets the upper limit first, so the count runs from 1 to at most 15.
    const int coins = Rand(1, Rand(10, 15));
    for (int i = 0; i < coins; i++) DropCoin(cx, cy - static_cast<float>(Rand(0, 2)));
  } else if (r >= 15 && r <= 16) {
    DropItem(cx, cy, -1, 1);
  }
}

void Fade(Tpuff& puff) {
  if (puff.frame != 1) return;
  puff.alpha -= 0.05f;
  // The fade passes through this band on exactly one frame.
  if (puff.spillsLoot == spillsLootWhenFading && puff.alpha >= 0.55f && puff.alpha <= 0.6f) SpillLoot(puff);
}

void Advance(Tpuff& puff, int now) {
  if (puff.spillsLoot == spillsLootWhenFading && panels.overlayOpen) {
    // Restarts the wait: a puff 80 ms into frame 0 when the panel opens still needs a full 100 ms
    // after it closes.
    puff.frameTime = now;  // loot waits for the panel to close
    return;
  }
  if (puff.frame == 0 && now - puff.frameTime >= 100) puff.frame = 1;
}
}  // namespace

void AddPuff(float x, float y, int spillsLoot) {
  auto puff = std::make_shared<Tpuff>();
  puff->x = x + static_cast<float>(display.originX);
  puff->y = y + static_cast<float>(display.originY);
  puff->frameTime = Millisecs();
  puff->spillsLoot = spillsLoot;
  world.puffList.Add(puff);
}

// onTop changes only the tint; either way the whole list is drawn and aged, so an extra call in a
// frame would also speed up the fading.
void DrawPuffs(int onTop) {
  SetBlend(Blend::Alpha);
  if (onTop == 1) SetColor(255, 255, 255);
  else WorldTint();
  const int now = Millisecs();
  world.puffList.Walk([now](const std::shared_ptr<Tpuff>& puff) {
    Fade(*puff);
    SetAlpha(puff->alpha);
    DrawImage(images[imgFumaca], puff->x, puff->y, puff->frame);
    Advance(*puff, now);
    if (puff->alpha <= 0) world.puffList.Remove(puff.get());
  });
  SetAlpha(1);
}

// Until this runs, itemUsePuff does not lead to AddPuff.
void ConnectEffects() { itemUsePuff = AddPuff; }

// Gold coins: they jump out, spin while falling, glint where they lie and are
// picked up by holding the button over their tile.
#include <cmath>
#include <memory>
#include <string>

#include "assets/asset_bank.h"
#include "assets/sounds.h"
#include "platform/clock.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/utility.h"
#include "story/messages.h"
#include "units/loot.h"
#include "state/unit.h"
#include "world/world_tint.h"

namespace {
constexpr int pickupPause = 500;  // the click that killed or opened does not also pick up

int TileColumn(float x) { return static_cast<int>(std::floor(x / tileSize)); }
int TileRow(float y) { return static_cast<int>(std::floor(y / tileSize)); }

bool Here(const Tcoin& coin) { return coin.mapNumber == flow.currentMap && coin.mapSub == flow.currentSub; }

void Move(Tcoin& coin, int now) {
  if (coin.frameTime + 50 < now && coin.vy != 0) {
    coin.frameTime = now;
    coin.frame = (coin.frame + 1) % 4;
  }
  if (coin.y > coin.floorY) coin.vx = coin.vy = 0;  // landed
  else coin.vy += 0.05f;
  coin.x += coin.vx;
  coin.y += coin.vy;
  coin.shine->x = coin.x;
  coin.shine->y = coin.y;
}

void Glint(Tshine& shine, float ox, float oy, int now) {
  if (shine.nextTime >= now) return;
  DrawImage(images[imgBrilho], shine.x + ox, shine.y + oy, shine.frame);
  if (shine.frameTime >= now) return;
  shine.frameTime = now + 100;
  if (++shine.frame > 1) {
    shine.frame = 0;
    shine.nextTime = now + Rand(2000, 4000);
  }
}

void AnnounceTaken(int taken) {
  grids.blockGrid[pointer.mouseTileX][pointer.mouseTileY] = 0;
  PlaySound(sounds.sndEffects[sndClick], options.soundVolume, "som");
  PlaySound(sounds.sndCoins[Rand(0, 1)], options.soundVolume, "som", 0, pointer.mouseTileX);
  AddMessage(nullptr, std::to_string(taken) + Tr(" g.c.", " m.o."), "moeda");
  FlushMouse();
}
}  // namespace

bool CoinUnderHand(const Tcoin& coin) {
  return Here(coin) && TileColumn(coin.x) == pointer.mouseTileX && TileRow(coin.y) == pointer.mouseTileY;
}

int UpdateCoins(int cursorFrame) {
  const int now = Millisecs();
  const float ox = static_cast<float>(display.originX), oy = static_cast<float>(display.originY);
  // Without a hero (the tutorial) a coin picked up is simply gone.
  const bool canTake = !progress.player || progress.player->state != unitDead;
  int taken = 0;
  WorldTint();
  world.coinList.Walk([&](const std::shared_ptr<Tcoin>& coin) {
    if (!Here(*coin)) return;
    DrawImage(images[imgMoeda], coin->x + ox, coin->y + oy, coin->frame);
    if (panels.overlayOpen) coin->frameTime = now;
    Move(*coin, now);
    Glint(*coin->shine, ox, oy, now);
    if (!canTake || TileColumn(coin->x) != pointer.mouseTileX || TileRow(coin->y) != pointer.mouseTileY) return;
    pointer.hoverKind = hoverObject;
    cursorFrame = cursorPlain;
    if (!MouseDown(mouseLeft) || now <= pointer.pickupGuardTime + pickupPause) return;
    cursorFrame = cursorPressed;
    pointer.pickupGuardTime = 0;  // the rest of the tile goes in the same grab
    if (progress.player) progress.player->gold++;
    taken++;
    world.coinList.Remove(coin.get());
  });
  if (taken > 0) AnnounceTaken(taken);
  return cursorFrame;
}

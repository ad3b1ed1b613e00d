// Items lying on the ground: drawn, picked up with a click and named in a
// tooltip under the pointer.
#include <cmath>
#include <memory>
#include <numbers>

#include "assets/asset_bank.h"
#include "assets/sounds.h"
#include "frontend/tooltip.h"
#include "items/inventory.h"
#include "items/item_lookup.h"
#include "platform/clock.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "state/game_state.h"
#include "story/quests.h"
#include "platform/image.h"
#include "state/random.h"
#include "units/create_unit.h"
#include "state/current_location.h"
#include "units/effects.h"
#include "units/loot.h"
#include "world/door.h"
#include "state/unit.h"
#include "world/map_rules.h"
#include "world/world_tint.h"

namespace {
// Milliseconds after pickupGuardTime before a click takes an item; MonsterDies sets that time, so
// a killing click doesn't also grab the loot.
constexpr int pickupPause = 500;

bool Here(const TgroundItem& g) { return g.mapNumber == flow.currentMap && g.mapSub == flow.currentSub; }
// floor keeps positions left of the play area out of column 0: an x of -1 gives column -1, where a
// plain cast would give 0.
int TileColumn(int x) { return static_cast<int>(std::floor(static_cast<float>(x) / tileSize)); }
int TileRow(int y) { return static_cast<int>(std::floor(static_cast<float>(y) / tileSize)); }
bool HeroAlive() { return progress.player && progress.player->state != unitDead; }

// Taking the Castle key from the crypt, or the Lava key, wakes the room.
void Ambush(int itemId) {
  const int map = flow.currentMap;
  if (!TakingItemWakesTheRoom(itemId, map)) return;
  const bool cryptDead = AmbushRaisesTheCryptDead(map);
  for (int i = cryptDead ? Rand(3, 5) : Rand(4, 6); i > 0; i--) {
    const int column = Rand(0, 16), row = Rand(0, 11);
    if (grids.blockGrid[column][row] != 0) continue;
    ImageId image = imgMorcego;
    int kind = kindGoblin, speed = 1;
    if (cryptDead) {
      kind = -Rand(-kindBat, -kindZombie2);  // a bat or either zombie
      image = kind == kindBat ? imgMorcego : kind == kindZombie ? imgZumbi1 : imgZumbi2;
      speed = kind == kindBat ? 2 : 1;
    } else {
      const int r = Rand(1, 12);
      kind = r < 5 ? kindGoblin : r < 9 ? kindMummy : kindSwampMonster;
      image = r < 5 ? imgGoblin : r < 9 ? imgMumia : imgMonstroPantano;
    }
    const Image* picture = images[image];
    const int x = column * tileSize + ImageWidth(picture) / 2, y = row * tileSize + ImageHeight(picture) / 2;
    CreateUnit(0, 3, picture, x, y, speed, unitMelee, 0, kind);
    AddPuff(static_cast<float>(x), static_cast<float>(y), 1);
  }
  // The doors hold until the room is clear: the risers and whoever already
  // stood there.
  flow.monstersLeft = 0;
  for (const auto& unit : world.unitList.items)
    if (unit && OfCurrentLocation(*unit) && unit->state != unitDead && (unit->type == unitMelee || unit->type == unitRanged))
      flow.monstersLeft++;
  // With no one risen and no one left in the room, no death could ever open
  // them again: the doors only shut on someone.
  if (AmbushShutsTheDoors(map) && flow.monstersLeft > 0)
    world.doorList.Walk([](const std::shared_ptr<Tdoor>& door) { door->closedMark = 1; });
}

// True when the item went into the inventory.
bool PickUp(const std::shared_ptr<TgroundItem>& ground) {
  pointer.pickupGuardTime = 0;
  PlaySound(sounds.sndEffects[sndPickUp], options.soundVolume, "som", 0, ColumnOf(static_cast<float>(ground->x)));
  const auto before = progress.player->inventory;
  const int slot = StoreItem(ground->item, ground->quantity);
  if (slot == noSlot) return false;  // a full bag leaves it lying
  if (!before[static_cast<size_t>(slot)]) Ambush(ground->item->id);
  CheckQuests();
  const int column = TileColumn(ground->x), row = TileRow(ground->y);
  if (column >= 0 && column < gridAllocColumns && row >= 0 && row < gridRows) grids.blockGrid[column][row] = 0;
  world.groundItemList.Remove(ground.get());
  return true;
}

// A fresh item hops once as it lands, for as long as the pickup waits after
// the blow or the lid that let it out: the player sees why it is not his yet.
float LandingHop(const TgroundItem& ground, int now) {
  const int t = now - ground.droppedAt;
  if (t < 0 || t >= pickupPause) return 0;
  constexpr float height = 10;
  return height * std::sin(std::numbers::pi_v<float> * static_cast<float>(t) / pickupPause);
}

// A press on loot that is still landing is not lost: it is taken as soon
// as the wait is over, if the pointer is still on it.
std::weak_ptr<TgroundItem> pressedWhileLanding;

bool WasPressedWhileLanding(const std::shared_ptr<TgroundItem>& ground) { return pressedWhileLanding.lock() == ground; }

bool Taken(const std::shared_ptr<TgroundItem>& ground, int now) {
  const bool pressed = MouseHit(mouseLeft) > 0;
  if (now <= pointer.pickupGuardTime + pickupPause) {
    if (pressed) pressedWhileLanding = ground;
    return false;
  }
  const bool waited = WasPressedWhileLanding(ground);
  pressedWhileLanding.reset();
  return pressed || waited;
}

// The name beside the pointer, on whichever side keeps it on the screen.
void DrawBox(const std::string& text, int mx, int my) {
  // Measured in the font in force, so DrawGroundItemTooltip sets font20 first.
  const int w = TextWidth(text);
  if (mx >= 416)
    DrawLabelBox(text, mx - 15 - w, mx - 9 - w, mx - 5 - w, my - 1);
  else
    DrawLabelBox(text, mx + 30, mx + 31, mx + 37, my - 1);
}
}  // namespace

bool GroundItemUnderHand(const TgroundItem& ground) {
  return Here(ground) && ground.item && TileColumn(ground.x) == pointer.mouseTileX &&
         TileRow(ground.y) == pointer.mouseTileY;
}

int UpdateGroundItems(int cursorFrame) {
  if (flow.mapChangePending) return cursorFrame;
  const int now = Millisecs();
  const float ox = static_cast<float>(display.originX), oy = static_cast<float>(display.originY);
  WorldTint();
  world.groundItemList.Walk([&](const std::shared_ptr<TgroundItem>& ground) {
    if (!Here(*ground) || !ground->item) return;
    DrawImage(images[ItemIconSheet(*ground->item)], static_cast<float>(ground->x) + ox,
              static_cast<float>(ground->y) + oy - LandingHop(*ground, now), ground->item->iconFrame);
    if (!HeroAlive() || panels.overlayOpen) return;
    if (TileColumn(ground->x) != pointer.mouseTileX || TileRow(ground->y) != pointer.mouseTileY) {
      if (WasPressedWhileLanding(ground)) pressedWhileLanding.reset();  // the hand moved on
      return;
    }
    cursorFrame = cursorPlain;
    if (!Taken(ground, now)) return;
    cursorFrame = cursorPressed;
    PickUp(ground);
  });
  return cursorFrame;
}

void DrawGroundItemTooltip() {
  if (!HeroAlive() || world.groundItemList.Count() == 0 || panels.overlayOpen) return;
  const int mx = MouseX(), my = MouseY();
  SetFont(font20);
  SetAlpha(1);
  world.groundItemList.Walk([&](const std::shared_ptr<TgroundItem>& ground) {
    if (!Here(*ground) || !ground->item) return;
    // A tile-sized square centred on the item, while the click in UpdateGroundItems goes by the
    // tile the item lies in.
    const int left = ground->x + display.originX - tileSize / 2;
    const int top = ground->y + display.originY - tileSize / 2;
    if (mx < left || mx >= left + tileSize || my < top || my >= top + tileSize) return;
    DrawBox(ItemName(*ground->item), mx, my);
  });
}

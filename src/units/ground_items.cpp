// Items lying on the ground: drawn, picked up with a click and named in a
// tooltip under the pointer.
#include <cmath>
#include <memory>

#include "assets/asset_bank.h"
#include "assets/sounds.h"
#include "items/inventory.h"
#include "items/item_lookup.h"
#include "platform/clock.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "state/game_state.h"
#include "state/utility.h"
#include "story/quests.h"
#include "units/loot.h"
#include "units/unit.h"

namespace {
constexpr int pickupPause = 500;

bool Here(const TgroundItem& g) { return g.mapNumber == flow.currentMap && g.mapSub == flow.currentSub; }
int TileColumn(int x) { return static_cast<int>(std::floor(static_cast<float>(x) / tileSize)); }
int TileRow(int y) { return static_cast<int>(std::floor(static_cast<float>(y) / tileSize)); }
bool HeroAlive() { return progress.player && progress.player->state != unitDead; }

// True when the item went into the inventory.
bool PickUp(const std::shared_ptr<TgroundItem>& ground) {
  pointer.pickupGuardTime = 0;
  PlaySound(sounds.sndEffects[7], options.soundVolume, "som");
  if (StoreItem(ground->item, ground->quantity) == noSlot) return false;  // a full bag leaves it lying
  CheckQuests();
  const int column = TileColumn(ground->x), row = TileRow(ground->y);
  if (column >= 0 && column < gridAllocColumns && row >= 0 && row < gridRows) grids.blockGrid[column][row] = 0;
  world.groundItemList.Remove(ground.get());
  return true;
}

void DrawBox(const std::string& text, int mx, int my) {
  const int w = TextWidth(text), h = TextHeight(text);
  const bool leftOfPointer = mx >= 416;  // keeps the box on the screen
  const int textX = leftOfPointer ? mx - 5 - w : mx + 37;
  const int outerX = leftOfPointer ? textX - 10 : mx + 30;
  const int innerX = leftOfPointer ? textX - 4 : mx + 31;
  SetColor(63, 72, 204);
  DrawRect(static_cast<float>(outerX), static_cast<float>(my - 1), static_cast<float>(w + 11), static_cast<float>(h + 5));
  SetColor(112, 146, 190);
  DrawRect(static_cast<float>(innerX), static_cast<float>(my), static_cast<float>(w + 9), static_cast<float>(h + 3));
  SetColor(255, 255, 255);
  DrawText(text, static_cast<float>(textX), static_cast<float>(my + 3));
}
}  // namespace

int UpdateGroundItems(int cursorFrame) {
  if (flow.mapChangePending) return cursorFrame;
  const int now = Millisecs();
  const float ox = static_cast<float>(display.originX), oy = static_cast<float>(display.originY);
  WorldTint();
  world.groundItemList.Walk([&](const std::shared_ptr<TgroundItem>& ground) {
    if (!Here(*ground) || !ground->item) return;
    DrawImage(images[ItemIconSheet(*ground->item)], static_cast<float>(ground->x) + ox,
              static_cast<float>(ground->y) + oy, ground->item->iconFrame);
    if (!HeroAlive() || panels.overlayOpen) return;
    if (TileColumn(ground->x) != pointer.mouseTileX || TileRow(ground->y) != pointer.mouseTileY) return;
    cursorFrame = cursorPlain;
    if (now <= pointer.pickupGuardTime + pickupPause || !MouseHit(mouseLeft)) return;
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
    const int left = ground->x + display.originX - tileSize / 2;
    const int top = ground->y + display.originY - tileSize / 2;
    if (mx < left || mx >= left + tileSize || my < top || my >= top + tileSize) return;
    DrawBox(ItemName(*ground->item), mx, my);
  });
}

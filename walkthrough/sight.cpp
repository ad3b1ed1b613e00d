/*
 * Answers what is in the current room and what the hero carries, reading the shared world, grids,
 * flow and progress state without changing it. The InView functions pass a world list and a
 * condition to Pick. Units must belong to the location, be fully opaque and stand on a lit tile;
 * doors need only the lit tile, ground items and coins only the matching map and sub.
 */
#include "sight.h"

#include <cmath>

#include "state/item.h"
#include "platform/display.h"
#include "state/current_location.h"

namespace {
// Rounds down rather than toward zero, so a point just left of the grid gives -1, which TileLit
// refuses, and not column 0.
int TileOf(float pixels) { return static_cast<int>(std::floor(pixels / tileSize)); }

bool Shown(const Tunit& unit) {
  return OfCurrentLocation(unit) && unit.alpha >= 1.0f && TileLit(TileOf(unit.tileCentreX), TileOf(unit.tileCentreY));
}

// Keeps the list's order and skips null entries. The result shares ownership, so a picked object
// outlives its removal from the world list.
template <typename T, typename Keep>
std::vector<std::shared_ptr<T>> Pick(const std::vector<std::shared_ptr<T>>& items, Keep keep) {
  std::vector<std::shared_ptr<T>> picked;
  for (const auto& item : items)
    if (item && keep(*item)) picked.push_back(item);
  return picked;
}
}  // namespace

bool TileLit(int column, int row) {
  // The bounds are tested first because they guard the array access.
  return column >= 0 && column < gridColumns && row >= 0 && row < gridRows && grids.tileVisible[column][row] == 1;
}

ScreenPoint UnitPoint(const Tunit& unit) {
  return {display.originX + static_cast<int>(unit.tileCentreX), display.originY + static_cast<int>(unit.tileCentreY)};
}

// The half tile moves the point from the tile's corner to its centre.
ScreenPoint TilePoint(int column, int row) {
  return {display.originX + column * tileSize + tileSize / 2, display.originY + row * tileSize + tileSize / 2};
}

std::vector<std::shared_ptr<Tunit>> MonstersInView() {
  return Pick(world.unitList.items, [](const Tunit& u) {
    return (u.type == unitMelee || u.type == unitRanged) && u.state != unitDead && Shown(u);
  });
}

std::vector<std::shared_ptr<Tunit>> ObjectsInView() {
  return Pick(world.unitList.items, [](const Tunit& u) { return (u.type <= 0 || u.type == unitMerchant) && Shown(u); });
}

std::vector<std::shared_ptr<Tdoor>> DoorsInView() {
  return Pick(world.doorList.items, [](const Tdoor& d) { return TileLit(d.tileX, d.tileY); });
}

std::vector<std::shared_ptr<TgroundItem>> ItemsInView() {
  return Pick(world.groundItemList.items, [](const TgroundItem& g) {
    return g.mapNumber == flow.currentMap && g.mapSub == flow.currentSub;
  });
}

std::vector<std::shared_ptr<Tcoin>> CoinsInView() {
  return Pick(world.coinList.items, [](const Tcoin& c) {
    return c.mapNumber == flow.currentMap && c.mapSub == flow.currentSub;
  });
}

// Sums all stacks of the item in the first 20 slots; 0 when there is no player.
int CarriedCount(int itemId) {
  int count = 0;
  if (!progress.player) return 0;
  for (int slot = 0; slot < 20; slot++) {
    const auto& entry = progress.player->inventory[static_cast<size_t>(slot)];
    if (entry && entry->item && entry->item->id == itemId) count += entry->quantity;
  }
  return count;
}

// With the item in several quick slots the lowest wins; -1 also covers a missing player.
int QuickSlotOf(int itemId) {
  if (!progress.player) return -1;
  for (int slot = 0; slot < 5; slot++) {
    const auto& entry = progress.player->inventory[static_cast<size_t>(slot)];
    if (entry && entry->item && entry->item->id == itemId) return slot;
  }
  return -1;
}

/*
 * Counts, removes and spends items by id in the hero's general slots, with one shared walk that
 * finds the matching stacks. Without a hero the walk visits nothing, so counts are 0.
 */
#include "items/bag.h"

#include "items/inventory.h"
#include "state/game_state.h"

namespace {
// The visitor gets the slot's own pointer by reference, so resetting it empties the slot.
template <class Visit>
void ForEachHolding(int id, Visit visit) {
  Tunit* hero = progress.player.get();
  if (!hero) return;
  for (int slot = 0; slot < generalSlots; slot++) {
    auto& entry = hero->inventory[static_cast<size_t>(slot)];
    if (entry && entry->item && entry->item->id == id) visit(entry);
  }
}
}  // namespace

bool BagHolds(int id) { return BagCount(id) > 0; }

int BagCount(int id) {
  int count = 0;
  ForEachHolding(id, [&](std::shared_ptr<tInventario>& entry) { count += entry->quantity; });
  return count;
}

int RemoveFromBag(int id) {
  int emptied = 0;
  ForEachHolding(id, [&](std::shared_ptr<tInventario>& entry) {
    entry.reset();
    emptied++;
  });
  return emptied;
}

// Taking 5 from stacks of 3 and 4 empties the first and leaves 2 in the second. If the bag holds
// too few, all are taken and the shortfall goes unreported.
void TakeFromBag(int id, int count) {
  ForEachHolding(id, [&](std::shared_ptr<tInventario>& entry) {
    const int taken = count < entry->quantity ? count : entry->quantity;
    entry->quantity -= taken;
    count -= taken;
    if (entry->quantity <= 0) entry.reset();
  });
}

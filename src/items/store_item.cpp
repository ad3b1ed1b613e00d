// Picking an item up into the player's inventory.
#include "items/inventory.h"
#include "items/item_ids.h"
#include "items/player_slots.h"

static std::shared_ptr<tInventario> NewEntry(const std::shared_ptr<const tItem>& item, int quantity, int slot) {
  auto entry = std::make_shared<tInventario>();
  entry->item = item;
  entry->quantity = quantity;
  entry->slot = slot;
  PlayerSlot(slot) = entry;
  return entry;
}

// Worn only where dragging it there would be allowed, so a bow is not strung
// beside a worn shield.
static bool WornAtOnce(const std::shared_ptr<const tItem>& item, int quantity) {
  const int slot = item->equipSlot;
  if (slot < 0 || slot >= slotCount || PlayerSlot(slot) || quantity != 1 || !IsEquipable(*item)) return false;
  const tInventario picked{item, quantity, noSlot};
  return CanPlace(picked, slot) == Placement::place;
}

static int FirstEmpty(int from) {
  for (int slot = from; slot < generalSlots; slot++)
    if (!PlayerSlot(slot)) return slot;
  return noSlot;
}

int StoreItem(const std::shared_ptr<const tItem>& item, int quantity) {
  if (!progress.player || !item) return noSlot;
  if (WornAtOnce(item, quantity)) return NewEntry(item, quantity, item->equipSlot)->slot;  // no equip sound
  const int first = IsQuickStacking(item->id) ? slotQuickFirst : slotBagFirst;
  for (int slot = first; slot < generalSlots; slot++) {
    const auto& entry = PlayerSlot(slot);
    if (entry && entry->item && entry->item->number == item->number) {
      entry->quantity += quantity;
      return slot;
    }
  }
  int slot = FirstEmpty(first);
  if (slot == noSlot) slot = FirstEmpty(slotQuickFirst);  // the quick bar takes what the bag cannot
  if (slot == noSlot) return noSlot;
  return NewEntry(item, quantity, slot)->slot;
}

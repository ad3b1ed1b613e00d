/*
 * Moves pieces of a stack between the hero and a merchant and settles the gold. Both trades run
 * alike: Offered checks the source stack, a slot search finds the destination, then AddPieces, the
 * gold and TakePieces follow. Every check comes before the first change, so a refused trade leaves
 * both sides as they were. Stacks are matched by the item's number, not its id.
 */
#include "items/merchant_trade.h"

#include <memory>

#include "items/inventory.h"
#include "items/item_ids.h"

namespace {
using Entry = std::shared_ptr<tInventario>;

Entry& Cell(Tunit& unit, int slot) { return unit.inventory[static_cast<size_t>(slot)]; }
const Entry& Cell(const Tunit& unit, int slot) { return unit.inventory[static_cast<size_t>(slot)]; }

bool Holds(const Entry& entry, const tItem& item) { return entry && entry->item && entry->item->number == item.number; }

// The stack of the same item in slots from..to-1, else the first free slot
// there, else noSlot.
int StackOrFree(const Tunit& hero, const tItem& item, int from, int to) {
  int free = noSlot;
  for (int slot = from; slot < to; slot++) {
    const Entry& entry = Cell(hero, slot);
    // A matching stack wins over an earlier gap: with slot 6 free and the item in slot 9, the
    // result is 9.
    if (Holds(entry, item)) return slot;
    if (!entry && free == noSlot) free = slot;
  }
  return free;
}

// Adds pieces to the stack in that slot, or starts one there.
void AddPieces(Tunit& unit, int slot, const std::shared_ptr<const tItem>& item, int quantity) {
  Entry& cell = Cell(unit, slot);
  if (cell) {
    cell->quantity += quantity;
    return;
  }
  cell = std::make_shared<tInventario>();
  cell->item = item;
  cell->quantity = quantity;
  // The entry's own slot must equal its cell, since dragging reads it as the origin.
  cell->slot = slot;
}

// Takes pieces off the stack in that slot; the last piece empties it.
void TakePieces(Tunit& unit, int slot, int quantity) {
  Entry& cell = Cell(unit, slot);
  cell->quantity -= quantity;
  if (cell->quantity < 1) cell.reset();
}

// The stack offered, if it still holds that many.
const Entry* Offered(Tunit& unit, int slot, int slots, int quantity) {
  // The range test has to come first, as Cell indexes without one.
  if (slot < 0 || slot >= slots || quantity < 1) return nullptr;
  const Entry& entry = Cell(unit, slot);
  return entry && entry->item && entry->quantity >= quantity ? &entry : nullptr;
}
}  // namespace

bool MerchantBuys(const tItem& item) { return !IsUnsellable(item.id); }

bool StockFull(const Tunit& merchant) {
  for (const Entry& entry : merchant.inventory)
    if (!entry) return false;
  return true;
}

int PurchaseSlot(const Tunit& hero, const tItem& item) {
  const int first = IsQuickStacking(item.id) ? slotQuickFirst : slotBagFirst;
  const int slot = StackOrFree(hero, item, first, generalSlots);
  return slot != noSlot ? slot : StackOrFree(hero, item, slotQuickFirst, slotBagFirst);
}

int StockSlotFor(const Tunit& merchant, const tItem& item) {
  for (int slot = 0; slot < inventorySize; slot++) {
    const Entry& entry = Cell(merchant, slot);
    // Here the first hit ends the search, so a gap in slot 3 wins over the same item in slot 7.
    if (!entry || Holds(entry, item)) return slot;
  }
  return noSlot;
}

bool BuyFromMerchant(Tunit& hero, Tunit& merchant, int stockSlot, int quantity, int unitPrice) {
  const Entry* stack = Offered(merchant, stockSlot, inventorySize, quantity);
  const int total = quantity * unitPrice;
  if (!stack || total > hero.gold) return false;
  // A pointer of its own, so the item outlives the stock cell that TakePieces may empty.
  const auto item = (*stack)->item;
  const int slot = PurchaseSlot(hero, *item);
  if (slot == noSlot) return false;
  AddPieces(hero, slot, item, quantity);
  hero.gold -= total;
  TakePieces(merchant, stockSlot, quantity);
  return true;
}

bool SellToMerchant(Tunit& hero, Tunit& merchant, int playerSlot, int quantity, int unitPrice) {
  const Entry* stack = Offered(hero, playerSlot, generalSlots, quantity);
  // Offered has already ruled out an empty cell and a missing item, so both can be dereferenced.
  if (!stack || !MerchantBuys(*(*stack)->item)) return false;
  const auto item = (*stack)->item;
  const int slot = StockSlotFor(merchant, *item);
  if (slot == noSlot) return false;
  AddPieces(merchant, slot, item, quantity);
  hero.gold += quantity * unitPrice;
  TakePieces(hero, playerSlot, quantity);
  return true;
}

// The trades themselves: stacks moving between the hero's quick bar and bag
// (slots 0-19) and a merchant's 80 stock slots, against gold.
#pragma once

#include "state/item.h"
#include "state/unit.h"

// Whether the hero may offer the item: never his keys nor Vashek's necklace
// and ring, which the quests still need.
bool MerchantBuys(const tItem& item);

// Whether every stock slot is taken.
bool StockFull(const Tunit& merchant);

// Where a bought item goes: onto a stack of the same item, else into the
// first free slot, looking from the bag on (from the quick bar for potions
// and elixirs) and at the quick bar only when the bag has neither. noSlot
// when there is no room.
int PurchaseSlot(const Tunit& hero, const tItem& item);

// Where a sold item goes: the first stock slot that is free or holds the
// same item. noSlot when there is none.
int StockSlotFor(const Tunit& merchant, const tItem& item);

// Buys quantity pieces of the stock stack at unitPrice each; true when the
// trade happened. Nothing changes without the gold or the room.
bool BuyFromMerchant(Tunit& hero, Tunit& merchant, int stockSlot, int quantity, int unitPrice);

// Sells quantity pieces of the hero's stack at unitPrice each; true when the
// trade happened. Nothing changes when the merchant has no room.
bool SellToMerchant(Tunit& hero, Tunit& merchant, int playerSlot, int quantity, int unitPrice);

// The player's slots as the inventory screen shows them: where each lies on
// the screen, whether the pointer is on it, and how a slot, its entry and
// the worn slots' silhouettes are drawn.
#pragma once

#include "items/slot_layout.h"
#include "state/inventory_entry.h"

// The slot's centre on the screen (pixels of the screen): its place in the
// slot layout, which is relative to the play area.
SlotCentre SlotScreenCentre(int slot);

// Whether the pointer lies in the slot's 48 x 48 cell.
bool PointerOnSlot(SlotCentre centre);

// Whether a worn slot (20-30) is shown red while the entry is dragged: it is
// not the item's slot, the item cannot be worn at all, the hero's level is
// too low for it, or the other hand forbids it (a two-handed weapon beside a
// shield). The bag and the quick bar are never red.
bool SlotRefusesHeld(const tInventario& held, int slot);

// The dark panel behind the open inventory: the bag, the worn slots and the
// character panel, so that an empty slot reads as empty over any room and
// the lines stay readable.
void DrawInventoryBacking();
// The silhouettes of the worn slots (a helmet, a sword, ...), faint.
void DrawSilhouettes();
// The empty slot's frame, in the current colour and alpha.
void DrawSlotFrame(SlotCentre centre);
// The key ("1"-"5") beside a quick-bar slot.
void DrawQuickDigit(int slot, SlotCentre centre);
// The entry's icon, with the stack size when there is more than one.
void DrawEntry(const tInventario& entry, SlotCentre centre);
// An item's icon centred on (x, y), from the key sheet or the item sheet.
void DrawItemIcon(const tItem& item, int x, int y);

/*
 * Shows the merchant's stock and the hero's bag side by side and turns clicks into selections.
 * MerchantGrids draws each slot and handles its click in one pass, keeping the choice in
 * panels.trade, where -1 means none. MerchantTooltips is a separate pass, to be called after the
 * grids if its boxes are to lie on top. Both need progress.player and panels.merchant to be set,
 * since neither is tested.
 */
#include "items/merchant_grids.h"

#include <string>

#include "assets/asset_bank.h"
#include "assets/sounds.h"
#include "frontend/tooltip.h"
#include "items/inventory.h"
#include "items/inventory_slots.h"
#include "items/item_lookup.h"
#include "items/item_tooltip.h"
#include "items/merchant_prices.h"
#include "items/merchant_trade.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "state/game_state.h"
#include "state/utility.h"

namespace {
constexpr int columns = 5;
constexpr int stockCells = 40;  // one page: 8 rows of 5
constexpr int heroCells = generalSlots;

Tunit& Hero() { return *progress.player; }
const std::shared_ptr<tInventario>& StockEntry(int slot) { return panels.merchant->inventory[static_cast<size_t>(slot)]; }
const std::shared_ptr<tInventario>& HeroEntry(int slot) { return Hero().inventory[static_cast<size_t>(slot)]; }

// Cell 3 is slot 3 on the first page and slot 43 on page 2, so the merchant's inventory must reach
// slot 79.
int StockSlotOfCell(int cell) { return cell + (panels.trade.page == 2 ? stockCells : 0); }

SlotCentre CellCentre(int left, int cell) {
  // Cell 7 lies in column 2 of row 1: two tiles right of the grid's left edge and one tile below
  // its top.
  return {display.originX + left + tileSize * (cell % columns), display.originY + 100 + tileSize * (cell / columns)};
}
SlotCentre StockCentre(int cell) { return CellCentre(100, cell); }
SlotCentre HeroCentre(int slot) { return CellCentre(540, slot); }

bool Affordable(const std::shared_ptr<tInventario>& entry) {
  // A price equal to the hero's gold can still be paid; an empty slot counts as not affordable.
  return entry && entry->item && BuyPrice(*entry->item, Hero().level) <= Hero().gold;
}

void ClickSound() { PlaySound(sounds.sndEffects[sndClick], options.soundVolume, "som"); }

// Another click on the selected stack lets it go; a stack the hero cannot
// pay for is never selected.
void ClickStock(int slot) {
  int& selected = panels.trade.stockSlot;
  // Tested before the price, so a selected stack can be let go even if the hero's gold no longer
  // covers it.
  if (selected == slot) {
    selected = -1;
    ClickSound();
  } else if (Affordable(StockEntry(slot))) {
    selected = slot;
    ClickSound();
  } else {
    // An empty slot or a stack too dear also drops the earlier selection, but without a sound.
    selected = -1;
  }
}

// Empty slots and what the merchant will not buy ignore the click.
void ClickHero(int slot) {
  const auto& entry = HeroEntry(slot);
  if (!entry || !entry->item || !MerchantBuys(*entry->item)) return;
  int& selected = panels.trade.playerSlot;
  selected = selected == slot ? -1 : slot;
  ClickSound();
}

// One slot: its frame, brighter when selected or under the pointer, and its
// stack. Returns whether it was clicked.
bool GridSlot(SlotCentre centre, const std::shared_ptr<tInventario>& entry, bool selected, bool dialogOpen) {
  const bool pointed = !dialogOpen && PointerOnSlot(centre);
  // MouseHit is asked only for the slot under the pointer, and for none while a dialog is open.
  const bool clicked = pointed && MouseHit(mouseLeft) > 0;
  if (clicked) pointer.cursorFrame = cursorPressed;
  SetColor(255, 255, 255);
  SetAlpha(selected || pointed ? 0.8f : 0.65f);
  DrawSlotFrame(centre);
  SetFont(font18);
  if (entry) DrawEntry(*entry, centre);
  return clicked;
}

void StockGrid(bool dialogOpen) {
  for (int cell = 0; cell < stockCells; cell++) {
    const int slot = StockSlotOfCell(cell);
    // The selection is compared by slot, not by cell, so a choice on one page does not light up
    // the same cell of the other.
    if (GridSlot(StockCentre(cell), StockEntry(slot), panels.trade.stockSlot == slot, dialogOpen)) ClickStock(slot);
  }
}

void HeroGrid(bool dialogOpen) {
  for (int slot = 0; slot < heroCells; slot++)
    if (GridSlot(HeroCentre(slot), HeroEntry(slot), panels.trade.playerSlot == slot, dialogOpen)) ClickHero(slot);
}

// The item's lines with its price in the name line.
ItemTooltipText PricedLines(const tItem& item, int price) {
  ItemTooltipText text = ItemTooltipLines(item);
  text.name = ItemName(item) + " (" + std::to_string(price) + Tr(" g.c.) ", " m.o.) ");
  return text;
}
}  // namespace

void MerchantGrids(bool dialogOpen) {
  StockGrid(dialogOpen);
  HeroGrid(dialogOpen);
  // Nothing can be sold to a merchant with no free slot left.
  if (panels.trade.playerSlot >= 0 && StockFull(*panels.merchant)) panels.trade.playerSlot = -1;
  // The slots leave their own alpha behind, so later drawing would come out faint without this.
  SetAlpha(1.0f);
  SetColor(255, 255, 255);
}

void MerchantTooltips() {
  for (int cell = 0; cell < stockCells; cell++) {
    const auto& entry = StockEntry(StockSlotOfCell(cell));
    if (!entry || !entry->item || !PointerOnSlot(StockCentre(cell))) continue;
    const int price = BuyPrice(*entry->item, Hero().level);
    // Red marks exactly the stacks that Affordable refuses. The box opens to the right because the
    // stock is the left grid; the hero's boxes open to the left.
    DrawItemTooltipBox(PricedLines(*entry->item, price), true, 0, price > Hero().gold ? redLabel : blueLabel);
  }
  for (int slot = 0; slot < heroCells; slot++) {
    const auto& entry = HeroEntry(slot);
    if (!entry || !entry->item || !PointerOnSlot(HeroCentre(slot))) continue;
    // Shows what the merchant pays, so the hero's gold plays no part in the colour.
    DrawItemTooltipBox(PricedLines(*entry->item, SellPrice(*entry->item, Hero().level)), false, 0, blueLabel);
  }
}

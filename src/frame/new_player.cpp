/*
 * Creates the hero of a new game and gives him his starting items, each in the slot its own
 * definition names.
 */
#include "frame/new_player.h"

#include "assets/asset_bank.h"
#include "state/game_state.h"
#include "units/create_unit.h"

static bool IsStartingItem(int id) {
  return id == 49 || id == 100 || id == 500 || id == 950 || id == 900 || id == 550;
}

void CreateNewPlayer() {
  auto hero = CreateUnit(flow.unitIdSeq, 1, images[imgWarrior], 0, 0, 4, unitPlayer, 0, 0);
  progress.player = hero;
  for (int slot = 0; slot <= 30; slot++) hero->inventory[static_cast<size_t>(slot)].reset();
  world.itemDefs.Walk([&](const std::shared_ptr<const tItem>& item) {
    // The slot is checked before it is used as an index; an item with a slot out of range is
    // skipped.
    if (!IsStartingItem(item->id) || item->equipSlot < 0 || item->equipSlot >= inventorySize) return;
    auto entry = std::make_shared<tInventario>();
    entry->item = item;
    // Item 49 starts as a stack of three, the others as single pieces.
    entry->quantity = item->id == 49 ? 3 : 1;
    entry->slot = item->equipSlot;
    hero->inventory[static_cast<size_t>(entry->slot)] = entry;
  });
}

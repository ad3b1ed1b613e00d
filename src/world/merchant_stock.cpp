#include "world/merchant_stock.h"

#include <map>

#include "items/item_lookup.h"
#include "state/game_state.h"
#include "state/random.h"
#include "world/map_rules.h"

namespace {
// Adds one drawn item: a second draw of the same item adds to its stack; an
// item too rare or too far above the hero's level is not stocked.
void Stock(Tunit& merchant, std::map<int, int>& slotOf, int number) {
  auto found = slotOf.find(number);
  if (found != slotOf.end()) {
    merchant.inventory[static_cast<size_t>(found->second)]->quantity++;
    return;
  }
  auto item = ItemByNumber(number);
  if (!item || item->rarity >= 101) return;
  const int level = progress.player ? progress.player->level : 1;
  if (item->levelRequired > level && item->levelRequired - level >= 4) return;
  const int slot = static_cast<int>(slotOf.size());
  if (slot >= inventorySize) return;
  auto entry = std::make_shared<tInventario>();
  entry->item = item;
  entry->quantity = 1;
  entry->slot = slot;
  merchant.inventory[static_cast<size_t>(slot)] = entry;
  slotOf[number] = slot;
}

int HealingPotionNumber() {
  const int ids[3] = {45, 47, 49};
  auto item = ItemById(ids[Rand(0, 2)]);
  return item ? item->number : -1;
}
}  // namespace

void DrawMerchantStock(Tunit& merchant) {
  std::map<int, int> slotOf;
  for (int i = Rand(41, 61) - 1; i > 0; i--) Stock(merchant, slotOf, PickFromIndex(ui.itemIndexA, itemIndexASize));
  for (int i = Rand(6, 8) - 1; i > 0; i--) Stock(merchant, slotOf, PickFromIndex(ui.itemIndexB, itemIndexBSize));
  for (int i = MerchantHealingPotions(flow.currentMap); i > 0; i--) Stock(merchant, slotOf, HealingPotionNumber());
}

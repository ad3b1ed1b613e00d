/*
 * Searches world.itemDefs from the front and returns the first entry that matches, sharing
 * ownership with the table. A number or id that no item has gives nullptr, so callers must test
 * the result.
 */
#include "items/item_lookup.h"

#include "items/item_ids.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/utility.h"

static std::shared_ptr<const tItem> FirstItem(bool (*matches)(const tItem&, int), int wanted) {
  for (const auto& item : world.itemDefs.items)
    if (item && matches(*item, wanted)) return item;
  return nullptr;
}

std::shared_ptr<const tItem> ItemByNumber(int number) {
  return FirstItem([](const tItem& item, int n) { return item.number == n; }, number);
}

std::shared_ptr<const tItem> ItemById(int id) {
  return FirstItem([](const tItem& item, int n) { return item.id == n; }, id);
}

const std::string& ItemName(const tItem& item) { return Tr(item.nameEng, item.namePor); }

ImageId ItemIconSheet(const tItem& item) { return IsKey(item.id) ? imgChaves : imgItens; }

int PickFromIndex(const int* table, int size) {
  // An empty table gives -1, the same answer as an empty cell.
  if (size < 1) return -1;
  return table[Rand(1, size) - 1];
}

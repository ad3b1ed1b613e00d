/*
 * Decides which monster or container of the entered map receives its quest item. PrepareQuestItem
 * resets the shared questItem state and makes the draw, so it must run before candidates are
 * offered. QuestItemAtFloorMarker can set the item later, and OfferQuestItem gives it to the first
 * candidate that satisfies the row's rule, then clears the id so that nobody else gets it.
 */
#include "world/quest_item.h"

#include <algorithm>

#include "items/item_ids.h"
#include "items/item_lookup.h"
#include "state/game_state.h"
#include "state/random.h"

QuestItemState questItem;

namespace {
bool PlayerCarries(int id) {
  const Tunit* hero = progress.player.get();
  if (!hero) return false;
  for (int slot = 0; slot < slotCount; slot++) {
    const auto& entry = hero->inventory[static_cast<size_t>(slot)];
    if (entry && entry->item && entry->item->id == id) return true;
  }
  return false;
}

// The ringRoom row has no map of its own; it matches whichever map flags.randomKeyMap holds at the
// moment.
bool Here(const QuestCarriers& row) {
  const int map = row.map == ringRoom ? flags.randomKeyMap : row.map;
  return map == flow.currentMap && (row.sub < 0 || row.sub == flow.currentSub);
}

enum class Rule { none, first, counted };

Rule RuleFor(Carrier carrier) {
  for (const QuestCarriers& row : QuestCarrierRows()) {
    if (!Here(row) || std::find(row.kinds.begin(), row.kinds.end(), carrier) == row.kinds.end()) continue;
    if (row.kindDrawn) {
      // For map 13, index 0 means shelves and 1 means buckets; the kind not drawn gets no rule at
      // all. A negative index turns into a huge size_t and fails the range test.
      const auto drawn = static_cast<size_t>(questItem.carrierIndex);
      return drawn < row.kinds.size() && row.kinds[drawn] == carrier ? Rule::first : Rule::none;
    }
    return row.drawnUpTo ? Rule::counted : Rule::first;
  }
  return Rule::none;
}
}  // namespace

bool QuestItemPending() { return questItem.itemId != 0; }

void PrepareQuestItem() {
  questItem = QuestItemState{};
  const int map = flow.currentMap;
  for (const QuestCarriers& row : QuestCarrierRows()) {
    if (row.map == ringRoom || !Here(row)) continue;
    // A floor-11 map hands its diamond over only from its floor marker on.
    questItem.itemId = row.itemId == greenDiamondId ? 0 : row.itemId;
    if (row.kindDrawn)
      questItem.carrierIndex = Rand(0, static_cast<int>(row.kinds.size()) - 1);
    else if (row.drawnUpTo)
      questItem.carrierIndex = Rand(1, row.drawnUpTo);
    break;
  }
  // Maps 101 and 102 both hand out the yellow diamond, so carrying one must not cancel the other.
  if (questItem.itemId && map != 101 && map != 102 && PlayerCarries(questItem.itemId)) questItem.itemId = 0;
  // Set after the carried-item test, so that test never cancels the ring.
  if (map == flags.randomKeyMap) questItem.itemId = vashekRingId;
}

void QuestItemAtFloorMarker(int floor) {
  if (floor == 11) questItem.itemId = greenDiamondId;
  // The ring's room is drawn when its floor is first reached; when that is
  // the room being entered, it must hand the ring out now or never.
  if (floor == 12 && flow.currentMap == flags.randomKeyMap) questItem.itemId = vashekRingId;
}

void OfferQuestItem(Tunit& candidate, Carrier carrier) {
  if (!QuestItemPending()) return;
  const Rule rule = RuleFor(carrier);
  if (rule == Rule::none) return;
  // With carrierIndex 2, the first matching candidate raises counter to 1 and is passed over, and
  // the second takes the item. Candidates offered while nothing is pending returned earlier and
  // are not counted.
  if (rule == Rule::counted && ++questItem.counter != questItem.carrierIndex) return;
  auto item = ItemById(questItem.itemId);
  if (!item) return;  // an item the table lacks stays pending
  candidate.carriedItem = item;
  questItem.itemId = 0;
  // Only the ring's row lists goblin2, so the ring has just been handed out; -1 stops the room
  // from being prepared with it again.
  if (carrier == Carrier::goblin2) flags.randomKeyMap = -1;
}

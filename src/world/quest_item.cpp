/*
 * Decides which quest item the current room hands out and which monster or object in it carries
 * it. PrepareQuestItem sets the pending item and the carrier index from the current map;
 * QuestItemAtFloorMarker may then set another item, and has to run afterwards because preparing
 * wipes questItem. Candidates are then passed one by one to OfferQuestItem, which asks RuleFor
 * whether that kind qualifies here, attaches the item to the one that matches and clears the
 * pending id.
 */
#include "world/quest_item.h"

#include <algorithm>
#include <initializer_list>

#include "items/item_ids.h"
#include "items/item_lookup.h"
#include "state/game_state.h"
#include "state/random.h"

QuestItemState questItem;

namespace {
// A lowN of 0 means no draw and index 0. An itemId of 0 leaves nothing pending but still draws the
// index, ready for an item set later by QuestItemAtFloorMarker.
struct MapItem {
  int map, itemId, lowN, highN;  // the carrier index is drawn from lowN..highN
};

// The item each map hands out, and the draw of its carrier index.
constexpr MapItem mapItems[] = {
    {7, 602, 1, 3},   {13, 601, 0, 0}, {23, 69, 0, 0},  {26, 604, 0, 0}, {27, 605, 0, 0},  {28, 603, 0, 0},
    {39, 74, 0, 0},   {41, 70, 0, 0},  {44, 307, 0, 0}, {48, 607, 1, 4}, {56, 606, 1, 4},  {58, 49, 0, 0},
    {70, 705, 0, 0},  {73, 75, 0, 0},  {78, 609, 0, 0}, {87, 72, 0, 0},  {92, 610, 0, 0},  {101, 76, 0, 0},
    {102, 76, 1, 7},  {112, 0, 1, 6},  {114, 0, 1, 6},  {117, 0, 1, 6},  {113, 0, 1, 7},   {118, 0, 1, 7},
    {116, 0, 1, 5},
};

bool PlayerCarries(int id) {
  const Tunit* hero = progress.player.get();
  if (!hero) return false;
  for (int slot = 0; slot < slotCount; slot++) {
    const auto& entry = hero->inventory[static_cast<size_t>(slot)];
    if (entry && entry->item && entry->item->id == id) return true;
  }
  return false;
}

bool In(int map, std::initializer_list<int> maps) { return std::find(maps.begin(), maps.end(), map) != maps.end(); }

// With first, the first qualifying candidate gets the item; with counted, the one whose turn
// equals the drawn carrier index.
enum class Rule { none, first, counted };

Rule RuleFor(Carrier carrier) {
  const int map = flow.currentMap;
  switch (carrier) {
    case Carrier::goblin2: return map == flags.randomKeyMap ? Rule::first : Rule::none;
    case Carrier::beholder: return map == 113 ? Rule::counted : Rule::none;
    case Carrier::bat2: return map == 117 ? Rule::counted : Rule::none;
    case Carrier::skeletonWarrior: return In(map, {113, 118}) ? Rule::counted : Rule::none;
    case Carrier::zombie: return map == 118 ? Rule::counted : Rule::none;
    case Carrier::orc2: return map == 78 ? Rule::first : In(map, {112, 117}) ? Rule::counted : Rule::none;
    case Carrier::demon2: return In(map, {41, 101}) ? Rule::first : In(map, {112, 114}) ? Rule::counted : Rule::none;
    case Carrier::spider:
      if ((map == 52 && flow.currentSub == 2) || map == 73) return Rule::first;
      return In(map, {112, 116}) ? Rule::counted : Rule::none;
    case Carrier::cyclops: return map == 70 ? Rule::first : map == 116 ? Rule::counted : Rule::none;
    case Carrier::darkKnight: return map == 92 ? Rule::first : map == 118 ? Rule::counted : Rule::none;
    case Carrier::scorpion: return map == 114 ? Rule::counted : Rule::none;
    case Carrier::chest:
      return In(map, {23, 26, 27, 28, 39, 44, 58, 87}) ? Rule::first : map == 48 ? Rule::counted : Rule::none;
    case Carrier::coffin: return map == 7 ? Rule::counted : Rule::none;
    case Carrier::box: return map == 56 ? Rule::counted : Rule::none;
    case Carrier::tombstones: return map == 115 ? Rule::first : map == 102 ? Rule::counted : Rule::none;
    // In map 13 carrierIndex holds a unit kind instead of a count, so just one of buckets and
    // shelves can qualify per visit.
    case Carrier::buckets: return map == 13 && questItem.carrierIndex == unitBuckets ? Rule::first : Rule::none;
    case Carrier::shelves: return map == 13 && questItem.carrierIndex == unitShelves ? Rule::first : Rule::none;
  }
  return Rule::none;
}
}  // namespace

bool QuestItemPending() { return questItem.itemId != 0; }

void PrepareQuestItem() {
  questItem = QuestItemState{};
  const int map = flow.currentMap;
  for (const MapItem& entry : mapItems) {
    if (entry.map != map) continue;
    questItem.itemId = entry.itemId;
    questItem.carrierIndex = entry.lowN ? Rand(entry.lowN, entry.highN) : 0;
    if (map == 13) questItem.carrierIndex = Rand(0, 1) ? unitBuckets : unitShelves;
    break;
  }
  if (map == 52 && flow.currentSub == 2) questItem.itemId = greenGemId;  // only its second layout
  // Maps 101 and 102 hand their item out even when the hero already has one.
  if (questItem.itemId && map != 101 && map != 102 && PlayerCarries(questItem.itemId)) questItem.itemId = 0;
  // Comes after the inventory check, so the ring is set even if the hero carries one, and it
  // replaces the table's item.
  if (map == flags.randomKeyMap) questItem.itemId = vashekRingId;
}

void QuestItemAtFloorMarker(int floor) {
  // Just the item changes; the carrier index drawn by PrepareQuestItem stays and picks who gets
  // it.
  if (floor == 11) questItem.itemId = greenDiamondId;
  // The ring's room is drawn when its floor is first reached; when that is
  // the room being entered, it must hand the ring out now or never.
  if (floor == 12 && flow.currentMap == flags.randomKeyMap) questItem.itemId = vashekRingId;
}

void OfferQuestItem(Tunit& candidate, Carrier carrier) {
  if (!QuestItemPending()) return;
  const Rule rule = RuleFor(carrier);
  if (rule == Rule::none) return;
  // All counted kinds in a room share one counter. In map 48 with index 3, the first two chests
  // raise it to 1 and 2 and get nothing, and the third takes the item.
  if (rule == Rule::counted && ++questItem.counter != questItem.carrierIndex) return;
  auto item = ItemById(questItem.itemId);
  if (!item) return;  // an item the table lacks stays pending
  candidate.carriedItem = item;
  questItem.itemId = 0;
  // No room matches -1, so the ring is not prepared again on a later visit.
  if (carrier == Carrier::goblin2) flags.randomKeyMap = -1;
}

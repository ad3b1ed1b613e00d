// The one item some maps hand to one of their monsters or containers when
// the location is first built: a key, a gem, a diamond, the ring.
#pragma once

#include "state/unit.h"
#include "world/quest_carriers.h"

struct QuestItemState {
  int itemId = 0;        // 0: nothing pending
  int carrierIndex = 0;  // n: which counted candidate takes it, or which kind was drawn
  int counter = 0;       // counted candidates seen so far
};

extern QuestItemState questItem;

// At the start of a load: the map's item and its carrier index.
void PrepareQuestItem();
// The floor marker of a floor-11 map hands its diamond over from here on;
// on the floor where the ring hides, the drawn map takes the ring at once.
void QuestItemAtFloorMarker(int floor);
// A candidate carrier created by the scan: it takes the item when the map's
// rule for its kind says so.
void OfferQuestItem(Tunit& candidate, Carrier carrier);
bool QuestItemPending();

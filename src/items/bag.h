// What the hero carries in his hands and bag (the quick bar and the bag,
// slots 0-19): the keys, gems and diamonds the doors and quests ask for.
#pragma once

bool BagHolds(int id);
// The pieces of that item over all its stacks.
int BagCount(int id);
// Empties every slot holding that item; returns how many slots it emptied.
int RemoveFromBag(int id);
// Takes count pieces, slot by slot in slot order, emptying spent stacks.
void TakeFromBag(int id, int count);

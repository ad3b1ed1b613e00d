// Finding items in the loaded table, and how an item is shown.
#pragma once

#include <memory>
#include <string>

#include "assets/image_table.h"
#include "state/item.h"

// Inventories, ground items, drops and saves refer to an item by its number.
std::shared_ptr<const tItem> ItemByNumber(int number);
// Rules, merchants and carried items name an item by id: the first in the
// table with that id.
std::shared_ptr<const tItem> ItemById(int id);

// The name in the player's language.
const std::string& ItemName(const tItem& item);

// Keys (ids 600-699) draw from the key sheet, every other item from the item
// sheet; the frame is the item's iconFrame in either.
ImageId ItemIconSheet(const tItem& item);

// A random cell of an index table (ui.itemIndexA or ui.itemIndexB): the item
// number it holds, -1 for an empty cell.
int PickFromIndex(const int* table, int size);

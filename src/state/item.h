// One line of the item table: what an item is. Read-only once loaded;
// inventories, drops and saves refer to it by its line number.
#pragma once

#include <string>

struct tItem {
  int number = 0;  // 1-based line of the item table
  int equipSlot = 0;
  int id = 0;
  int attackBonus = 0;
  int category = 0;
  int iconFrame = 0;
  int pointerFrame = 0;
  int price = 0;
  std::string nameEng;
  int power = 0;
  int defenceBonus = 0;
  int levelRequired = 0;
  int rarity = 0;
  std::string namePor;
};

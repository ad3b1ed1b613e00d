/*
 * Keeps the 31 slot centres as text in ui.slotLayout: InitSlotLayout writes them, and SlotPlace
 * splits one back into numbers, so the table has to be filled before the first SlotPlace call.
 */
#include "items/slot_layout.h"

#include <string>

#include "state/game_state.h"
#include "state/utility.h"

void InitSlotLayout() {
  struct Centre {
    int x, y;
  };
  static const Centre worn[11] = {
      {192, 120},  // 20 helmet
      {136, 175},  // 21 weapon
      {192, 230},  // 22 armour
      {248, 175},  // 23 shield
      {192, 285},  // 24 trousers
      {192, 340},  // 25 boots
      {568, 120},  // 26 gloves
      {568, 175},  // 27 necklace
      {568, 230},  // 28 ring
      {568, 285},  // 29 belt
      {192, 175},  // 30 cloak
  };
  auto put = [](int slot, int x, int y) { ui.slotLayout[slot] = std::to_string(x) + "|" + std::to_string(y); };
  for (int i = 0; i < 5; i++) put(i, 272 + 48 * i, 600);  // the quick bar
  // Column is i % 5 and row i / 5: i = 7 is slot 12, column 2, row 1, stored as "416|168".
  for (int i = 0; i < 15; i++) put(5 + i, 320 + 48 * (i % 5), 120 + 48 * (i / 5));  // the bag
  for (int i = 0; i < 11; i++) put(20 + i, worn[i].x, worn[i].y);
}

SlotCentre SlotPlace(int slot) {
  const std::string& place = ui.slotLayout[slot];
  return {ToInt(SplitField(place, "|", 1)), ToInt(SplitField(place, "|", 2))};
}

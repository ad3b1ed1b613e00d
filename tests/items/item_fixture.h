// Items and a hero for the inventory tests, built in code so each test
// shows the numbers it depends on.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "items/inventory.h"
#include "platform/clock.h"
#include "state/game_state.h"

// Holds only what the tests vary. The default category 2 makes an item with a matching equipSlot
// wearable in these tests. Designated initialisers must follow the order of declaration, so moving
// a field here breaks the calls that name it.
struct ItemSpec {
  int id = 0, equipSlot = 0, category = 2;
  int attackBonus = 0, defenceBonus = 0, levelRequired = 0, pointerFrame = 0, power = 0;
  int price = 0;
};

// Each call takes the next number from a counter that runs on across tests. Two items made with
// the same id therefore still differ in number, like two lines of the item table.
inline std::shared_ptr<const tItem> MakeItem(const ItemSpec& spec) {
  static int nextNumber = 1000;
  auto item = std::make_shared<tItem>();
  item->number = nextNumber++;
  item->id = spec.id;
  item->equipSlot = spec.equipSlot;
  item->category = spec.category;
  item->attackBonus = spec.attackBonus;
  item->defenceBonus = spec.defenceBonus;
  item->levelRequired = spec.levelRequired;
  item->pointerFrame = spec.pointerFrame;
  item->power = spec.power;
  item->price = spec.price;
  item->nameEng = "item " + std::to_string(spec.id);
  return item;
}

class InventoryTest : public ::testing::Test {
 protected:
  // The reset comes first because it would undo the rest, and the player must exist before hero()
  // is used. Level 5 is below the 11 that heavyArmour asks.
  void SetUp() override {
    ResetAllState();
    StartClock(true);
    progress.player = std::make_shared<Tunit>();
    hero().level = 5;
    hero().state = unitNormal;
  }
  void TearDown() override { ResetAllState(); }

  Tunit& hero() { return *progress.player; }
  // Returns the cell itself, not a copy, so Put can assign through it.
  std::shared_ptr<tInventario>& slot(int index) { return hero().inventory[static_cast<size_t>(index)]; }

  // Writes straight into the slot, replacing what lay there and checking no placement rule, so a
  // test can set up any position. The returned pointer shares the entry with the slot, which lets
  // a test check identity after a move.
  std::shared_ptr<tInventario> Put(const std::shared_ptr<const tItem>& item, int index, int quantity = 1) {
    auto entry = std::make_shared<tInventario>();
    entry->item = item;
    entry->quantity = quantity;
    entry->slot = index;
    slot(index) = entry;
    return entry;
  }

  // The id and quantity in a slot, 0 and 0 when it is empty; the entry's
  // own slot field must name the slot it lies in.
  std::pair<int, int> At(int index) {
    const auto& entry = slot(index);
    if (!entry) return {0, 0};
    EXPECT_EQ(entry->slot, index) << "entry in slot " << index << " names another slot";
    return {entry->item->id, entry->quantity};
  }

  // A few items of every kind the rules tell apart.
  const std::shared_ptr<const tItem> sword = MakeItem({.id = 101, .equipSlot = slotWeapon, .attackBonus = 3});
  // The two-handed weapon: the tests expect it to be refused beside a worn shield, and a shield
  // beside it. Like the other items here it is built with the test object, so calling SetUp again
  // within a test leaves it unchanged.
  const std::shared_ptr<const tItem> greatsword =
      MakeItem({.id = 116, .equipSlot = slotWeapon, .attackBonus = 6, .pointerFrame = 23});
  const std::shared_ptr<const tItem> shield = MakeItem({.id = 850, .equipSlot = slotShield, .defenceBonus = 2});
  const std::shared_ptr<const tItem> helmet = MakeItem({.id = 400, .equipSlot = slotHelmet, .defenceBonus = 1});
  const std::shared_ptr<const tItem> otherHelmet = MakeItem({.id = 402, .equipSlot = slotHelmet, .defenceBonus = 2});
  const std::shared_ptr<const tItem> ring = MakeItem({.id = 1200, .equipSlot = slotRing, .defenceBonus = 1});
  const std::shared_ptr<const tItem> otherRing = MakeItem({.id = 1201, .equipSlot = slotRing, .attackBonus = 1});
  const std::shared_ptr<const tItem> heavyArmour =
      MakeItem({.id = 508, .equipSlot = slotArmour, .defenceBonus = 9, .levelRequired = 11});
  const std::shared_ptr<const tItem> key = MakeItem({.id = 601, .equipSlot = 0, .category = 1});
  // Power 30 takes a hero from 20 energy to exactly 50.
  const std::shared_ptr<const tItem> potion = MakeItem({.id = 47, .equipSlot = 0, .category = 6, .power = 30});
};

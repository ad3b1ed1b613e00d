/*
 * Tests where a picked-up item ends up. StoreItem wears a single fitting piece if its slot is
 * free, otherwise looks for a stack of the same item and then for a free slot, and returns the
 * slot used or noSlot. Each case prepares the hero's inventory with Put, stores one item and reads
 * the slot back with At.
 */
#include "item_fixture.h"

TEST_F(InventoryTest, PickingUpWearsFitsStacksOrFindsAFreeSlot) {
  const auto lowArmour = MakeItem({.id = 501, .equipSlot = slotArmour, .defenceBonus = 2, .levelRequired = 1});
  // Category 1 keeps this potion from being equipable, so it takes the stack and free-slot path,
  // unlike the fixture's potion of category 6.
  const auto wornPotion = MakeItem({.id = 45, .equipSlot = 0, .category = 1, .power = 15});
  enum Setup { nothing, weaponWorn, shieldWorn, twoHandedWorn, potionInSlot3, bagFull, bagFullQuick0Used, allFull,
               potionAtQuick0 };
  // Slot 0 is both the first quick slot and the equipSlot of the fixture's potion. One such potion
  // therefore goes to slot 0 as its own slot, even with a stack in 3. Two cannot be placed that
  // way, so they join the stack: 3 + 2 = 5.
  const struct {
    const char* what;
    Setup setup;
    std::shared_ptr<const tItem> item;
    int quantity, wantSlot, wantQuantity;
  } cases[] = {
      {"a sword is worn at once", nothing, sword, 1, slotWeapon, 1},
      {"two swords are not worn", nothing, sword, 2, 5, 2},
      {"a sword goes to the bag when one is worn", weaponWorn, sword, 1, 5, 1},
      {"a two-handed sword goes to the bag beside a worn shield", shieldWorn, greatsword, 1, 5, 1},
      {"a shield goes to the bag beside a worn two-handed sword", twoHandedWorn, shield, 1, 5, 1},
      {"a one-handed sword is worn beside a shield", shieldWorn, sword, 1, slotWeapon, 1},
      {"armour above the hero's level goes to the bag", nothing, heavyArmour, 1, 5, 1},
      {"armour at his level is worn", nothing, lowArmour, 1, slotArmour, 1},
      {"a key goes to the bag", nothing, key, 1, 5, 1},
      {"an unequipable potion goes to the quick bar", nothing, wornPotion, 1, 0, 1},
      {"an equipable potion goes to its slot", nothing, potion, 1, 0, 1},
      {"a potion joins its stack", potionInSlot3, potion, 2, 3, 5},
      {"one equipable potion takes its free slot before its stack", potionInSlot3, potion, 1, 0, 1},
      {"a key reaches the quick bar when the bag is full", bagFull, key, 1, 0, 1},
      {"the next free quick slot", bagFullQuick0Used, key, 1, 1, 1},
      {"no room: stays on the ground", allFull, key, 1, noSlot, 0},
      {"no room and no stack of it", allFull, MakeItem({.id = 999, .category = 1}), 1, noSlot, 0},
      {"a potion stacks on the quick bar before the bag", potionAtQuick0, wornPotion, 1, 0, 3},
  };
  for (const auto& c : cases) {
    // Empties the hero, so an item stored by one case cannot serve as a stack in the next.
    SetUp();
    switch (c.setup) {
      case weaponWorn: Put(sword, slotWeapon); break;
      case shieldWorn: Put(shield, slotShield); break;
      case twoHandedWorn: Put(greatsword, slotWeapon); break;
      case potionInSlot3: Put(potion, 3, 3); break;
      case bagFull:
        // Fills the bag, slots 5 to 19, with an item the key cannot stack on and leaves the quick
        // bar free.
        for (int s = 5; s < 20; s++) Put(helmet, s);
        break;
      case bagFullQuick0Used:
        for (int s = 5; s < 20; s++) Put(helmet, s);
        Put(shield, 0);
        break;
      case allFull:
        // Fills the quick bar and the bag but leaves the worn slots empty, which does not help a
        // key.
        for (int s = 0; s < 20; s++) Put(otherHelmet, s);
        break;
      case potionAtQuick0: Put(wornPotion, 0, 2); break;
      case nothing: break;
    }
    const int got = StoreItem(c.item, c.quantity);
    EXPECT_EQ(got, c.wantSlot) << c.what;
    // noSlot stands for no place at all, so there is nothing to read back.
    if (got != noSlot) {
      EXPECT_EQ(At(got), std::make_pair(c.item->id, c.wantQuantity)) << c.what;
      // The entry must point to the very item that was stored, not to another one with an equal
      // id.
      EXPECT_EQ(slot(got)->item, c.item) << c.what;
    }
  }
}

TEST_F(InventoryTest, StacksJoinOnlyTheSameItem) {
  const auto lookAlike = MakeItem({.id = 601, .category = 1});  // same id, another line of the table
  Put(key, 6);
  // Slot 5 is the first free bag slot. Joining slot 6 because the ids match would mix two lines of
  // the table in one stack.
  EXPECT_EQ(StoreItem(lookAlike, 1), 5);
  // Slot 5 now holds the look-alike and comes first, yet the two keys pass it by and join their
  // own kind: 1 + 2 = 3.
  EXPECT_EQ(StoreItem(key, 2), 6);
  EXPECT_EQ(At(6), std::make_pair(601, 3));
}

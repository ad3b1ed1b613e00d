/*
 * Tests how items move between the quick bar, the bag and the worn slots, and what wearing them is
 * worth. CanPlace only answers whether a drop is allowed, and PlaceEntry carries the drop out by
 * moving, merging, swapping or splitting a stack. Both look at the hero's inventory, which the
 * tests fill with Put and read back with At, so each result is also checked for an entry whose
 * slot field disagrees with its place. The bonus tests then read the worn slots alone.
 */
#include "item_fixture.h"

// CanPlace, case by case: what lies where, what is dragged from where, and
// the answer for the target slot.
TEST_F(InventoryTest, CanPlaceFollowsTheSlotRules) {
  enum Setup { nothing, shieldWorn, greatswordWorn, helmetInBag7, otherHelmetInBag7, keyInBag7, ringWorn };
  // Dropping onto another item swaps the two, so both must fit. A worn helmet cannot be dropped on
  // another helmet, only on the same one, where it merges. Three rings on a worn ring are refused:
  // one would be worn and two left over, with no slot for the old ring. The two-handed rule
  // answers differently by direction: the weapon gets refuseTwoHanded, the shield a plain refuse.
  const struct {
    const char* what;
    Setup setup;
    std::shared_ptr<const tItem> item;
    int quantity, origin, target;
    Placement want;
  } cases[] = {
      {"bag to empty bag slot", nothing, key, 1, 5, 9, Placement::place},
      {"bag to quick bar", nothing, key, 1, 5, 0, Placement::place},
      {"swap within the bag", keyInBag7, helmet, 1, 6, 7, Placement::place},
      {"sword to the weapon slot", nothing, sword, 1, 5, slotWeapon, Placement::place},
      {"sword to the shield slot", nothing, sword, 1, 5, slotShield, Placement::refuse},
      {"key to the weapon slot", nothing, key, 1, 5, slotWeapon, Placement::refuse},
      {"not equipable in its own slot", nothing, MakeItem({.id = 400, .equipSlot = slotHelmet, .category = 1}), 1, 5,
       slotHelmet, Placement::refuse},
      {"category 6 is equipable", nothing, MakeItem({.id = 400, .equipSlot = slotHelmet, .category = 6}), 1, 5,
       slotHelmet, Placement::place},
      {"level too low", nothing, heavyArmour, 1, 5, slotArmour, Placement::refuse},
      {"stack of rings on an empty ring slot", nothing, ring, 3, 5, slotRing, Placement::place},
      {"stack of rings on a worn ring", ringWorn, otherRing, 3, 5, slotRing, Placement::refuse},
      {"one ring on a worn ring", ringWorn, otherRing, 1, 5, slotRing, Placement::place},
      {"two hands while a shield is worn", shieldWorn, greatsword, 1, 5, slotWeapon, Placement::refuseTwoHanded},
      {"two hands without a shield", nothing, greatsword, 1, 5, slotWeapon, Placement::place},
      {"a shield while two hands are busy", greatswordWorn, shield, 1, 5, slotShield, Placement::refuse},
      {"a shield beside a sword", nothing, shield, 1, 5, slotShield, Placement::place},
      {"worn helmet to an empty bag slot", nothing, helmet, 1, slotHelmet, 9, Placement::place},
      {"worn helmet onto another item", keyInBag7, helmet, 1, slotHelmet, 7, Placement::refuse},
      {"worn helmet onto another helmet", otherHelmetInBag7, helmet, 1, slotHelmet, 7, Placement::refuse},
      {"worn helmet onto the same helmet", helmetInBag7, helmet, 1, slotHelmet, 7, Placement::place},
      {"worn helmet to the quick bar", nothing, helmet, 1, slotHelmet, 3, Placement::place},
      {"outside the slots", nothing, key, 1, 5, 31, Placement::refuse},
  };
  for (const auto& c : cases) {
    // Clears the last case's worn and carried items, which would otherwise decide this one.
    SetUp();
    switch (c.setup) {
      case shieldWorn: Put(shield, slotShield); break;
      case greatswordWorn: Put(greatsword, slotWeapon); break;
      case helmetInBag7: Put(helmet, 7); break;
      case otherHelmetInBag7: Put(otherHelmet, 7); break;
      case keyInBag7: Put(key, 7); break;
      case ringWorn: Put(ring, slotRing); break;
      case nothing: break;
    }
    // The dragged entry is never put into the inventory. It only names its origin, so the origin
    // slot is empty while CanPlace answers.
    tInventario entry{c.item, c.quantity, c.origin};
    EXPECT_EQ(CanPlace(entry, c.target), c.want) << c.what;
  }
}

TEST_F(InventoryTest, PlaceEntryMovesMergesAndSwaps) {
  // move
  auto dagger = Put(sword, 5);
  // The entry object itself moves and its slot field changes with it, so pointers to it stay good.
  // The check on slot(9) below compares pointers for this reason.
  PlaceEntry(dagger, 9);
  EXPECT_EQ(At(5), std::make_pair(0, 0));
  EXPECT_EQ(At(9), std::make_pair(101, 1));
  EXPECT_EQ(slot(9), dagger);
  // merge: the dragged stack joins the target, which keeps its identity
  auto keep = Put(potion, 0, 2);
  // 3 pieces join 2 to make 5. The entry that was lying in slot 0 survives and the dragged one
  // leaves the inventory.
  PlaceEntry(Put(potion, 6, 3), 0);
  EXPECT_EQ(At(6), std::make_pair(0, 0));
  EXPECT_EQ(At(0), std::make_pair(47, 5));
  EXPECT_EQ(slot(0), keep);
  // swap
  Put(key, 7);
  // The sword moved to slot 9 above, so this swaps it with the key in 7. Both entries must get new
  // slot fields, which At checks.
  PlaceEntry(slot(9), 7);
  EXPECT_EQ(At(7), std::make_pair(101, 1));
  EXPECT_EQ(At(9), std::make_pair(601, 1));
  // dropping where it lies changes nothing
  PlaceEntry(slot(7), 7);
  EXPECT_EQ(At(7), std::make_pair(101, 1));
}

TEST_F(InventoryTest, OnlyOnePieceOfAStackIsWorn) {
  // A worn slot takes one piece. The other two of the three stay in slot 8, where the drag began.
  PlaceEntry(Put(ring, 8, 3), slotRing);  // onto the empty ring slot
  EXPECT_EQ(At(slotRing), std::make_pair(1200, 1));
  EXPECT_EQ(At(8), std::make_pair(1200, 2));
  // One more of the same ring onto the worn one: merged, then split again.
  auto single = Put(ring, 9);
  ASSERT_EQ(CanPlace(*single, slotRing), Placement::place);
  PlaceEntry(single, slotRing);
  EXPECT_EQ(At(slotRing), std::make_pair(1200, 1));
  // The piece split off goes back to slot 9, its origin, and does not join the two rings in slot
  // 8.
  EXPECT_EQ(At(9), std::make_pair(1200, 1));
  EXPECT_EQ(At(8), std::make_pair(1200, 2));
}

TEST_F(InventoryTest, ASingleRingSwapsWithTheWornOne) {
  Put(ring, slotRing);
  // The worn ring lands in slot 12, where the other came from, so a swap with a worn slot needs no
  // free space elsewhere.
  PlaceEntry(Put(otherRing, 12), slotRing);
  EXPECT_EQ(At(slotRing), std::make_pair(1201, 1));
  EXPECT_EQ(At(12), std::make_pair(1200, 1));
}

TEST_F(InventoryTest, TakingOffAndMergingAWornHelmet) {
  PlaceEntry(Put(helmet, slotHelmet), 10);
  EXPECT_EQ(At(slotHelmet), std::make_pair(0, 0));
  EXPECT_EQ(At(10), std::make_pair(400, 1));
  Put(helmet, slotHelmet);
  // Slot 10 already holds the helmet taken off above, so this one merges with it into a stack of
  // 2.
  PlaceEntry(slot(slotHelmet), 10);
  EXPECT_EQ(At(10), std::make_pair(400, 2));
  EXPECT_EQ(At(slotHelmet), std::make_pair(0, 0));
}

TEST(EquipSoundIndex, EachWornSlotHasItsSound) {
  // Slots 0 to 19 are only carried in and have no sound, shown as -1. The eleven worn slots from
  // 20 to 30 use each index from 0 to 10 once, in an order of their own, so the index cannot be
  // worked out from the slot number.
  const int want[31] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                        -1, -1, -1, -1, 4,  1,  2,  7,  10, 3,  8,  6,  0,  5,  9};
  for (int slot = 0; slot < 31; slot++) EXPECT_EQ(EquipSoundIndex(slot), want[slot]) << slot;
}

TEST_F(InventoryTest, EquipmentBonusesSumTheWornItemsWithPenaltiesForGaps) {
  // An empty weapon slot costs 2 attack. Armour, trousers and boots cost 1 defence each when
  // missing.
  EXPECT_EQ(EquipmentAttackBonus(), -2);  // no weapon
  EXPECT_EQ(EquipmentDefenceBonus(), -3);  // no armour, trousers, boots
  Put(sword, slotWeapon);
  Put(otherRing, slotRing, 2);  // a worn stack counts once
  Put(helmet, slotHelmet);
  Put(shield, slotShield);
  Put(MakeItem({.id = 500, .equipSlot = slotArmour, .defenceBonus = 1}), slotArmour);
  Put(sword, 9);  // carried, not worn
  // Sword 3 plus ring 1. The second ring in the stack and the sword in the bag add nothing, and
  // the penalty of 2 is gone now that a weapon is worn.
  EXPECT_EQ(EquipmentAttackBonus(), 3 + 1);
  // Helmet 1, shield 2 and armour 1, less 2 for the missing trousers and boots.
  EXPECT_EQ(EquipmentDefenceBonus(), 1 + 2 + 1 - 2);
  // These trousers and the boots after them have no bonus of their own. Wearing them still lifts
  // the penalty, so the sum goes from 2 to 4.
  Put(MakeItem({.id = 550, .equipSlot = slotTrousers}), slotTrousers);
  Put(MakeItem({.id = 900, .equipSlot = slotBoots}), slotBoots);
  EXPECT_EQ(EquipmentDefenceBonus(), 1 + 2 + 1);
}

/*
 * Tests what using an item does to the hero, his stack and the screen. UseItem takes a slot and
 * the way the item was used, changes the hero if the use is allowed, and takes one piece from the
 * stack. The puff it would draw goes through the itemUsePuff hook, which the fixture points at a
 * recorder so that the tests can count puffs and see where they appear. The clock is virtual and
 * stands at 2000 ms, so expected times are exact.
 */
#include <vector>

#include "item_fixture.h"
#include "items/slot_layout.h"

namespace {
struct Puff {
  float x, y;
  int spillsLoot;
};
// Kept outside the fixture because RecordPuff is a plain function with no test object to write to.
// SetUp has to empty it for that reason.
std::vector<Puff> puffs;
void RecordPuff(float x, float y, int spillsLoot) { puffs.push_back({x, y, spillsLoot}); }
}  // namespace

class UseItemTest : public InventoryTest {
 protected:
  void SetUp() override {
    InventoryTest::SetUp();
    // The puff is placed at the centre of the used slot, so the slot positions must be set before
    // an item is used.
    InitSlotLayout();
    puffs.clear();
    itemUsePuff = RecordPuff;
    // 120 frames at 60 a second make 2000 ms. A time other than 0 lets a stored time be told from
    // a field that was never set.
    for (int frame = 0; frame < 120; frame++) AdvanceVirtualClock();  // now = 2000 ms
    hero().energy = 20;
    hero().maxEnergy = 50;
    hero().attack = 5;
    hero().defence = 10;
    hero().level = 3;
  }
  void TearDown() override {
    // Unhooked so that item use in other tests does not reach the recorder.
    itemUsePuff = nullptr;
    InventoryTest::TearDown();
  }
};

// One use of each kind, from a full hero or a wanting one: what changes.
TEST_F(UseItemTest, EachItemDoesItsOwnThing) {
  // These values index the got array below, so the two must keep the same order. none points at
  // the 0 that closes it.
  enum Field { energy, attack, defence, xp, poisoned, attackBuff, defenceBuff, none };
  // Healing adds the power up to the maximum: 20 + 15 gives 35, but 20 + 50 stops at 50. A book
  // works when the hero's level equals its own, as at level 3. The vigour potion depends on how it
  // is used: from the inventory it fills the energy to 50, by quick key it adds its power, 20 + 10
  // = 30.
  const struct {
    const char* what;
    ItemSpec spec;
    int energyBefore, levelBefore;
    UseFrom from;
    bool used;
    Field field;
    int want;
  } cases[] = {
      {"healing potion", {.id = 47, .category = 6, .power = 15}, 20, 3, UseFrom::inventory, true, energy, 35},
      {"healing capped", {.id = 49, .category = 6, .power = 50}, 20, 3, UseFrom::inventory, true, energy, 50},
      {"healing at full energy", {.id = 45, .category = 6, .power = 15}, 50, 3, UseFrom::inventory, false, energy, 50},
      {"defence book", {.id = 61, .category = 6, .levelRequired = 3}, 20, 3, UseFrom::inventory, true, defence, 12},
      {"defence book too early", {.id = 61, .category = 6, .levelRequired = 4}, 20, 3, UseFrom::inventory, false,
       defence, 10},
      {"attack book", {.id = 62, .category = 6, .levelRequired = 2}, 20, 3, UseFrom::inventory, true, attack, 6},
      {"vigour fills the energy", {.id = 65, .category = 6, .levelRequired = 2, .power = 10}, 20, 3,
       UseFrom::inventory, true, energy, 50},
      {"vigour by key adds its power", {.id = 65, .category = 6, .levelRequired = 2, .power = 10}, 20, 3,
       UseFrom::quickKey, true, energy, 30},
      {"vigour below its level", {.id = 65, .category = 6, .levelRequired = 6, .power = 10}, 20, 3,
       UseFrom::inventory, false, energy, 20},
      {"vigour at full energy", {.id = 65, .category = 6, .power = 10}, 50, 3, UseFrom::inventory, false, energy, 50},
      {"poison", {.id = 56, .category = 3}, 20, 3, UseFrom::inventory, true, poisoned, 1},
      {"attack elixir", {.id = 54, .category = 6, .attackBonus = 4}, 20, 3, UseFrom::inventory, true, attackBuff, 4},
      {"defence elixir", {.id = 52, .category = 6, .defenceBonus = 7}, 20, 3, UseFrom::quickKey, true, defenceBuff, 7},
      {"oil has no use", {.id = 63, .category = 6}, 20, 3, UseFrom::inventory, false, none, 0},
      {"a sword has no use", {.id = 101, .equipSlot = slotWeapon}, 20, 3, UseFrom::inventory, false, none, 0},
      {"a key has no use", {.id = 600, .category = 1}, 20, 3, UseFrom::inventory, false, none, 0},
      {"a gem has no use", {.id = 68, .category = 1}, 20, 3, UseFrom::inventory, false, none, 0},
  };
  for (const auto& c : cases) {
    SetUp();
    hero().energy = c.energyBefore;
    hero().level = c.levelBefore;
    // A stack of two shows whether a piece was spent: 1 is left after a use and 2 after a refusal.
    Put(MakeItem(c.spec), 7, 2);
    EXPECT_EQ(UseItem(7, c.from), c.used) << c.what;
    EXPECT_EQ(At(7).second, c.used ? 1 : 2) << c.what;
    // A use gives one puff and a refusal none. The elixir used by quick key gives none either,
    // while the vigour potion does even by key.
    EXPECT_EQ(puffs.size(), c.used && !(c.from == UseFrom::quickKey && c.field == defenceBuff) ? 1u : 0u) << c.what;
    const int got[] = {hero().energy, hero().attack, hero().defence, hero().xp, hero().poisoned,
                       hero().attackBuff, hero().defenceBuff, 0};
    EXPECT_EQ(got[c.field], c.want) << c.what;
  }
}

TEST_F(UseItemTest, TheExperienceBookEarnsALevelToChooseLater) {
  // The book lifts the experience from 400 to the 650 needed for the next level. That earns level
  // 3, and the next threshold rises by 350 times the new level, to 650 + 1050 = 1700.
  progress.nextLevelXp = 650;
  progress.earnedLevel = 2;
  hero().xp = 400;
  Put(MakeItem({.id = 64, .category = 6, .levelRequired = 3}), 4);
  ASSERT_TRUE(UseItem(4));
  EXPECT_EQ(hero().xp, 650);
  EXPECT_EQ(progress.earnedLevel, 3);
  EXPECT_EQ(progress.nextLevelXp, 650 + 3 * 350);
  // The level is only on offer. The hero still has to choose it, so the test checks the state and
  // the notice.
  EXPECT_EQ(hero().levelUpState, levelUpAvailable);
  EXPECT_EQ(progress.levelUpNotice, 1);
  EXPECT_EQ(progress.levelUpNoticeTime, 2000);
  EXPECT_EQ(At(4), std::make_pair(0, 0));  // the last one used empties the slot
}

TEST_F(UseItemTest, ANewElixirRestartsTheRunningOne) {
  Put(MakeItem({.id = 53, .category = 6, .attackBonus = 2}), 0);
  Put(MakeItem({.id = 55, .category = 6, .attackBonus = 7}), 1);
  ASSERT_TRUE(UseItem(0));
  // The first tick is due one second after the use, 2000 + 1000.
  EXPECT_EQ(hero().attackBuffTick, 3000);
  hero().attackBuffLeft = 40;  // part-way through
  ASSERT_TRUE(UseItem(1, UseFrom::quickKey));
  // The time starts again at 180 and the remaining 40 is not added. The bonus is replaced in the
  // same way: 7, not 2 + 7.
  EXPECT_EQ(hero().attackBuffLeft, 180);
  EXPECT_EQ(hero().attackBuff, 7);
  EXPECT_EQ(hero().attackBuffTick, 3000);
  EXPECT_EQ(puffs.size(), 1u);  // none for an elixir from its key
}

TEST_F(UseItemTest, TheAntidoteEndsThePoison) {
  hero().poisoned = 1;
  // Set beside the flag so that the test can see both cleared. A time left behind would remain
  // from a poisoning that is over.
  hero().poisonTime = 1500;
  Put(MakeItem({.id = 57, .category = 6}), 9);
  ASSERT_TRUE(UseItem(9));
  EXPECT_EQ(hero().poisoned, 0);
  EXPECT_EQ(hero().poisonTime, 0);
  ASSERT_EQ(puffs.size(), 1u);
  EXPECT_EQ(puffs[0].x, 512);  // the centre of bag slot 9
  EXPECT_EQ(puffs[0].y, 120);
  EXPECT_EQ(puffs[0].spillsLoot, 1);  // a plain puff
}

TEST_F(UseItemTest, RefusedWhileTradingOrDeadOrOnAnEmptySlot) {
  Put(potion, 0, 2);
  const struct {
    const char* what;
    int overlay, merchant, state, slot;
  } cases[] = {
      {"the merchant is open", 1, 1, unitNormal, 0},
      {"the hero is dead", 0, 0, unitDead, 0},
      {"an empty slot", 0, 0, unitNormal, 1},
      {"outside the slots", 0, 0, unitNormal, 31},
  };
  // The cases share one potion stack and do not reset between them. That works only because each
  // use must be refused, which the energy and quantity after the loop confirm.
  for (const auto& c : cases) {
    panels.overlayOpen = c.overlay;
    panels.merchantOpen = c.merchant;
    hero().state = c.state;
    EXPECT_FALSE(UseItem(c.slot)) << c.what;
  }
  EXPECT_EQ(hero().energy, 20);
  EXPECT_EQ(At(0).second, 2);
  // An open panel alone does not stop the use. The same potion now works and adds its 30 to reach
  // 50.
  panels.overlayOpen = 1;  // another panel, the inventory, is open
  panels.merchantOpen = 0;
  hero().state = unitNormal;
  EXPECT_TRUE(UseItem(0));
  EXPECT_EQ(hero().energy, 50);
}

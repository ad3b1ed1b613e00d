// Units written as saved-game lines come back as they were.
#include <gtest/gtest.h>

#include "support/real_items_test_base.h"

#include "items/item_table.h"
#include "world/unit_line.h"
#include "platform/clock.h"
#include "state/game_state.h"
#include "state/utility.h"
#include "world/restore_unit.h"

namespace {
// Turns sample units into saved lines with UnitLine, feeds them back through RestoreUnit or
// RestoreSavedUnits, and checks the units that arrive in world.unitList as well as the shared
// state around them: blocked tiles, merchant stock and lever input. The current map is 23, the
// same number that Sample writes into its units and under which the waiting lines are stored.
class RestoreUnitTest : public RealItemsTest {
 protected:
  void SetUp() override {
    RealItemsTest::SetUp();
    flow.currentMap = 23;
  }
  // Empties the unit list first, so the last entry can only be the unit this line brought; null
  // means the line brought none.
  std::shared_ptr<Tunit> Restored(const std::string& line) {
    world.unitList.Clear();
    RestoreUnit(line);
    return world.unitList.items.empty() ? nullptr : world.unitList.items.back();
  }
};

// The tile centre (120, 168) is column 2, row 3, since 2 * 48 + 24 = 120 and 3 * 48 + 24 = 168;
// the blockGrid[2][3] checks rely on it.
Tunit Sample(int type, int kind) {
  Tunit u;
  u.objectId = 4;
  u.mapNumber = 23;
  u.mapSub = 0;
  u.x = 100.5f;
  u.y = 0.1f;
  u.tileCentreX = 120;
  u.tileCentreY = 168;
  u.waypointX = 120;
  u.waypointY = 168;
  u.moveMode = 3;
  u.animFrame = 2;
  u.speed = 1.25f;
  u.type = type;
  u.kind = kind;
  u.energy = 7;
  u.maxEnergy = 9;
  u.attack = 6;
  u.defence = 3;
  u.xp = 15;
  // 28 / 9 has no finite decimal form, so it shows whether the line carries enough digits to bring
  // a float back.
  u.barScale = 28.0f / 9.0f;
  u.alpha = 0.05f;
  u.used = 1;
  u.locked = 1;
  u.treasureLevel = 40;
  u.dropChance = 12;
  u.destMap = 232;
  u.baseFrame = 1;
  u.facing = 2;
  u.state = 1;
  return u;
}
}  // namespace

TEST_F(RestoreUnitTest, ALineGivesTheSameUnitBack) {
  Tunit goblin = Sample(unitMelee, -1);
  auto back = Restored(UnitLine(goblin));
  ASSERT_NE(back, nullptr);
  // Written again, the line is the same but for the clocks and the hurt
  // state, which a restored unit starts afresh.
  const std::string before = UnitLine(goblin), after = UnitLine(*back);
  for (int field = 1; field <= 36; field++) {
    if (field == 14 || field == 16 || field == 18) continue;
    EXPECT_EQ(SplitField(after, "|", field), SplitField(before, "|", field)) << "field " << field;
  }
  EXPECT_FLOAT_EQ(back->x, 100.5f);
  EXPECT_FLOAT_EQ(back->y, 0.1f);
  EXPECT_FLOAT_EQ(back->speed, 1.25f);
  EXPECT_FLOAT_EQ(back->barScale, 28.0f / 9.0f);
  EXPECT_FLOAT_EQ(back->alpha, 0.05f);
  for (auto [got, want] : {std::pair{back->energy, 7}, {back->maxEnergy, 9}, {back->attack, 6}, {back->defence, 3},
                           {back->xp, 15}, {back->kind, -1}, {back->animFrame, 2}, {back->destMap, 232},
                           {back->baseFrame, 1}, {back->treasureLevel, 40}, {back->dropChance, 12}, {back->hurt, -1}})
    EXPECT_EQ(got, want);
  EXPECT_EQ(back->carriedItem, nullptr);  // an empty carried-item field
  EXPECT_EQ(grids.blockGrid[2][3], 0);    // monsters do not block
}

TEST_F(RestoreUnitTest, CarriedItemsStockLeversAndBlocking) {
  auto back = Restored(UnitLine(Sample(-104, 0)));
  EXPECT_EQ(grids.blockGrid[2][3], 1);  // objects block their tile
  EXPECT_EQ(back->locked, 1);

  Tunit carrier = Sample(unitMelee, -33);
  for (const auto& item : world.itemDefs.items)
    if (item->id == 1208) carrier.carriedItem = item;
  back = Restored(UnitLine(carrier));
  ASSERT_NE(back->carriedItem, nullptr);
  EXPECT_EQ(back->carriedItem->id, 1208);

  // Stock is kept per map and slot as item id and quantity, so "45|3" in slot 0 comes back as
  // three of item 45. The merchant's inventory is filled from here.
  maps.merchantStock[23][0] = "45|3";
  maps.merchantStock[23][5] = "600|1";
  back = Restored(UnitLine(Sample(unitMerchant, 0)));
  for (int i : {0, 5}) ASSERT_NE(back->inventory[static_cast<size_t>(i)], nullptr) << i;
  EXPECT_EQ(back->inventory[0]->item->id, 45);
  EXPECT_EQ(back->inventory[0]->quantity, 3);
  EXPECT_EQ(back->inventory[5]->item->id, 600);
  EXPECT_EQ(back->inventory[5]->slot, 5);
  EXPECT_EQ(back->inventory[1], nullptr);

  // Restored levers add their types to this text in the order they come back, so it has to start
  // empty for the exact comparison.
  flags.leverInput23.clear();
  Restored(UnitLine(Sample(-108, 0)));
  Restored(UnitLine(Sample(-109, 0)));
  EXPECT_EQ(flags.leverInput23, "|-108|-109");
}

TEST_F(RestoreUnitTest, TheLoaderRestoresEachWaitingLineOnce) {
  Tunit rat = Sample(unitMelee, -15);
  Tunit hero = Sample(unitPlayer, 0);
  hero.moveMode = 1;
  // The player's line brings nothing back, nor does an empty one.
  maps.storedUnits[23][0] = {{"0", UnitLine(rat)}, {"0", ""}, {"0", UnitLine(hero)}};
  RestoreSavedUnits();
  // The second call must add nothing: the first has turned the leading "0" of the rat's line into
  // "1", and that of the player's line too, although it yields no unit.
  RestoreSavedUnits();
  EXPECT_EQ(world.unitList.Count(), 1u);
  EXPECT_EQ(maps.storedUnits[23][0][0][0], "1");
  EXPECT_EQ(maps.storedUnits[23][0][2][0], "1");
}

// Taking the key a room guards wakes its dead.
#include <gtest/gtest.h>

#include "items/item_lookup.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "state/random.h"
#include "support/real_items_test_base.h"
#include "units/loot.h"
#include "world/door.h"

namespace {
// Plays the pickup of a ground item from the click to its effects: TakeFrom lays the item under
// the pointer, queues a click and runs UpdateGroundItems, and the tests then count the risen
// monsters and look at the doors. The outcome hangs on which item is taken in which room, so both
// are arguments. A door has to be added before the item is taken if the pickup is to shut it.
class AmbushTest : public RealItemsTest {
 protected:
  void SetUp() override {
    RealItemsTest::SetUp();
    SeedRnd(9);
    for (auto& column : grids.tileVisible)
      for (int& cell : column) cell = 1;
    progress.player = std::make_shared<Tunit>();
    progress.player->state = unitNormal;
    for (int i = 0; i < 120; i++) AdvanceVirtualClock();  // past the pickup pause
  }
  void TakeFrom(int map, int itemId) {
    flow.currentMap = map;
    auto ground = std::make_shared<TgroundItem>();
    ground->item = ItemById(itemId);
    ground->x = ground->y = 5 * 48 + 24;
    ground->mapNumber = map;
    world.groundItemList.Add(ground);
    pointer.mouseTileX = pointer.mouseTileY = 5;
    // Drops input left from an earlier call, so that the update sees just the press and release
    // below.
    FlushMouse();
    InjectMouseButton(mouseLeft, true);
    InjectMouseButton(mouseLeft, false);
    UpdateGroundItems(0);
  }
  int Monsters() {
    int n = 0;
    world.unitList.Walk([&](const std::shared_ptr<Tunit>& u) { n += u->type == unitMelee; });
    return n;
  }
};

TEST_F(AmbushTest, TheCastleKeyWakesTheCryptAndTheLavaKeyShutsItsRoom) {
  TakeFrom(7, 602);
  EXPECT_EQ(world.groundItemList.Count(), 0u);
  EXPECT_GE(Monsters(), 1);
  EXPECT_EQ(flow.monstersLeft, Monsters());
  // Clears the crypt's monsters so that the next count covers the lava key's room alone.
  world.unitList.Clear();

  AddDoor(22, 0, 8, 0, 0, 0, 0);
  TakeFrom(26, 604);
  EXPECT_EQ(world.doorList.items[0]->closedMark, 1);
  EXPECT_EQ(flow.monstersLeft, Monsters());
}

// Every tile the risers could take is blocked and the room was cleared
// before: the doors must not shut with no one left to kill.
TEST_F(AmbushTest, TheLavaKeyShutsNoDoorWhenNoOneRises) {
  for (auto& column : grids.blockGrid)
    for (int& cell : column) cell = 1;
  AddDoor(22, 0, 8, 0, 0, 0, 0);
  TakeFrom(26, 604);
  EXPECT_EQ(Monsters(), 0);
  EXPECT_EQ(flow.monstersLeft, 0);
  EXPECT_EQ(world.doorList.items[0]->closedMark, 0);
}

// Each call gets one half of the pair 7 and 602 wrong: the right key in another room, then another
// item in the right room.
TEST_F(AmbushTest, OtherRoomsAndOtherItemsStayQuiet) {
  TakeFrom(5, 602);
  TakeFrom(7, 45);
  EXPECT_EQ(Monsters(), 0);
}
}  // namespace

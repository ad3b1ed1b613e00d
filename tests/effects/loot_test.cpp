// What monsters leave behind and picking it up.
#include <gtest/gtest.h>

#include <memory>

#include "items/item_lookup.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "state/game_state.h"
#include "state/random.h"
#include "story/messages.h"
#include "support/real_items_test_base.h"
#include "units/combat.h"
#include "units/loot.h"
#include "state/unit.h"

namespace {
// Kills a monster or drops loot directly, then plays the player's hand with injected mouse events
// and checks the ground lists, the bag, the gold and the block grid. The fixture places a goblin
// in the middle of tile (4, 3) on map 5, with every tile visible and a healthy first-level hero. A
// pick-up test sets the pointer's tile and guard time, injects a click and then calls the update
// function, which reads all of these from global state. Dropping marks the tile as blocked and
// picking up has to free it again.
class LootTest : public RealItemsTest {
 protected:
  std::shared_ptr<Tunit> monster = std::make_shared<Tunit>();

  void SetUp() override {
    RealItemsTest::SetUp();
    SeedRnd(5);
    flow.currentMap = 5;
    for (auto& column : grids.tileVisible)
      for (int& cell : column) cell = 1;
    progress.player = std::make_shared<Tunit>();
    progress.player->state = unitNormal;
    progress.player->energy = progress.player->maxEnergy = 100;
    progress.player->level = 1;
    monster->type = unitMelee;
    monster->kind = kindGoblin;
    monster->mapNumber = 5;
    monster->tileCentreX = 4 * 48 + 24;
    monster->tileCentreY = 3 * 48 + 24;
    monster->treasureLevel = 30;
    monster->dropChance = 50;
  }
  // Replaces whatever bag slot 5 held. The 45 is an item id, while the potion check below and the
  // drops in these tests go by item number, which is a separate field.
  void PutPotionsInBag(int count) {
    progress.player->inventory[5] = std::make_shared<tInventario>();
    progress.player->inventory[5]->item = ItemById(45);
    progress.player->inventory[5]->quantity = count;
  }
  static bool IsHealingPotion(const TgroundItem& g) { return g.item->number >= 13 && g.item->number <= 15; }
};

TEST_F(LootTest, AHeroAtAQuarterOfHisEnergyWithOnePotionAlwaysGetsAPotion) {
  // 25 of 100 energy is the quarter in question. The goblin's drop chance is only 50, so twenty
  // seeds that all give a potion show that the need overrides the dice.
  progress.player->energy = 25;
  PutPotionsInBag(1);
  for (uint32_t seed = 1; seed <= 20; seed++) {
    world.groundItemList.Clear();
    SeedRnd(seed);
    DropMonsterLoot(*monster);
    ASSERT_EQ(world.groundItemList.Count(), 1u);
    EXPECT_TRUE(IsHealingPotion(*world.groundItemList.items.front()));
    EXPECT_EQ(world.coinList.Count(), 0u);
  }
}

TEST_F(LootTest, DropsLieOnTheMonstersTileAndBlockIt) {
  // The x passed in is 4 * 48 + 24 + 0.7 = 216.7 and must be stored as 216. The grid is indexed by
  // column, then row, so tile (4, 3) is blockGrid[4][3].
  DropItem(monster->tileCentreX + 0.7f, monster->tileCentreY, 14, 2);
  ASSERT_EQ(world.groundItemList.Count(), 1u);
  const auto& ground = *world.groundItemList.items.front();
  EXPECT_EQ(ground.x, 4 * 48 + 24);
  EXPECT_EQ(ground.quantity, 2);
  EXPECT_EQ(ground.mapNumber, 5);
  EXPECT_EQ(grids.blockGrid[4][3], 1);
}

TEST_F(LootTest, AKilledMonsterDropsWhatItCarriedAndLeavesPiecesAndRemains) {
  monster->carriedItem = ItemByNumber(14);
  // One point of energy against an attack of 50 makes a single blow fatal, so one update is enough
  // to reach the death.
  monster->energy = 1;
  world.unitList.Add(monster);
  progress.player->attack = 50;
  progress.player->nextAttackTime = -1;
  pointer.mouseTileX = 4;
  pointer.mouseTileY = 3;
  monster->alpha = 1.0f;
  // Clears earlier mouse events first, so that the click injected next is the one the update sees.
  // Press and release both come before the update, so a quick click must not be lost.
  FlushMouse();
  InjectMouseButton(mouseLeft, true);
  InjectMouseButton(mouseLeft, false);
  EXPECT_FALSE(UpdateUnit(monster));
  ASSERT_EQ(world.groundItemList.Count(), 1u);
  EXPECT_EQ(world.groundItemList.items.front()->item->number, 14);
  EXPECT_EQ(world.deathFxList.Count(), 6u);
  EXPECT_EQ(world.remainsList.Count(), 1u);
  EXPECT_GT(world.particleList.Count(), 0u);
  // Particles come in groups of four. Zero would also pass this check, hence the one before it.
  EXPECT_EQ(world.particleList.Count() % 4, 0u);
}

TEST_F(LootTest, ThreeCoinsOnATileGoInOneGrab) {
  for (int i = 0; i < 60; i++) AdvanceVirtualClock();  // a second into the game
  // Pixel (298, 126) divides by 48 to tile (6, 2), where the pointer is set. The coins lie off the
  // tile's centre, yet a click on the tile takes them.
  for (int i = 0; i < 3; i++) DropCoin(6 * 48 + 10, 2 * 48 + 30);
  pointer.mouseTileX = 6;
  pointer.mouseTileY = 2;
  pointer.pickupGuardTime = -1000;
  FlushMouse();
  InjectMouseButton(mouseLeft, true);
  EXPECT_EQ(UpdateCoins(cursorPlain), cursorPressed);
  InjectMouseButton(mouseLeft, false);
  EXPECT_EQ(world.coinList.Count(), 0u);
  EXPECT_EQ(progress.player->gold, 3);
  EXPECT_EQ(grids.blockGrid[6][2], 0);
  // One message with the total, not one for each coin.
  ASSERT_EQ(world.messageList.Count(), 1u);
  EXPECT_EQ(world.messageList.items.front()->text, "3 g.c.");
}

TEST_F(LootTest, AClickedItemGoesIntoTheBagUnlessTheGuardHoldsIt) {
  DropItem(7 * 48 + 24, 5 * 48 + 24, 14, 1);
  pointer.mouseTileX = 7;
  pointer.mouseTileY = 5;
  pointer.pickupGuardTime = Millisecs();  // the killing click
  FlushMouse();
  InjectMouseButton(mouseLeft, true);
  InjectMouseButton(mouseLeft, false);
  // The cursor passed in is the opposite of the one expected, here and in the second call, so
  // merely handing the argument back would fail.
  EXPECT_EQ(UpdateGroundItems(cursorPressed), cursorPlain);
  EXPECT_EQ(world.groundItemList.Count(), 1u);
  pointer.pickupGuardTime = -1000;
  InjectMouseButton(mouseLeft, true);
  InjectMouseButton(mouseLeft, false);
  EXPECT_EQ(UpdateGroundItems(cursorPlain), cursorPressed);
  EXPECT_EQ(world.groundItemList.Count(), 0u);
  EXPECT_EQ(grids.blockGrid[7][5], 0);
  bool stored = false;
  // Empty bag slots are null, so the entry is tested before its item is read.
  for (const auto& entry : progress.player->inventory) stored = stored || (entry && entry->item->number == 14);
  EXPECT_TRUE(stored);
}
// Clicked while it still hops out of the dead monster, the item is taken
// as soon as it has landed, the hand still on it; a hand that moved away
// takes nothing.
TEST_F(LootTest, AClickWhileTheItemLandsTakesItOnceItHasLanded) {
  for (const bool handStays : {true, false}) {
    // Renews the fixture for this round, on top of the set-up that ran before the test body.
    SetUp();
    pointer.pickupGuardTime = Millisecs();  // the killing click
    DropItem(7 * 48 + 24, 5 * 48 + 24, 14, 1);
    pointer.mouseTileX = 7;
    pointer.mouseTileY = 5;
    FlushMouse();
    InjectMouseButton(mouseLeft, true);
    InjectMouseButton(mouseLeft, false);
    // This update meets the click while the item cannot be taken yet. No other click is injected,
    // so a later pick-up has to come from remembering this one.
    UpdateGroundItems(cursorPlain);
    EXPECT_EQ(world.groundItemList.Count(), 1u);
    // The hand is away for one update and back on the tile before the item lands. The remembered
    // click must be dropped in that update, since afterwards the pointer looks the same as in the
    // other round.
    if (!handStays) {
      pointer.mouseTileX = 8;
      UpdateGroundItems(cursorPlain);
      pointer.mouseTileX = 7;
    }
    // At sixty steps a second, 31 steps are about 517 ms, just past the half second.
    for (int frame = 0; frame < 31; frame++) AdvanceVirtualClock();  // half a second on
    UpdateGroundItems(cursorPlain);
    EXPECT_EQ(world.groundItemList.Count(), handStays ? 0u : 1u) << (handStays ? "hand stayed" : "hand moved");
  }
}
}  // namespace

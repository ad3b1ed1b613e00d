/*
 * Sets up a hero in the shared progress state, then drives the quick keys, the level choices and
 * the timed effects by direct calls and reads the results back from that hero. A key press is
 * queued first and takes effect when QuickUseKeys runs. No frame loop runs here, so each effect
 * comes from a call the test makes itself.
 */
#include <gtest/gtest.h>

#include "frame/quick_keys.h"
#include "items/item_lookup.h"
#include "platform/input.h"
#include "support/real_items_test_base.h"

namespace {
class QuickKeysTest : public RealItemsTest {
 protected:
  void SetUp() override {
    RealItemsTest::SetUp();
    progress.player = std::make_shared<Tunit>();
    Tunit& hero = *progress.player;
    hero.state = unitNormal;
    hero.level = 1;
    hero.energy = hero.maxEnergy = 50;
    // Keys still queued from an earlier test would otherwise be taken by the next QuickUseKeys.
    FlushKeys();
  }
  Tunit& Hero() { return *progress.player; }
  // Slots count from zero while keys count from one, so slot 2 answers to the key 3.
  void Put(int slot, int id, int quantity) {
    auto entry = std::make_shared<tInventario>();
    entry->item = ItemById(id);
    entry->quantity = quantity;
    entry->slot = slot;
    Hero().inventory[static_cast<size_t>(slot)] = entry;
  }
};

TEST_F(QuickKeysTest, APotionAtFullEnergyStaysAndTheLastOneEmptiesItsSlot) {
  Put(2, 45, 1);
  InjectChar('3');
  QuickUseKeys();
  ASSERT_NE(Hero().inventory[2], nullptr);
  Hero().energy = 20;
  InjectChar('3');
  QuickUseKeys();
  EXPECT_GT(Hero().energy, 20);
  EXPECT_EQ(Hero().inventory[2], nullptr);
}

TEST_F(QuickKeysTest, LevelChoices) {
  const struct {
    int level, choice, attack, defence, maxEnergy;
  } cases[] = {{7, chooseEnergy, 5, 5, 55}, {2, chooseEnergy, 5, 5, 53}, {1, chooseAttack, 6, 5, 50},
               {1, chooseDefence, 5, 6, 50}};
  for (const auto& c : cases) {
    // Run again for each case to get a new hero with a maximum of 50; otherwise the gain to 55 in
    // the first case would carry into the second.
    SetUp();
    Hero().level = c.level;
    Hero().attack = Hero().defence = 5;
    Hero().energy = 10;
    progress.earnedLevel = c.level + 2;  // two levels waiting
    Hero().levelUpState = levelUpChoosing;
    ApplyLevelUpChoice(c.choice);
    EXPECT_EQ(Hero().level, c.level + 1);
    EXPECT_EQ(Hero().attack, c.attack);
    EXPECT_EQ(Hero().defence, c.defence);
    EXPECT_EQ(Hero().maxEnergy, c.maxEnergy);
    EXPECT_EQ(Hero().energy, Hero().maxEnergy);
    EXPECT_EQ(Hero().levelUpState, levelUpAvailable);  // the second level still waits
  }
}

TEST_F(QuickKeysTest, PoisonNeverKillsAndElixirsCountDown) {
  Hero().energy = 2;
  Hero().poisoned = 1;
  // Far enough back that the first call already takes a point, from 2 to 1. The second call ends
  // the poison instead of taking the last point.
  Hero().poisonTime = -5000;
  TimedEffects();
  EXPECT_EQ(Hero().energy, 1);
  TimedEffects();
  EXPECT_EQ(Hero().poisoned, 0);
  EXPECT_EQ(Hero().energy, 1);

  Hero().attackBuffLeft = 1;
  Hero().attackBuff = 3;
  Hero().attackBuffTick = -1;
  TimedEffects();
  EXPECT_EQ(Hero().attackBuffLeft, 0);
  EXPECT_EQ(Hero().attackBuff, 0);
}
}  // namespace

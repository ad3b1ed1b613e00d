// The hero's blows and the monsters' answers, on one tile of a lit room.
#include <gtest/gtest.h>

#include "platform/input.h"
#include "state/random.h"
#include "support/real_items_test_base.h"
#include "units/combat.h"
#include "world/door.h"

namespace {
// Puts one monster under the pointer on a lit map and a hero whom blows cannot hurt by default.
// Tests then lower defence, change energy or swap the monster's kind to reach the rule they
// examine, and drive everything through UpdateUnit.
class CombatTest : public RealItemsTest {
 protected:
  std::shared_ptr<Tunit> monster;

  void SetUp() override {
    RealItemsTest::SetUp();
    // A fixed seed repeats the same rolls on every run, so the tests that depend on chance give
    // steady results.
    SeedRnd(3);
    flow.currentMap = 5;
    for (auto& column : grids.tileVisible)
      for (int& cell : column) cell = 1;
    progress.player = std::make_shared<Tunit>();
    Tunit& hero = *progress.player;
    hero.state = unitNormal;
    hero.attack = 5;
    hero.defence = 100;  // nothing gets through
    hero.energy = hero.maxEnergy = 50;
    monster = std::make_shared<Tunit>();
    monster->type = unitMelee;
    monster->kind = kindRat;
    monster->mapNumber = 5;
    // The centre of tile (4, 3) in pixels: 4 * 48 + 24 = 216 across and 3 * 48 + 24 = 168 down. It
    // must agree with the pointer's tile below, or the clicks miss the monster.
    monster->tileCentreX = 4 * 48 + 24;
    monster->tileCentreY = 3 * 48 + 24;
    monster->alpha = 1.0f;
    monster->xp = 10;
    monster->attack = 1;
    world.unitList.Add(monster);
    pointer.mouseTileX = 4;
    pointer.mouseTileY = 3;
  }
  void Click() {
    // Earlier presses are dropped first, so each call leaves exactly one new press for the next
    // UpdateUnit.
    FlushMouse();
    InjectMouseButton(mouseLeft, true);
    InjectMouseButton(mouseLeft, false);
  }
  // A monster of this kind on the current map, killed by one blow.
  void Kill(int kind) {
    // The copy inherits the monster's tile, so the click lands on it too, and its map follows flow
    // because tests switch maps after SetUp.
    auto victim = std::make_shared<Tunit>(*monster);
    victim->kind = kind;
    victim->mapNumber = flow.currentMap;
    victim->energy = 1;
    victim->defence = 0;
    world.unitList.Add(victim);
    // A time already past lets the hero strike at once, whatever pause his last blow set.
    progress.player->nextAttackTime = -1;
    Click();
    UpdateUnit(victim);
  }
};

TEST_F(CombatTest, TheTreasuryDoorsHoldUntilItsLastMonsterFalls) {
  // Only the list lets go of the fixture's monster; the member still holds it, so Kill can go on
  // copying it.
  world.unitList.Clear();
  flow.currentMap = 26;
  AddDoor(22, 0, 8, 0, 0, 0, 0);
  world.doorList.items[0]->closedMark = 1;
  // The first kill takes the count from 2 to 1 and the door stays marked; the second takes it to 0
  // and clears the mark.
  flow.monstersLeft = 2;
  Kill(-1);
  EXPECT_EQ(world.doorList.items[0]->closedMark, 1);
  Kill(-10);
  EXPECT_EQ(world.doorList.items[0]->closedMark, 0);
  EXPECT_EQ(world.doorList.items[0]->frame, 0);
}

TEST_F(CombatTest, OnlyVampiresCountDownTheCryptsHiddenLever) {
  world.unitList.Clear();
  flow.currentMap = 80;
  auto lever = std::make_shared<Tunit>();
  lever->type = unitLeverRed;
  lever->mapNumber = 80;
  world.unitList.Add(lever);
  flow.monstersLeft = 1;
  // This kind does not count on map 80, so the counter stays at 1 and the lever stays invisible.
  Kill(-15);
  EXPECT_EQ(flow.monstersLeft, 1);
  EXPECT_EQ(lever->alpha, 0.0f);
  Kill(kindVampire);
  EXPECT_EQ(flow.monstersLeft, 0);
  EXPECT_GT(lever->alpha, 0.0f);
}

TEST_F(CombatTest, AKillGivesItsExperienceAndRemovesTheMonster) {
  monster->energy = 1;
  monster->defence = 0;  // every blow lands
  progress.player->nextAttackTime = -1;
  Click();
  EXPECT_FALSE(UpdateUnit(monster));
  EXPECT_EQ(world.unitList.Count(), 0u);
  EXPECT_EQ(progress.player->xp, 10);
  EXPECT_GT(pointer.pickupGuardTime, -1);
}

TEST_F(CombatTest, TheHeroStrikesOnlyOnAFreshClickAndAfterHisPause) {
  monster->energy = 1000;
  monster->defence = 0;
  StartClock(true);
  progress.player->nextAttackTime = -1;
  Click();
  UpdateUnit(monster);
  // The energy left is recorded rather than a set amount of damage expected, so the second update
  // is compared with the real result of the first.
  const int afterOne = monster->energy;
  EXPECT_LT(afterOne, 1000);
  UpdateUnit(monster);  // no new press: no blow
  EXPECT_EQ(monster->energy, afterOne);
  EXPECT_EQ(monster->hurt, 1);
}

TEST_F(CombatTest, VashekCannotBeHurtWithoutHisNecklaceAndRing) {
  monster->kind = kindVashek;
  monster->energy = 70;
  monster->defence = 0;
  // A speed above 0 means his speech is over, so the missing items are what protects him here.
  monster->speed = 1;
  // Ten permitted clicks against defence 0, so unchanged energy cannot be put down to a single
  // missed blow.
  for (int i = 0; i < 10; i++) {
    progress.player->nextAttackTime = -1000;
    Click();
    UpdateUnit(monster);
  }
  EXPECT_EQ(monster->energy, 70);
}

TEST_F(CombatTest, MonstersOnDarkTilesAndVashekWhileSpeakingStayHarmless) {
  monster->energy = 10;
  monster->attack = 50;
  progress.player->defence = 0;
  grids.tileVisible[4][3] = 0;
  // Each round makes the monster's attack due again. With attack 50 against defence 0, 200 rounds
  // without harm point to the dark tile and not to luck.
  for (int i = 0; i < 200; i++) {
    monster->nextAttackTime = -1;
    UpdateUnit(monster);
  }
  EXPECT_EQ(progress.player->energy, 50);

  grids.tileVisible[4][3] = 1;
  monster->kind = kindVashek;  // Vashek before his words have faded
  monster->speed = 0;
  progress.player->nextAttackTime = -1000;
  for (int i = 0; i < 200; i++) {
    monster->nextAttackTime = -1;
    UpdateUnit(monster);
  }
  EXPECT_EQ(progress.player->energy, 50);
  EXPECT_EQ(monster->energy, 10);
}

TEST_F(CombatTest, AMonsterAnswersAndCanKillTheHero) {
  monster->energy = 10;
  monster->attack = 50;
  progress.player->defence = 0;
  progress.player->energy = 1;
  // With 1 energy the first blow that lands kills; the 500 rounds only allow for misses, and the
  // loop stops at the death.
  for (int i = 0; i < 500 && progress.player->state != unitDead; i++) {
    AdvanceVirtualClock();
    monster->nextAttackTime = -1;
    UpdateUnit(monster);
  }
  EXPECT_EQ(progress.player->state, unitDead);
  EXPECT_EQ(panels.gameMenuOpen, 1);
  EXPECT_EQ(panels.overlayOpen, 1);
}

// Spiders and scorpions poison now and then a blow that lands; other kinds never.
TEST_F(CombatTest, SpidersAndScorpionsSometimesPoisonWithTheirBlows) {
  const struct {
    int kind;
    bool poisons;
  } cases[] = {{kindSpider, true}, {kindScorpion, true}, {-15, false}, {-1, false}};
  for (const auto& c : cases) {
    Tunit& hero = *progress.player;
    hero.defence = 0;
    // A large reserve, refilled for each kind, lets the hero take blows over 3000 rounds.
    hero.energy = hero.maxEnergy = 100000;
    hero.poisoned = 0;
    monster->kind = c.kind;
    monster->energy = 10;
    monster->attack = 50;
    int blowsLanded = 0, poisonings = 0;
    for (int i = 0; i < 3000; i++) {
      AdvanceVirtualClock();
      monster->nextAttackTime = -1;
      const int before = hero.energy;
      UpdateUnit(monster);
      // A drop in energy is what marks a blow as landed; rounds without one are not counted.
      // Clearing poisoned afterwards makes each poisoning count once.
      if (hero.energy == before) continue;
      blowsLanded++;
      poisonings += hero.poisoned;
      hero.poisoned = 0;
    }
    EXPECT_GT(blowsLanded, 500) << c.kind;
    if (c.poisons) {
      // For 1000 landed blows the two bounds accept 51 to 199 poisonings, wide enough for chance
      // around the expected hundred.
      EXPECT_GT(poisonings, blowsLanded / 20) << c.kind;  // about one in ten
      EXPECT_LT(poisonings, blowsLanded / 5) << c.kind;
    } else {
      EXPECT_EQ(poisonings, 0) << c.kind;
    }
  }
}
}  // namespace

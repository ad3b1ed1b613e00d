/*
 * Checks what CreateUnit gives a new unit: its place on the tile grid, statistics, first attack
 * time, lock and starting alpha. The fixture fixes the clock, the random seed, the map and the
 * goblin picture so that exact results can be expected. Where a number is random, the test seeds,
 * makes the expected draws itself, seeds again and then creates the unit, so the order of draws
 * inside CreateUnit matters as well as their ranges. Creation also writes to the shared unit grid
 * and unit list.
 */
#include <gtest/gtest.h>

#include "assets/asset_bank.h"
#include "platform/clock.h"
#include "platform/image.h"
#include "state/game_state.h"
#include "state/random.h"
#include "units/create_unit.h"
#include "world/unit_movement.h"

class CreateUnitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllState();
    StartClock(true);
    for (int frame = 0; frame < 600; frame++) AdvanceVirtualClock();  // ten seconds in
    SeedRnd(3);
    flow.currentMap = 40;
    // A bare 48 x 48 strip needs no asset loaded, and half of it gives the 24 pixels used in the
    // position checks.
    strip.frameWidth = strip.frameHeight = 48;
    savedGoblin = images[imgGoblin];
    images[imgGoblin] = &strip;
  }
  // The image table outlives the test while strip is a member of it, so the old pointer must go
  // back or the table would point at a destroyed image.
  void TearDown() override { images[imgGoblin] = savedGoblin; }

  // Puts the unit's centre on the tile's centre: tx 3 gives 3 * 48 + 24 = 168. It reads the
  // picture that SetUp installed.
  static std::shared_ptr<Tunit> Goblin(int tx, int ty) {
    const Image* image = images[imgGoblin];
    return CreateUnit(0, moveWander, image, tx * 48 + ImageWidth(image) / 2, ty * 48 + ImageHeight(image) / 2, 1,
                      unitMelee, 0, -1);
  }
  static std::shared_ptr<Tunit> Object(int type) { return CreateUnit(1, moveStill, nullptr, 100, 100, 0, type, 0, 0); }

  Image strip;
  Image* savedGoblin = nullptr;
};

struct CentreCase {
  // An imageWidth of 0 makes the test pass a null picture.
  int x, y, imageWidth, imageHeight;
  float centreX, centreY;
};

class TileCentre : public CreateUnitTest, public ::testing::WithParamInterface<CentreCase> {};

// Position and halves are cut to whole numbers. For (70, 100) with a 23 x 25 image, the tile is
// (1, 2) with its corner at (48, 96); adding 11 and 12 gives (59, 108).
TEST_P(TileCentre, IsTheTileCornerPlusHalfTheImage) {
  const CentreCase& c = GetParam();
  Image image;
  image.frameWidth = c.imageWidth;
  image.frameHeight = c.imageHeight;
  auto unit = CreateUnit(0, moveStill, c.imageWidth ? &image : nullptr, c.x, c.y, 0, -102, 0, 0);
  EXPECT_EQ(unit->tileCentreX, c.centreX);
  EXPECT_EQ(unit->tileCentreY, c.centreY);
}

INSTANTIATE_TEST_SUITE_P(Cases, TileCentre,
                         ::testing::Values(CentreCase{70, 100, 48, 48, 72, 120}, CentreCase{0, 0, 48, 48, 24, 24},
                                           CentreCase{47, 95, 48, 48, 24, 72}, CentreCase{48, 96, 48, 48, 72, 120},
                                           CentreCase{70, 100, 23, 25, 59, 108},
                                           CentreCase{70, 100, 0, 0, 48, 96}));  // no picture loaded

TEST_F(CreateUnitTest, AMonsterStandsOnItsTileAndHoldsIt) {
  auto goblin = Goblin(3, 4);
  EXPECT_EQ(goblin->x, 3 * 48 + 24);
  EXPECT_EQ(goblin->y, 4 * 48 + 24);
  EXPECT_EQ(goblin->waypointX, 3 * 48 + 24);
  EXPECT_EQ(goblin->waypointY, 4 * 48 + 24);
  EXPECT_EQ(goblin->tileCentreX, 3 * 48 + 24);
  EXPECT_EQ(goblin->tileCentreY, 4 * 48 + 24);
  // Shared pointers compare by address, so the grid and the list must hold this very unit, not a
  // copy.
  EXPECT_EQ(grids.unitGrid[3][4], goblin);
  EXPECT_EQ(world.unitList.items.back(), goblin);
  EXPECT_EQ(goblin->mapNumber, 40);
  EXPECT_EQ(goblin->moveMode, moveWander);
  EXPECT_EQ(goblin->pathStatus, 0);
  // Room for one waypoint, which takes four elements.
  EXPECT_EQ(goblin->pathWaypoints.size(), 4u);
  EXPECT_EQ(goblin->state, unitNormal);
  EXPECT_EQ(goblin->facing, 1);
  EXPECT_EQ(goblin->hurt, -1);
  EXPECT_EQ(goblin->alpha, 1.0f);
  EXPECT_EQ(goblin->energy, goblin->maxEnergy);
  EXPECT_EQ(goblin->xp, 10);
  EXPECT_EQ(goblin->defence, 7);  // map 40 is in the second band
  EXPECT_EQ(goblin->attack, 6);
  EXPECT_EQ(goblin->treasureLevel, 55);
  EXPECT_EQ(goblin->dropChance, 45);
}

TEST_F(CreateUnitTest, UnitsBelongToTheLocationBeingPlayed) {
  flow.currentMap = 52;
  flow.currentSub = 1;
  auto unit = Object(-107);
  EXPECT_EQ(unit->mapNumber, 52);
  EXPECT_EQ(unit->mapSub, 1);
  EXPECT_EQ(unit->objectId, 1);
  EXPECT_EQ(unit->animFrame, 0);
  EXPECT_EQ(unit->baseFrame, 0);
}

// A new monster holds its first blow for 1.5 to 2 seconds; its energy is
// drawn after that wait.
TEST_F(CreateUnitTest, AMonsterWaitsBeforeItsFirstAttack) {
  for (uint32_t seed = 1; seed <= 30; seed++) {
    SeedRnd(seed);
    // The wait must be drawn before the energy, as in CreateUnit; swapping the two lines would
    // give other numbers from the same seed.
    const int wait = Rand(1500, 2000);
    const int energy = Rand(4, 6);
    SeedRnd(seed);
    const int now = Millisecs();
    auto goblin = Goblin(1, 1);
    EXPECT_EQ(goblin->nextAttackTime, now + wait);
    EXPECT_GE(goblin->nextAttackTime, now + 1500);
    EXPECT_EQ(goblin->maxEnergy, energy);
    EXPECT_EQ(goblin->frameTime, static_cast<float>(now));
  }
}

TEST_F(CreateUnitTest, ThePlayerStartsWithItsOwnNumbers) {
  for (uint32_t seed = 1; seed <= 30; seed++) {
    SeedRnd(seed);
    // The hero draws defence first, 5 + 4..6 = 9..11, then energy. No wait is drawn, so his first
    // attack may come at once.
    const int defence = 5 + Rand(4, 6);
    const int energy = Rand(48, 54);
    SeedRnd(seed);
    auto hero = CreateUnit(0, movePlayer, nullptr, 0, 0, 4, unitPlayer, 0, 0);
    EXPECT_EQ(hero->defence, defence);
    EXPECT_GE(hero->defence, 9);
    EXPECT_LE(hero->defence, 11);
    EXPECT_EQ(hero->maxEnergy, energy);
    EXPECT_EQ(hero->energy, hero->maxEnergy);
    EXPECT_EQ(hero->attack, 5);
    EXPECT_EQ(hero->level, 1);
    EXPECT_EQ(hero->xp, 0);
    EXPECT_EQ(hero->gold, 0);
    EXPECT_EQ(hero->kind, 0);
    // Scaled so that full energy is 100 long: with 50 energy the scale is 2.
    EXPECT_FLOAT_EQ(hero->barScale, 100.0f / static_cast<float>(energy));
    EXPECT_EQ(hero->nextAttackTime, Millisecs());
    EXPECT_EQ(hero->speed, 4.0f);
  }
}

TEST_F(CreateUnitTest, AChestOfVasheksRoomIsNeverLockedAndStartsHidden) {
  flow.currentMap = 130;
  // Elsewhere about one chest in ten is locked, so 200 unlocked in a row cannot be put down to
  // luck.
  for (int i = 0; i < 200; i++) {
    auto chest = Object(-104);
    EXPECT_EQ(chest->locked, 0);
    EXPECT_EQ(chest->alpha, 0.0f);
  }
}

TEST_F(CreateUnitTest, AboutOneChestInTenIsLocked) {
  for (uint32_t seed = 1; seed <= 20; seed++) {
    SeedRnd(seed);
    // Draws 1 to 10 out of 100 lock the chest.
    const int draw = Rand(1, 100);
    SeedRnd(seed);
    EXPECT_EQ(Object(-104)->locked, draw < 11 ? 1 : 0) << seed;
  }
  // About 200 of 2000 are expected, and the bounds leave 60 either way. The draws go on from the
  // last seed above, so the count is the same on every run.
  int locked = 0;
  for (int i = 0; i < 2000; i++) locked += Object(-104)->locked;
  EXPECT_GT(locked, 140);
  EXPECT_LT(locked, 260);
}

TEST_F(CreateUnitTest, OnlyChestsDrawALock) {
  SeedRnd(9);
  const int first = Rand(1, 1000);
  SeedRnd(9);
  for (int type : {-99, -102, -103, -105, -119, 10}) EXPECT_EQ(Object(type)->locked, 0);
  // The first number of the seed is still to come, so none of the six objects took a draw.
  EXPECT_EQ(Rand(1, 1000), first);
}

struct AlphaCase {
  int type, map;
  float alpha;
};

class StartAlpha : public CreateUnitTest, public ::testing::WithParamInterface<AlphaCase> {};

TEST_P(StartAlpha, HiddenUntilTheRoomsScriptRevealsIt) {
  flow.currentMap = GetParam().map;
  EXPECT_EQ(Object(GetParam().type)->alpha, GetParam().alpha);
}

// Maps 38 and 22 are next to maps where the chest is hidden, so a rule that covers a range of maps
// instead of single ones would fail.
INSTANTIATE_TEST_SUITE_P(Cases, StartAlpha,
                         ::testing::Values(AlphaCase{-104, 23, 0}, AlphaCase{-104, 39, 0}, AlphaCase{-104, 130, 0},
                                           AlphaCase{-104, 38, 1}, AlphaCase{-104, 22, 1}, AlphaCase{-119, 38, 0},
                                           AlphaCase{-119, 39, 1}, AlphaCase{-102, 23, 1}, AlphaCase{-103, 130, 1}));

TEST_F(CreateUnitTest, ObjectsAndTheMerchantKeepNoStatistics) {
  auto merchant = CreateUnit(0, moveStill, nullptr, 100, 100, 0, unitMerchant, 0, 0);
  EXPECT_EQ(merchant->maxEnergy, 0);
  EXPECT_EQ(merchant->energy, 0);
  EXPECT_EQ(merchant->defence, 0);
  EXPECT_EQ(merchant->nextAttackTime, Millisecs());
}

// The hero is made at (0, 0) and moved afterwards by its caller.
TEST_F(CreateUnitTest, ThePlayerIsPlacedWhereItIsMade) {
  auto hero = CreateUnit(0, movePlayer, nullptr, 0, 0, 4, unitPlayer, 0, 0);
  // The hero enters the grid like other units, so this cell stays his until something clears it.
  EXPECT_EQ(grids.unitGrid[0][0], hero);
}

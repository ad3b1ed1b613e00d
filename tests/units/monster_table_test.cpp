/*
 * Checks the monster table from several sides. ApplyMonsterStatistics fills a fresh Tunit from a
 * kind and a map number, and FindMonsterKind returns the kind's row or null. Value-parameterised
 * rows cover the statistics that change with the map, then each kind's fixed identity and energy
 * range. Plain tests cover unknown kinds, the use of random numbers, and the match between kind
 * names and rows. Energy is drawn at random, so the tests that look at it seed the generator
 * first.
 */
#include <gtest/gtest.h>

#include <set>

#include "state/game_state.h"
#include "state/random.h"
#include "units/monster_table.h"
#include "state/unit.h"

// The kind and map are the input and the rest is what the unit must hold afterwards. Where a kind
// has several rows, their maps mostly lie on the two sides of a band's edge.
struct BandCase {
  int kind, map;
  int xp, treasureLevel, dropChance, defence, attack;
};

// Each suite instantiated below feeds its own rows through the one test body that follows.
class MonsterBands : public ::testing::TestWithParam<BandCase> {};

TEST_P(MonsterBands, StatisticsFollowTheMapNumber) {
  const BandCase& c = GetParam();
  Tunit unit;
  // Stops here on failure, because an unknown kind leaves the unit untouched and the comparisons
  // would then only report its defaults.
  ASSERT_TRUE(ApplyMonsterStatistics(unit, c.kind, c.map));
  EXPECT_EQ(unit.xp, c.xp);
  EXPECT_EQ(unit.treasureLevel, c.treasureLevel);
  EXPECT_EQ(unit.dropChance, c.dropChance);
  EXPECT_EQ(unit.defence, c.defence);
  EXPECT_EQ(unit.attack, c.attack);
}

// Four bands: up to map 29, 30 to 50, 51 to 71, and from 72 on. From map 50 to 51 only defence and
// attack change, 7 and 6 becoming 8 and 7; the xp is 10 throughout.
INSTANTIATE_TEST_SUITE_P(
    Goblin, MonsterBands,
    ::testing::Values(BandCase{-1, 1, 10, 30, 55, 6, 5}, BandCase{-1, 29, 10, 30, 55, 6, 5},
                      BandCase{-1, 30, 10, 55, 45, 7, 6}, BandCase{-1, 50, 10, 55, 45, 7, 6},
                      BandCase{-1, 51, 10, 55, 45, 8, 7}, BandCase{-1, 71, 10, 55, 45, 8, 7},
                      BandCase{-1, 72, 10, 95, 35, 9, 8}, BandCase{-1, 233, 10, 95, 35, 9, 8}));

// One edge per kind: between maps 92 and 93 for -13, -14 and -18, between 71 and 72 for -35 and
// -36. The xp is the same on both sides, and -14 and -18 share all their numbers.
INSTANTIATE_TEST_SUITE_P(
    UpperFloors, MonsterBands,
    ::testing::Values(BandCase{-13, 92, 50, 65, 30, 13, 12}, BandCase{-13, 93, 50, 85, 20, 15, 14},
                      BandCase{-14, 92, 75, 85, 30, 17, 14}, BandCase{-14, 93, 75, 90, 25, 20, 16},
                      BandCase{-18, 92, 75, 85, 30, 17, 14}, BandCase{-18, 93, 75, 90, 25, 20, 16},
                      BandCase{-35, 71, 35, 45, 45, 9, 7}, BandCase{-35, 72, 35, 50, 40, 10, 9},
                      BandCase{-36, 71, 65, 75, 35, 12, 11}, BandCase{-36, 72, 65, 85, 30, 15, 14}));

// Here the xp moves as well: from map 128 to 129 it goes from 30 to 70 and defence and attack rise
// by 4, while treasure level and drop chance stay.
INSTANTIATE_TEST_SUITE_P(
    SecondBat, MonsterBands,
    ::testing::Values(BandCase{-32, 29, 30, 45, 50, 7, 5}, BandCase{-32, 71, 30, 70, 45, 9, 7},
                      BandCase{-32, 72, 30, 95, 30, 11, 10}, BandCase{-32, 128, 30, 95, 30, 11, 10},
                      BandCase{-32, 129, 70, 95, 30, 15, 14}, BandCase{-32, 130, 70, 95, 30, 15, 14}));

// One map for each kind, except -24, whose equal rows at maps 1 and 130 show that its numbers do
// not follow the map.
INSTANTIATE_TEST_SUITE_P(
    Others, MonsterBands,
    ::testing::Values(BandCase{-2, 51, 40, 60, 40, 12, 10}, BandCase{-3, 72, 30, 65, 30, 10, 9},
                      BandCase{-6, 30, 15, 70, 45, 6, 5}, BandCase{-7, 51, 15, 20, 25, 7, 7},
                      BandCase{-8, 72, 10, 35, 25, 9, 8}, BandCase{-10, 50, 15, 35, 55, 7, 4},
                      BandCase{-15, 51, 10, 20, 45, 6, 4}, BandCase{-16, 72, 30, 85, 30, 12, 11},
                      BandCase{-17, 29, 35, 40, 45, 8, 8}, BandCase{-19, 72, 10, 95, 35, 7, 7},
                      BandCase{-20, 51, 35, 45, 35, 10, 9}, BandCase{-21, 72, 15, 80, 45, 10, 8},
                      BandCase{-22, 30, 20, 70, 50, 7, 6}, BandCase{-23, 72, 15, 40, 50, 9, 7},
                      BandCase{-24, 1, 500, 0, 0, 32, 24}, BandCase{-24, 130, 500, 0, 0, 32, 24},
                      BandCase{-27, 0, 20, 30, 60, 3, 5}, BandCase{-28, 72, 25, 100, 30, 8, 10},
                      BandCase{-29, 34, 25, 75, 20, 4, 5}, BandCase{-30, 51, 35, 45, 35, 11, 10},
                      BandCase{-31, 72, 45, 65, 30, 14, 13}, BandCase{-33, 50, 20, 55, 45, 9, 8},
                      BandCase{-34, 71, 20, 55, 45, 9, 7}));

// Image, type and speed are compared with the table row itself; the energy bounds are both
// inclusive and are compared with what units really receive.
struct KindCase {
  int kind;
  ImageId image;
  int type, speed, energyLow, energyHigh;
};

class MonsterKinds : public ::testing::TestWithParam<KindCase> {};

// Energy is drawn over its whole range, and the bar scales to it.
TEST_P(MonsterKinds, IdentityAndEnergyRange) {
  const KindCase& c = GetParam();
  const MonsterKind* row = FindMonsterKind(c.kind);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->image, c.image);
  EXPECT_EQ(row->type, c.type);
  EXPECT_EQ(row->speed, c.speed);
  // The fixed seed makes the 300 draws repeatable. No range in the table below has more than five
  // values, so that many draws are ample to reach both ends.
  SeedRnd(11);
  std::set<int> seen;
  for (int i = 0; i < 300; i++) {
    Tunit unit;
    ApplyMonsterStatistics(unit, c.kind, 40);
    seen.insert(unit.maxEnergy);
    // Full energy always fills 28 units of bar: a maximum of 4 gives 7 for each point, a maximum
    // of 7 gives 4.
    EXPECT_FLOAT_EQ(unit.barScale, 28.0f / static_cast<float>(unit.maxEnergy));
  }
  // A std::set is sorted, so its first and last elements are the smallest and largest energy
  // drawn.
  EXPECT_EQ(*seen.begin(), c.energyLow);
  EXPECT_EQ(*seen.rbegin(), c.energyHigh);
}

// Equal bounds, as in -24's 70 and 70, demand that all 300 units get the same energy.
INSTANTIATE_TEST_SUITE_P(
    Table, MonsterKinds,
    ::testing::Values(
        KindCase{-1, imgGoblin, 4, 1, 4, 6}, KindCase{-2, imgVampiro, 4, 1, 8, 12}, KindCase{-3, imgOrc, 4, 1, 6, 10},
        KindCase{-6, imgMorcego, 4, 1, 7, 9}, KindCase{-7, imgZumbi1, 4, 1, 7, 9}, KindCase{-8, imgZumbi2, 4, 1, 6, 8},
        KindCase{-10, imgMumia, 4, 1, 5, 7}, KindCase{-13, imgEscorpiao, 4, 2, 12, 16},
        KindCase{-14, imgElemental, 4, 2, 18, 20}, KindCase{-15, imgRato, 4, 1, 4, 6},
        KindCase{-16, imgAranha, 4, 1, 12, 14}, KindCase{-17, imgBeholder, 5, 1, 10, 12},
        KindCase{-18, imgDarkKnight, 4, 1, 18, 20}, KindCase{-19, imgGoblinArqueiro, 5, 3, 4, 6},
        KindCase{-20, imgDemonio, 5, 1, 8, 12}, KindCase{-21, imgMonstroPantano, 4, 1, 4, 8},
        KindCase{-22, imgMonstroPantano2, 4, 1, 6, 10}, KindCase{-23, imgBlobGreen, 5, 1, 5, 8},
        KindCase{-24, imgVashek, 4, 0, 70, 70}, KindCase{-27, imgEsqueleto, 4, 2, 7, 9},
        KindCase{-28, imgEsqueletoGuerreiro, 4, 2, 8, 10}, KindCase{-29, imgBruxa, 4, 1, 5, 8},
        KindCase{-30, imgOrc2, 4, 1, 8, 12}, KindCase{-31, imgDemonio2, 5, 1, 10, 13},
        KindCase{-32, imgMorcego2, 4, 1, 10, 12}, KindCase{-33, imgGoblin2, 4, 2, 6, 8},
        KindCase{-34, imgEsqueletoArqueiro, 5, 3, 6, 8}, KindCase{-35, imgMumia2, 4, 1, 7, 9},
        KindCase{-36, imgCiclope, 4, 1, 13, 16}));

TEST(MonsterTable, KindsTheGameDoesNotHaveLeaveTheUnitAlone) {
  // The gaps in the numbering, zero, one number past the last kind, and 1 and 24, which must not
  // be taken for -1 and -24.
  for (int kind : {0, -4, -5, -9, -11, -12, -25, -26, -37, 1, 24}) {
    EXPECT_EQ(FindMonsterKind(kind), nullptr) << kind;
    Tunit unit;
    // A value the unit would not have by default, so a partial write before the refusal shows up.
    unit.defence = 3;
    EXPECT_FALSE(ApplyMonsterStatistics(unit, kind, 40)) << kind;
    EXPECT_EQ(unit.defence, 3);
    EXPECT_EQ(unit.maxEnergy, 0);
  }
}

// Both halves start from the same seed. If the call used up a random number, the Rand after it
// would return the second number of the sequence instead of the first, and everything drawn later
// in a game would shift too.
TEST(MonsterTable, VasheksFixedEnergyTakesNoDraw) {
  SeedRnd(5);
  const int expected = Rand(1, 1000);
  SeedRnd(5);
  Tunit unit;
  ApplyMonsterStatistics(unit, -24, 130);
  EXPECT_EQ(unit.maxEnergy, 70);
  EXPECT_EQ(Rand(1, 1000), expected);
}

// Rooms and saves hold the kind numbers; every name the rules compare with
// must be a kind of the table, and the table must know no kind without one.
TEST(MonsterTable, EveryNamedKindHasItsRowAndNoRowLacksAName) {
  // A new kind needs its name added here along with its table row. Two names with the same number
  // would merge into one entry and leave another row without a name.
  const std::set<int> named = {kindGoblin,          kindVampire,        kindOrc,        kindBat,          kindZombie,
                               kindZombie2,         kindMummy,          kindScorpion,   kindElemental,    kindRat,
                               kindSpider,          kindBeholder,       kindDarkKnight, kindGoblinArcher, kindDemon,
                               kindSwampMonster,    kindSwampMonster2,  kindGreenBlob,  kindVashek,       kindSkeleton,
                               kindSkeletonWarrior, kindWitch,          kindOrc2,       kindDemon2,       kindBat2,
                               kindGoblin2,         kindSkeletonArcher, kindMummy2,     kindCyclops};
  // Comparing the two answers for each number catches both mistakes, a name without a row and a
  // row without a name. A kind below -40 would need a longer loop.
  for (int kind = -40; kind <= 0; kind++) EXPECT_EQ(FindMonsterKind(kind) != nullptr, named.count(kind) == 1) << kind;
}

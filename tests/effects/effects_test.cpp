// Particles, blood over the view, puffs, dying pieces, swings and remains,
// driven frame by frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "items/inventory.h"
#include "platform/clock.h"
#include "state/game_state.h"
#include "state/random.h"
#include "support/real_items_test_base.h"
#include "units/effects.h"
#include "units/loot.h"
#include "state/unit.h"

namespace {
// Puts effect records into the world's lists, runs the matching draw function frame by frame, and
// checks how many records remain and what they hold. Nothing but the draw calls and the clock
// steps between them ages a record, so lifetimes here are counted in draws. The tests work on the
// global world, flow and progress state, and the fixture renews the player, the current map and
// the random seed before a test starts. Where chance decides whether loot falls, a test runs
// through thirty seeds instead of relying on one.
class EffectsTest : public RealItemsTest {
 protected:
  void SetUp() override {
    RealItemsTest::SetUp();
    // Seeded after the base set-up, so that random numbers drawn there cannot shift the sequence a
    // test sees.
    SeedRnd(7);
    flow.currentMap = 5;
    progress.player = std::make_shared<Tunit>();
    progress.player->energy = progress.player->maxEnergy = 50;
    progress.player->level = 1;
  }
  // Draw can be a plain function or a lambda without arguments. The clock moves after the draw, so
  // the first draw still sees the time at which the effect was spawned.
  template <class Draw>
  void Frames(int count, Draw draw) {
    for (int i = 0; i < count; i++) {
      draw();
      AdvanceVirtualClock();
    }
  }
  static std::shared_ptr<Tunit> Monster(int kind, int type = unitMelee) {
    auto unit = std::make_shared<Tunit>();
    unit->kind = kind;
    unit->type = type;
    return unit;
  }
};

TEST_F(EffectsTest, AGoblinsTwelveParticlesAreGreenAndLastFiftyFrames) {
  // The temporary unit lives until the end of this statement, so its raw pointer is good for the
  // call and no longer.
  SpawnParticles(100, 100, 3 * 4, Monster(-1).get(), "");
  ASSERT_EQ(world.particleList.Count(), 12u);
  for (const auto& p : world.particleList.items) {
    EXPECT_EQ(p->red, 0);
    EXPECT_GE(p->green, 150);
    EXPECT_EQ(p->blue, 0);
  }
  // The fiftieth draw must leave all twelve and the fifty-first must remove them, so a life one
  // frame longer or shorter fails one of the two counts.
  Frames(50, DrawParticles);
  EXPECT_EQ(world.particleList.Count(), 12u);
  Frames(1, DrawParticles);
  EXPECT_EQ(world.particleList.Count(), 0u);
}

TEST_F(EffectsTest, ParticlesTakeTheColourOfWhatWasHit) {
  struct Case {
    int kind, type;
    const char* sprayKind;
    bool withUnit;
    bool (*fits)(const Tparticle&);
  };
  // The first four cases pass a unit, whose kind or, for -118, type sets the colour; the last two
  // pass none, so the spray word has to choose it. The lambdas capture nothing, which lets them
  // convert to the plain function pointer in Case.
  const Case cases[] = {
      {-15, unitMelee, "", true, [](const Tparticle& p) { return p.red >= 150 && p.green == 0 && p.blue == 0; }},
      {-10, unitMelee, "", true, [](const Tparticle& p) { return p.red == p.green && p.green == p.blue; }},
      {0, -118, "", true,
       [](const Tparticle& p) { return p.red == p.green && p.green == p.blue && p.red >= 160 && p.red <= 200; }},
      {-20, unitMelee, "", true, [](const Tparticle& p) { return p.blue >= 95 && p.red < p.blue; }},
      {0, 0, "moeda", false,
       [](const Tparticle& p) { return p.red == p.green && p.blue == 1 && p.vy < 0 && p.vy >= -1; }},
      {0, 0, "item", false, [](const Tparticle& p) { return p.red == 10 && p.green == 120 && p.vy < 0; }},
  };
  for (const Case& c : cases) {
    world.particleList.Clear();
    auto unit = Monster(c.kind, c.type);
    SpawnParticles(10, 10, 8, c.withUnit ? unit.get() : nullptr, c.sprayKind);
    for (const auto& p : world.particleList.items) {
      EXPECT_TRUE(c.fits(*p)) << "kind " << c.kind << " type " << c.type << " " << c.sprayKind;
      // Particles are kept with the display origin already added to the x passed in.
      EXPECT_FLOAT_EQ(p->x, 10.0f + static_cast<float>(display.originX));
    }
  }
}

TEST_F(EffectsTest, BloodStaysAtItsFloorWhileTheHeroIsHurtAndFadesWhenHealed) {
  // 10 of 50 energy, a fifth, counts as hurt here. The splash then adds two records, the hit mark
  // and the blood itself.
  progress.player->energy = 10;
  AddBloodSplash(300, 200);
  ASSERT_EQ(world.bloodList.Count(), 2u);
  Frames(200, DrawBloodSplashes);
  ASSERT_EQ(world.bloodList.Count(), 1u);  // the hit mark went, the blood stays
  // A reference into the list, good only until the healed frames below remove the record.
  const auto& blood = world.bloodList.items.front();
  EXPECT_EQ(blood->kind, "sangue");
  EXPECT_FLOAT_EQ(blood->alphaFloor, 0.45f);
  EXPECT_NEAR(blood->alpha, 0.45f, 0.02f);
  progress.player->energy = 50;
  Frames(30, DrawBloodSplashes);
  EXPECT_EQ(world.bloodList.Count(), 0u);
}

TEST_F(EffectsTest, AVasePuffSpillsItsLootOnOneFrameOnly) {
  int spilled = 0;
  for (uint32_t seed = 1; seed <= 30; seed++) {
    world.coinList.Clear();
    world.groundItemList.Clear();
    SeedRnd(seed);
    AddPuff(5 * 48 + 24, 4 * 48 + 24, 0);
    int changes = 0;
    size_t before = 0;
    for (int frame = 0; frame < 60 && world.puffList.Count() > 0; frame++) {
      DrawPuffs(0);
      AdvanceVirtualClock();
      // Both lists start empty for this seed, so a spill shows as a change in their total. Loot
      // spread over two frames would count as two changes and fail.
      const size_t now = world.coinList.Count() + world.groundItemList.Count();
      if (now != before) changes++;
      before = now;
    }
    EXPECT_EQ(world.puffList.Count(), 0u);
    EXPECT_LE(changes, 1);
    spilled += changes;
    for (const auto& coin : world.coinList.items) EXPECT_EQ(static_cast<int>(coin->x), 5 * 48 + 24);
  }
  // A seed may spill nothing; the sum shows that at least one of the thirty did.
  EXPECT_GT(spilled, 0);
}

TEST_F(EffectsTest, APlainPuffNeverSpillsAndAPotionMakesOne) {
  ConnectEffects();
  ASSERT_NE(itemUsePuff, nullptr);
  for (uint32_t seed = 1; seed <= 30; seed++) {
    SeedRnd(seed);
    itemUsePuff(100, 100, 1);
    Frames(40, [] { DrawPuffs(0); });
  }
  // The lists are not cleared between seeds, so loot from an earlier puff would still be counted
  // here.
  EXPECT_EQ(world.coinList.Count() + world.groundItemList.Count(), 0u);
  EXPECT_EQ(world.puffList.Count(), 0u);
}

// The pieces burst from the monster's tile and fall back on it: none hangs
// over the tile above (a wall, the moat) where it would pass for remains,
// and after half a second all of them lie where it fell.
TEST_F(EffectsTest, ADyingMonsterBreaksIntoSixPiecesThatSettleAndFade) {
  AddDeathFx(200, 150);
  ASSERT_EQ(world.deathFxList.Count(), 6u);
  for (int i = 0; i < 6; i++) EXPECT_EQ(world.deathFxList.items[static_cast<size_t>(i)]->frame, i);
  float highest = 150;
  for (int frame = 0; frame < 120; frame++) {
    Frames(1, DrawDeathFx);
    for (const auto& piece : world.deathFxList.items) {
      // y grows downwards, so the smallest y is the highest point. The limit below is 150 - 16 =
      // 134, a third of a 48 pixel tile above the start.
      highest = std::min(highest, piece->y);
      if (frame == 30) {
        EXPECT_NEAR(piece->y, 150.0f, 5.0f) << "still flying half a second on";
      }
    }
  }
  EXPECT_GE(highest, 150.0f - 16);
  ASSERT_EQ(world.deathFxList.Count(), 6u);
  for (const auto& piece : world.deathFxList.items) {
    EXPECT_GT(piece->bounce, -2.0f);  // came back down and bounced
    EXPECT_NEAR(piece->y, 150.0f, 5.0f);
    // The angle is not wrapped at a full turn: 120 draws at 8 each add up to 960.
    EXPECT_FLOAT_EQ(piece->rotation, 120 * 8.0f);
  }
  Frames(10, DrawDeathFx);
  EXPECT_EQ(world.deathFxList.Count(), 0u);
}

TEST_F(EffectsTest, ASwingPlaysItsThreeFramesAndGoes) {
  AddSwing(50, 50);
  Frames(3, DrawSwings);
  EXPECT_EQ(world.swingList.Count(), 1u);
  Frames(20, DrawSwings);
  EXPECT_EQ(world.swingList.Count(), 0u);
}

TEST_F(EffectsTest, RemainsTakeTheStainOfTheirKindAndBelongToTheirMap) {
  struct Case {
    int kind;
    int low, high;
    size_t records;
  };
  // low and high bound the stain's frame, both included. Kind -24 has to stay last, because the
  // check after the loop reads the head from the records it leaves.
  const Case cases[] = {{-15, 0, 5, 1}, {-1, 6, 7, 1}, {-23, 6, 7, 1}, {-24, 0, 0, 2}};
  for (const Case& c : cases) {
    world.remainsList.Clear();
    AddRemains(60, 70, *Monster(c.kind));
    ASSERT_EQ(world.remainsList.Count(), c.records) << c.kind;
    const auto& stain = *world.remainsList.items.front();
    EXPECT_GE(stain.frame, c.low);
    EXPECT_LE(stain.frame, c.high);
    EXPECT_EQ(stain.mapNumber, 5);
    EXPECT_EQ(stain.isHead, 0);
  }
  const auto& head = *world.remainsList.items.back();
  EXPECT_EQ(head.isHead, 1);
  EXPECT_LE(head.frame, 1);
}
}  // namespace

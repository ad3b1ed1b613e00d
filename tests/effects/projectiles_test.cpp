// Shots of ranged monsters: direction, flight, explosion and strike.
#include <gtest/gtest.h>

#include <memory>

#include "platform/clock.h"
#include "state/game_state.h"
#include "state/random.h"
#include "support/real_items_test_base.h"
#include "units/combat.h"
#include "units/effects.h"
#include "units/projectiles.h"
#include "state/unit.h"

namespace {
TEST(AngleBetweenTest, CountsCounterClockwiseWithScreenYDownward) {
  struct Case {
    float x2, y2;
    int degrees;
  };
  // A target with negative y lies above the origin and gets an angle between 0 and 180. Fractions
  // are cut, not rounded: (10, -1) lies at about 5.7 degrees and counts as 5, (10, 1) at about
  // 354.3 and counts as 354.
  const Case cases[] = {{10, 0, 0},     {10, -10, 45},  {0, -10, 90},  {-10, -10, 135},
                        {-10, 0, 180},  {-10, 10, 225}, {0, 10, 270},  {10, 10, 315},
                        {10, -1, 5},    {10, 1, 354}};  // 84.3 degrees truncates to 84
  for (const Case& c : cases) EXPECT_EQ(AngleBetween(0, 0, c.x2, c.y2), c.degrees) << c.x2 << "," << c.y2;
}

class ProjectilesTest : public RealItemsTest {
 protected:
  std::shared_ptr<Tunit> archer = std::make_shared<Tunit>();

  void SetUp() override {
    RealItemsTest::SetUp();
    SeedRnd(11);
    flow.currentMap = 5;
    for (auto& column : grids.tileVisible)
      for (int& cell : column) cell = 1;
    progress.player = std::make_shared<Tunit>();
    progress.player->state = unitNormal;
    progress.player->energy = progress.player->maxEnergy = 1000;
    archer->kind = kindGoblinArcher;
    archer->type = unitRanged;
    archer->attack = 50;
  }
  // Screen position of the middle of column 8: originX + 408 pixels, with 48-pixel tiles.
  float CentreX() const { return static_cast<float>(display.originX + 8 * 48 + 24); }
  float CentreY() const { return static_cast<float>(display.originY + 6 * 48 + 24); }
};

TEST_F(ProjectilesTest, AShotMovesOnItsFirst31FramesAndExplodesOnIts36th) {
  Shoot(CentreX(), CentreY(), CentreX() + 48, CentreY(), archer);
  const auto shot = world.projectileList.items.front();
  // Stops one frame short of the explosion, so the single update after the loop is the 36th. Frame
  // 31 brings the shot to 62 pixels and frames 32 to 35 leave it there.
  for (int frame = 1; frame <= 35; frame++) {
    UpdateProjectiles();
    const float travelled = shot->x - CentreX();
    EXPECT_NEAR(travelled, frame <= 31 ? 2.0f * static_cast<float>(frame) : 62.0f, 0.01f) << frame;
  }
  EXPECT_EQ(world.projectileList.Count(), 1u);
  EXPECT_EQ(progress.player->energy, 1000);
  UpdateProjectiles();
  EXPECT_EQ(world.projectileList.Count(), 0u);
  EXPECT_NE(progress.player->hurt, 0);  // struck: wounded or missed, never untouched
}

TEST_F(ProjectilesTest, AStrikingShotWoundsTheHeroWhereItLands) {
  progress.player->defence = 0;  // 6 * 50 always beats nothing
  Shoot(CentreX(), CentreY(), CentreX() + 48, CentreY(), archer);
  for (int frame = 0; frame < 36; frame++) UpdateProjectiles();
  EXPECT_LT(progress.player->energy, 1000);
  EXPECT_EQ(progress.player->hurt, 1);
  ASSERT_EQ(world.bloodList.Count(), 2u);
  EXPECT_FLOAT_EQ(world.bloodList.items.front()->x, CentreX() + 62);
}

TEST_F(ProjectilesTest, AShotLeavingTheGridIsRemovedWithoutARollInAWindowOrFullScreen) {
  for (int originX : {8, 96}) {
    display.originX = originX;
    const float edge = static_cast<float>(originX) + 2;  // two pixels inside column 0
    Shoot(edge, CentreY(), edge - 48, CentreY(), archer);
    // At two pixels a frame the first update reaches the grid's left edge and the second passes
    // it. A hurt of 0 shows that no strike was rolled, since a wound or a miss would change it.
    UpdateProjectiles();
    UpdateProjectiles();
    EXPECT_EQ(world.projectileList.Count(), 0u);
    EXPECT_EQ(progress.player->hurt, 0);
    EXPECT_EQ(progress.player->energy, 1000);
  }
}

TEST_F(ProjectilesTest, ARangedMonsterShootsOnItsTimerTowardTheHero) {
  archer->mapNumber = 5;
  archer->alpha = 1.0f;
  archer->tileCentreX = 3 * 48 + 24;
  archer->tileCentreY = 2 * 48 + 24;
  world.unitList.Add(archer);
  pointer.mouseTileX = pointer.mouseTileY = 15;
  // Ends on the very frame the shot appears, so the wait measured below is the full one set when
  // firing.
  for (int frame = 0; frame < 30 && world.projectileList.Count() == 0; frame++) {
    AdvanceVirtualClock();
    UpdateUnit(archer);
  }
  ASSERT_EQ(world.projectileList.Count(), 1u);
  const auto& shot = *world.projectileList.items.front();
  EXPECT_EQ(shot.shooter, archer);
  EXPECT_FLOAT_EQ(shot.startX, static_cast<float>(display.originX) + archer->tileCentreX);
  const int wait = archer->nextAttackTime - Millisecs();
  EXPECT_GE(wait, 1400);
  EXPECT_LE(wait, 1800);
  for (int frame = 0; frame < 30; frame++) {  // half a second: the timer holds the next shot
    AdvanceVirtualClock();
    UpdateUnit(archer);
  }
  EXPECT_EQ(world.projectileList.Count(), 1u);
}
}  // namespace

/*
 * Checks the grey level WorldTintColour gives for the map, the open panels and the player's state.
 * The tests write shared globals and read the level back through Level(), so SetUp resets that
 * state before each one.
 */
#include <gtest/gtest.h>

#include "state/game_state.h"
#include "world/world_tint.h"

class WorldTintTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetAllState(); }
  int Level() {
    int r, g, b;
    WorldTintColour(r, g, b);
    EXPECT_TRUE(r == g && g == b);
    return r;
  }
};

TEST_F(WorldTintTest, ByMap) {
  const struct {
    int map, want;
  } cases[] = {{1, 255}, {3, 255}, {4, 130}, {8, 130}, {9, 255}, {12, 255}, {13, 130}, {71, 130},
               {72, 100}, {102, 100}, {103, 85}, {129, 85}, {130, 60}, {232, 85}};
  for (const auto& c : cases) {
    flow.currentMap = c.map;
    EXPECT_EQ(Level(), c.want) << "map " << c.map;
  }
}

TEST_F(WorldTintTest, PanelsAndThePlayerOverrideTheMap) {
  flow.currentMap = 1;
  panels.overlayOpen = 1;
  EXPECT_EQ(Level(), 100);
  progress.player = std::make_shared<Tunit>();
  progress.player->levelUpState = levelUpChoosing;
  EXPECT_EQ(Level(), 255);  // the level-up choice lights the room even under a panel
  progress.player->state = unitDead;
  EXPECT_EQ(Level(), 50);
  // Death gives 50 as well, so the player is revived before the mini-map is opened.
  progress.player->state = unitNormal;
  panels.miniMapOpen = 1;
  EXPECT_EQ(Level(), 50);  // the mini-map wins over everything
}

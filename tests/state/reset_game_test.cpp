/*
 * Tests the shared game state and the random numbers it is played with. ResetGame is checked by
 * dirtying panels, flags, maps and units, calling it once, then separating what must be cleared
 * from what must survive. ResetAllState is checked against the values the program starts with, and
 * Rand for its bounds and for repeating from a seed. The state is global, so the tests that read
 * it call ResetAllState first.
 */
#include <gtest/gtest.h>

#include "state/game_state.h"
#include "state/random.h"

TEST(ResetGame, LeavesACleanGameAndKeepsWhatItMust) {
  ResetAllState();
  auto hero = std::make_shared<Tunit>();
  // The hero is held both here and in the unit list, so emptying the list does not destroy it.
  progress.player = hero;
  world.unitList.Add(hero);
  world.unitList.Add(std::make_shared<Tunit>());
  panels.overlayOpen = panels.inventoryOpen = panels.gameMenuOpen = panels.quitConfirmOpen = 1;
  panels.newGameConfirmOpen = panels.helpOpen = panels.questsOpen = panels.merchantOpen = panels.miniMapOpen = 1;
  panels.questionSlot = 3;
  panels.overwritePending = panels.deletePending = 1;
  panels.savedMessageTime = 1234;
  flow.transitionBusy = 1;
  flow.gameWon = 1;
  flags.mechanismFlag47 = flags.mechanismFlag58 = flags.mechanismFlag111 = flags.greenDoorPaid = 1;
  flags.map103Pick = 2;
  flags.randomKeyMap = 44;
  // Differs from the start value, which begins |-109, so a reset that rewrote the code would be
  // noticed.
  flags.leverCode23 = "|-108|-108|-109|-109";
  maps.mapCounters[249][4] = 7;
  maps.mapCounters[10][0] = 1;
  maps.mapTileState[5][3][4] = 1;
  maps.storedUnits[12][0] = {{"0", "a stored unit"}};

  ResetGame();

  EXPECT_EQ(world.unitList.Count(), 0u);
  EXPECT_EQ(progress.player, hero);  // a new game replaces the player itself
  // The list is built after ResetGame and copies each value, so one loop can check them all; every
  // field in it was set to something other than 0 above.
  for (int flag : {panels.overlayOpen, panels.inventoryOpen, panels.gameMenuOpen, panels.quitConfirmOpen,
                   panels.newGameConfirmOpen, panels.helpOpen, panels.questsOpen, panels.merchantOpen,
                   panels.miniMapOpen, panels.questionSlot, panels.overwritePending, panels.deletePending,
                   panels.savedMessageTime, flow.transitionBusy, flow.gameWon, flags.mechanismFlag47,
                   flags.mechanismFlag58, flags.mechanismFlag111, flags.greenDoorPaid, flags.map103Pick,
                   flags.randomKeyMap})
    EXPECT_EQ(flag, 0);
  for (int map = 0; map < mapCounterMaps; map++) {
    EXPECT_EQ(maps.mapFresh[map], 1) << map;
    for (int sub = 0; sub < subLocations; sub++) EXPECT_EQ(maps.mapCounters[map][sub], 0);
  }
  // Kept: the opened doors (cleared when the next game starts), the stored
  // units (a load overwrites them) and the lever codes of this run.
  EXPECT_EQ(maps.mapTileState[5][3][4], 1);
  EXPECT_EQ(maps.storedUnits[12][0][0][1], "a stored unit");
  EXPECT_EQ(flags.leverCode23, "|-108|-108|-109|-109");
}

TEST(ResetAllState, StartsFromTheProgramStartValues) {
  ResetAllState();
  EXPECT_EQ(display.fullScreen, 1);
  EXPECT_FLOAT_EQ(options.soundVolume, 0.5f);
  EXPECT_FLOAT_EQ(options.musicVolume, 0.3f);
  EXPECT_EQ(options.language, "");
  EXPECT_EQ(display.windowTitle, "Brenmoor - Vashek's Dudodarado");
  EXPECT_EQ(progress.nextLevelXp, 300);
  EXPECT_TRUE(maps.storedUnits[299][4].empty());
  EXPECT_EQ(ui.itemIndexA[137], -1);
  EXPECT_EQ(ui.itemIndexB[14], -1);
  EXPECT_EQ(flags.leverCode23, "|-109|-108|-108|-109");
  EXPECT_EQ(flags.leverCode50, "|-109|-108|-109");
}

TEST(Rand, StaysInsideItsBoundsAndReplaysFromItsSeed) {
  SeedRnd(7);
  std::vector<int> first;
  bool seen[4] = {};
  // Both bounds are inclusive. With four values, 400 draws are ample to meet each one, and the
  // fixed seed gives every run the same draws.
  for (int i = 0; i < 400; i++) {
    int r = Rand(1, 4);
    ASSERT_GE(r, 1);
    ASSERT_LE(r, 4);
    seen[r - 1] = true;
    first.push_back(r);
  }
  EXPECT_TRUE(seen[0] && seen[1] && seen[2] && seen[3]);
  SeedRnd(7);
  for (int i = 0; i < 400; i++) ASSERT_EQ(Rand(1, 4), first[static_cast<size_t>(i)]);
  EXPECT_EQ(Rand(5, 5), 5);
  // Bounds given in the wrong order are accepted and still mean 8 to 10.
  int swapped = Rand(10, 8);
  EXPECT_TRUE(swapped >= 8 && swapped <= 10);
  // The lowest int is written as a subtraction because 2147483648 does not fit an int. This range
  // holds 2^32 values, more than an int can count.
  int wide = Rand(-2147483647 - 1, 2147483647);
  (void)wide;  // the whole range does not overflow
}

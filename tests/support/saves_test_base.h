// The base of the tests of saved games: a clean game with the real item
// table, the player's folders in a fresh scratch folder (removed after the
// test) and the generated game as the content.
#pragma once

#include <gtest/gtest.h>

#include "frame/new_player.h"
#include "platform/paths.h"
#include "runner/run_game.h"
#include "screens/floor_fade.h"
#include "state/random.h"
#include "support/real_items_test_base.h"
#include "world/map_loader.h"

class SavesTest : public RealItemsTest {
 protected:
  ScratchFolder home;

  void SetUp() override {
    RealItemsTest::SetUp();
    ASSERT_FALSE(home.path.empty());
    SetUserHome(home.path);
    SetGameDir(BRENMOOR_GAME_DIR);
  }


 public:
  // A new game in the camp, as the game loop starts one, from that seed.
  static void StartInCamp(unsigned seed) {
    SeedRnd(seed);
    ResetGame();
    flow.menuChoice = 1;
    flow.currentMap = 1;
    flow.currentSub = 0;
    CreateNewPlayer();
    LoadMap(2);
    RunAskedFade();
  }
};

// A clean game state with the game's real item table loaded: the base of
// the tests that hand out, count and stock real items.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "items/item_table.h"
#include "platform/clock.h"
#include "state/game_state.h"

class RealItemsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllState();
    StartClock(true);
    world.itemDefs.Clear();  // the table survives ResetAllState, as it does a new game
    ASSERT_TRUE(LoadItemTableFile(std::string(BRENMOOR_GAME_DIR) + "/itens.dat"));
  }
  void TearDown() override {
    world.itemDefs.Clear();
    ResetAllState();
  }
};

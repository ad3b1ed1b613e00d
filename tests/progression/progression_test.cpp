#include <gtest/gtest.h>

#include "platform/clock.h"
#include "state/game_state.h"
#include "units/progression.h"

TEST(Progression, OneLevelPerGainAtTheThresholds) {
  ResetAllState();
  StartClock(true);
  progress.player = std::make_shared<Tunit>();
  Tunit& hero = *progress.player;
  const struct {
    int xp, earned, next, state;
  } steps[] = {
      {299, 1, 300, levelUpNone},
      {300, 2, 1000, levelUpAvailable},
      {1000, 3, 2050, levelUpAvailable},
      {9000, 4, 3450, levelUpAvailable},  // a big gain still earns one level
      {9000, 5, 5200, levelUpAvailable},  // the next gain earns the next
  };
  for (const auto& s : steps) {
    hero.xp = s.xp;
    EarnLevelIfDue();
    EXPECT_EQ(progress.earnedLevel, s.earned) << s.xp;
    EXPECT_EQ(progress.nextLevelXp, s.next) << s.xp;
    EXPECT_EQ(hero.levelUpState, s.state) << s.xp;
  }
  ResetAllState();
}

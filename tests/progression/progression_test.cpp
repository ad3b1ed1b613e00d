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

TEST(Progression, TheWaitingLevelsIconRunsItsFramesAndRests) {
  ResetAllState();
  progress.levelUpNotice = 1;
  progress.levelUpNoticeTime = 0;
  const struct {
    int now, frame, next;
  } steps[] = {
      {0, 1, 0},      // not yet past its time
      {1, 2, 101},    {102, 3, 202}, {203, 4, 303}, {304, 5, 404}, {405, 6, 505}, {506, 7, 606}, {607, 8, 707},
      {708, 0, 1308},  // reaching 9 rests on frame 0
      {1000, 0, 1308}, {1309, 1, 1409},
  };
  for (const auto& s : steps) {
    StepLevelUpNotice(s.now);
    EXPECT_EQ(progress.levelUpNotice, s.frame) << s.now;
    EXPECT_EQ(progress.levelUpNoticeTime, s.next) << s.now;
  }
  progress.levelUpNotice = 12;  // a frame past the run (an old save) starts again at 1
  StepLevelUpNotice(2000);
  EXPECT_EQ(progress.levelUpNotice, 1);
  ResetAllState();
}

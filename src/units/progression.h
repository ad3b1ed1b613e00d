// Experience and levels: the thresholds, the level earned, and the status
// bar at the bottom of the play screen.
#pragma once

struct HeartBeat {
  int heartBeatTime = 0;
  int heartBeatStep = 0;
};

extern HeartBeat heart;

// After an experience gain: earns at most one level when the threshold is
// reached (300, 1000, 2050, 3450, 5200, ...).
void EarnLevelIfDue();
void DrawStatusBar();
// The waiting level's icon: one frame every 100 ms from 1 to 8, then a rest
// of 600 ms on frame 0 before the next run.
void StepLevelUpNotice(int now);

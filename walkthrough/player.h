// The walkthrough's player: each frame it looks at the screen and moves the
// hand, following the route step by step, like a person who has the
// walkthrough open beside the game.
#pragma once

#include <string>
#include <vector>

#include "pace.h"
#include "route.h"

struct WalkOptions {
  std::string reportDir;  // one line and one picture per room entered; empty: none
  int stopAtMap = 0;      // stop with success on first entering this map (0: play to the end)
  unsigned seed = 1;      // named in the report's chart
  Pace pace = Pace::Full;
};

void StartWalk(std::vector<RouteStep> route, const WalkOptions& options);
// Called after every presented frame.
void WalkFrame();

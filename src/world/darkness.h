// Dark tiles are covered black; a few rooms cover taller cells so their
// dark walls hide the tops of what stands behind them.
#pragma once

#include "state/game_state.h"

void DrawDarknessCells(const int (&visible)[gridAllocColumns][gridRows], int map);

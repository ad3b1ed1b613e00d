// The page of the five save slots from which a saved game is loaded.
#pragma once

// 1 when a game was loaded, 0 when the player cancelled.
int LoadScreen();

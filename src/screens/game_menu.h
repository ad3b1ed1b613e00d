// The in-game menu over the frozen play screen: resume, new game, load game
// and back to the title.
#pragma once

// One frame of the menu; called by the play screen while it is open.
void GameMenu();

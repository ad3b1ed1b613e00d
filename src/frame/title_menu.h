// The title menu: the outermost of the game's loops.
#pragma once

// The title loop: returns once New Game (menuChoice 1) or Load Game (2) was
// chosen, or the tutorial was asked for (menuChoice stays 0); leaving the
// game ends the program from inside.
void TitleMenu();
// Ends the program as Exit Game does: stops the sound, writes the options
// file and the window's place, and ends.
[[noreturn]] void QuitGame();
// The game's logo at rest, where the title and the story show it (see
// logoTopCentreX and the others).
void DrawGameLogos();

// The studio logo, the title animation, the title menu and the button
// tables that the title, the in-game menu and the save pages share.
#pragma once

// Builds the menu tables, then shows the studio logo and the title animation.
void BuildMenus();
// Fills the button tables in the current language.
void BuildMenuTables();
// Rewrites the labels after the language changed.
void RelabelMenus();
// The title loop: returns once New Game (menuChoice 1) or Load Game (2) was
// chosen; leaving the game ends the program from inside.
void TitleMenu();
// Ends the program as Exit Game does: stops the sound, writes the options
// file and the window's place, and ends.
[[noreturn]] void QuitGame();
// The game's logo where the title and the story show it at rest: the top
// part centred on x 416, its top at y 3; the bottom part centred on x 626,
// its top at y 116 (of the play area). The title animation ends there.
constexpr float logoTopCentreX = 416, logoTopY = 3, logoBottomCentreX = 626, logoBottomY = 116;
void DrawGameLogos();

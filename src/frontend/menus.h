// The studio logo, the title animation and the button tables that the
// title, the in-game menu and the save pages share.
#pragma once

#include <string>

// Builds the menu tables, then shows the studio logo and the title animation.
void BuildMenus();
// Fills the button tables in the current language.
void BuildMenuTables();
// Rewrites the labels after the language changed.
void RelabelMenus();
// Whether a save slot's caption marks a slot without a game, in either
// language, and the caption in the current one.
bool IsEmptySlotCaption(const std::string& caption);
std::string EmptySlotCaption();
// A slot whose file is there but cannot be loaded; saving over it asks
// first, as over any game.
bool IsDamagedSlotCaption(const std::string& caption);
std::string DamagedSlotCaption();
// The game's logo where the title and the story show it at rest: the top
// part centred on x 416, its top at y 3; the bottom part centred on x 626,
// its top at y 116 (of the play area). The title animation ends there.
constexpr float logoTopCentreX = 416, logoTopY = 3, logoBottomCentreX = 626, logoBottomY = 116;

// The captions of the five save-slot buttons: "P.LVL. 3 / XP. 1250" for a
// slot that holds a game, the language's word for "Empty" for a slot without
// a file, and "Damaged save" for a file that holds no whole game (those two
// words are the menu tables', frontend/menus.h).
#pragma once

#include <string>

// The caption a slot file's bytes give: the level and experience of the
// line after the PLAYER section name, empty when the bytes hold no game
// that can be loaded.
std::string SlotCaptionOf(const std::string& fileBytes);

// Reads every slot file again, and clears away the temporaries of saves
// that were killed halfway.
void RefreshSlotCaptions();

// The captions of the five save-slot buttons: "P.LVL. 3 / XP. 1250" for a
// slot that holds a game, the language's word for "Empty" for a slot without
// a file, and "Damaged save" for a file that holds no whole game.
#pragma once

#include <string>

// The caption a slot file's bytes give: the level and experience of the
// line after the PLAYER section name, empty when the bytes hold no game
// that can be loaded.
std::string SlotCaptionOf(const std::string& fileBytes);

// Whether a caption marks a slot without a game, in either language.
bool IsEmptySlotCaption(const std::string& caption);
std::string EmptySlotCaption();
// A slot whose file is there but cannot be loaded; saving over it asks
// first, as over any game.
bool IsDamagedSlotCaption(const std::string& caption);
std::string DamagedSlotCaption();

// Reads every slot file again, and clears away the temporaries of saves
// that were killed halfway.
void RefreshSlotCaptions();

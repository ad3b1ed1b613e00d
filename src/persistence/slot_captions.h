// The captions of the five save-slot buttons: "P.LVL. 3 / XP. 1250" for a
// slot that holds a game, the language's word for "Empty" otherwise.
#pragma once

#include <string>

// The caption a slot file's bytes give: the level and experience of the
// line after the PLAYER section name, empty when the file holds no hero.
std::string SlotCaptionOf(const std::string& fileBytes);

// Whether a caption marks a slot without a game, in either language.
bool IsEmptySlotCaption(const std::string& caption);
std::string EmptySlotCaption();

// Reads every slot file again; a slot without a readable game reads "Empty".
void RefreshSlotCaptions();

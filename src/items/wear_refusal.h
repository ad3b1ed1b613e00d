// Why the hero cannot wear or use an item yet, said where he tries: the
// bag's tooltip turns red, and a refused drop on the item's own slot gives
// the reason.
#pragma once

#include <string>

#include "items/inventory.h"

struct tItem;

// Gear worn at a level the hero has not reached, or a book he cannot read yet.
bool TooLowToUse(const tItem& item, int heroLevel);

// After a drop on `target` was refused: a few words on why, when the target
// is the item's own slot (elsewhere the red slot says enough).
void SayWhyRefused(const tItem& item, int target, Placement refusal);

// The reason while it shows (empty once it has gone), and its drawing,
// centred at (centreX, y) on the screen.
std::string RefusalNoteText();
void DrawRefusalNote(int centreX, int y);

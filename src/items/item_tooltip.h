// The box that names the item in a slot under the pointer, with what it adds
// to attack and defence, the level it asks for and, for the things that are
// used rather than worn, what they do.
#pragma once

#include <string>

#include "frontend/tooltip.h"

struct tItem;

// Each line ends with a space; a detail line is empty when the item has no
// such value. `use` says what drinking, reading or carrying the item does.
struct ItemTooltipText {
  std::string name, level, attack, defence, use;
  int DetailLines() const;
};

ItemTooltipText ItemTooltipLines(const tItem& item);
// The line that says what the item does, in the current language; empty for
// an item whose other lines say it all.
std::string ItemUseLine(const tItem& item);

// How far the box is lifted above the pointer, and the pointer x left of
// which it opens to the right (otherwise to the left).
struct TooltipPlace {
  int lift = 0;
  int halfWidth = 512;
};

// In a window the quick bar sits at the screen's bottom edge: the box of a
// quick slot rises with its number of lines so that it stays on the screen.
TooltipPlace ItemTooltipPlace(int slot, int fullScreen, int detailLines);
// The lift raised further, when needed, so that a box of that height drawn
// lift pixels above the pointer ends above the screen's bottom edge.
int LiftOnScreen(int lift, int pointerY, int boxHeight, int screenHeight);
// Whether the box opens to the right of the pointer: the wanted side, unless
// a box that wide would cross that side's edge of the screen there.
bool OpensRightOnScreen(bool wanted, int pointerX, int widest, int screenWidth);

// A box of item lines beside the pointer, lifted by lift pixels, opening to
// the right of the pointer or to its left (the other side where the wanted
// one has no room), in the given colours.
void DrawItemTooltipBox(const ItemTooltipText& text, bool opensRight, int lift, const LabelColours& colours);

// The box beside the pointer for the item in that slot.
void DrawItemTooltip(const tItem& item, int slot);

// Where each of the player's 31 inventory slots is drawn.
#pragma once

struct SlotCentre {
  int x = 0, y = 0;  // pixels
};

// Fills ui.slotLayout with "x|y" centres relative to the play area.
void InitSlotLayout();
// The centre of a slot as the layout holds it, relative to the play area:
// the one place that reads the layout's text.
SlotCentre SlotPlace(int slot);

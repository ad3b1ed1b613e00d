// Where each of the player's 31 inventory slots is drawn.
#pragma once

// Fills ui.slotLayout with "x|y" centres relative to the play area.
void InitSlotLayout();

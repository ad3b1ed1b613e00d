// The light the world is drawn in: the room's own, dimmed under a panel,
// bright while the hero chooses his level-up, dark when he is dead or the
// mini-map is open.
#pragma once

// Sets the drawing colour of the world's images for the current map and the
// open panels; called before any world image is drawn.
void WorldTint();

// The colour WorldTint sets, for the current state.
void WorldTintColour(int& r, int& g, int& b);

// The inventory over the play screen: the quick bar at all times and, while
// the panel is open, the bag, the worn slots and the character panel. The
// mouse drags entries between the shown slots or onto the floor, the right
// button uses a potion, an elixir or a book, and the pointer names items.
#pragma once

// Once per play-screen frame, after the room and the other panels.
void InventoryLayer();

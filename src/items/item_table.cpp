#include "items/item_table.h"

// The game's items arrive with their table; until then itemDefs stays empty
// and a new hero starts with nothing.
void LoadItemTable() {}

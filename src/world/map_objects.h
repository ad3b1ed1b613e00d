// What the third layer of a map places on its first visit: the save point,
// the merchant, the monsters, containers and furniture, portals and
// breakable blocks.
#pragma once


// Creates what the colour (r, g, b) on tile (tileX, tileY) stands for, if
// anything. Floor markers and decorations are the loader's own.
void CreateMapObject(int tileX, int tileY, int r, int g, int b);

// The picture of a restored unit: a monster's by its kind, any other unit's
// by its type (a vase takes one of the four vase pictures). -1 for none.
int RestoredUnitImage(int type, int kind);

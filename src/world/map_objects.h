// What the third layer of a map places on its first visit: the save point,
// the merchant, the monsters, containers and furniture, portals and
// breakable blocks.
#pragma once

#include <optional>

#include "world/quest_carriers.h"

// Creates what the colour (r, g, b) on tile (tileX, tileY) stands for, if
// anything. Floor markers and decorations are the loader's own.
void CreateMapObject(int tileX, int tileY, int r, int g, int b);

// The picture of a restored unit: a monster's by its kind, any other unit's
// by its type (a vase takes one of the four vase pictures). -1 for none.
int RestoredUnitImage(int type, int kind);

// Who may take a quest item, by the grey of a monster or the green of an
// object on the map's third layer; nothing for the others.
std::optional<Carrier> MonsterCarrier(int grey);
std::optional<Carrier> ObjectCarrier(int green);

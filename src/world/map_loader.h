// Building the location (currentMap, currentSub) from its map files: the
// walls, the darkness, the doors and exits, the decorations and, on the
// first visit in a game, the monsters and objects.
#pragma once

#include <string>

struct PixelMap;

// layers: the highest layer to read; the game always passes 2. A new floor
// asks for the fade between the floors (see screen_requests.h).
void LoadMap(int layers);

// "maps\map_N.dat", or "maps\map_N_S.dat" for a sub-location.
std::string LayerFileName(int map, int sub);
// Builds the location from a layer picture already read (the tests build
// small pictures of their own).
void LoadMapFromPixels(const PixelMap& layers, int highestLayer);

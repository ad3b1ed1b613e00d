// Building the location (currentMap, currentSub) from its map files.
#pragma once

void LoadMap(int layers);

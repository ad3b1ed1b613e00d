#include "world/mini_map.h"

// The floor layouts arrive with the castle's rooms.
void LoadMiniMaps(bool) {}
void MarkMiniMapVisited(int, int) {}

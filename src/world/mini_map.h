// The mini-map of each floor.
#pragma once

// firstLoad: read the layouts at start-up; otherwise forget the visits of
// the last game.
void LoadMiniMaps(bool firstLoad);
// Marks the cells of that floor showing that map as visited.
void MarkMiniMapVisited(int floor, int map);

// The mini-map of each floor: which rooms lie where, and which the hero
// has already seen in this game.
#pragma once

struct Image;

struct TminiMapCell {
  int floor = 0;
  int map = 0;
  float x = 0, y = 0;  // grid column 0..33 and row 0..23
  int visited = 0;
  // The room's picture, made small once at the overlay's size (144 x 96):
  // the overlay draws it unscaled. Made when the room is first entered;
  // the overlay asks MiniMapPicture for cells a loaded game marked visited.
  const Image* image = nullptr;
};

// Overlay geometry: 24 pixels per grid step, pictures about 144 x 96.
constexpr int miniMapStep = 24;
constexpr int miniMapPictureWidth = 144, miniMapPictureHeight = 96;

// Reads the floor layouts maps\mini_map_F.dat (F = 0..15) once.
void BuildMiniMap();
// A new game: no room seen yet.
void ResetMiniMapVisits();
// Start-up builds the cells; a new or loaded game forgets the visits.
void LoadMiniMaps(bool firstLoad);
// Marks the cells of that floor showing that map as visited.
void MarkMiniMapVisited(int floor, int map);
// The room's cells take their small picture from its full one (the loader
// calls this once the room's picture is loaded).
void GiveMiniMapPicture(int map, const Image* fullPicture);
// The small picture of a room, from its full picture when one is at hand.
const Image* MiniMapPicture(int map, const Image* fullPicture = nullptr);
// Whether a layout pixel shows a room, and which.
bool LayoutPixelShowsMap(int r, int g, int b);

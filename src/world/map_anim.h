// The animated decorations of the current screen: torches, braziers,
// campfires and candles from the decoration sheet.
#pragma once

struct TmapAnim {
  int x = 0, y = 0;  // pixel centre
  int interval = 0;  // milliseconds between frames
  int nextTime = 0;
  int code = 0;  // -200 .. -208
  int frame = 0;
  int baseFrame = 0;
};

// A decoration of colour code B on a tile (created on every load).
void AddDecoration(int tileX, int tileY, int colourCode);
// The extra fire on the floor marker's tile of Vashek's room.
void AddVashekFire(int tileX, int tileY);
// Whether a campfire-like decoration (codes -200, -202, -204) burns here.
bool FireOnScreen();

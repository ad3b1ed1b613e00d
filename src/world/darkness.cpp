/*
 * Paints each tile marked 0 black, calling WorldTint after each one to leave black behind.
 */
#include "world/darkness.h"

#include "platform/draw.h"
#include "world/map_rules.h"
#include "world/world_tint.h"

void DrawDarknessCells(const int (&visible)[gridAllocColumns][gridRows], int map) {
  for (int x = 0; x < gridColumns; x++)
    for (int y = 0; y < gridRows; y++) {
      if (visible[x][y] != 0) continue;
      const bool tall = DarknessDrawnTall(map, y);
      SetColor(0, 0, 0);
      // A tall cell starts 6 pixels higher and is 54 pixels high.
      DrawRect(static_cast<float>(display.originX + tileSize * x),
               static_cast<float>(display.originY + tileSize * y - (tall ? 6 : 0)), tileSize, tall ? 54 : tileSize);
      WorldTint();
    }
}

/*
 * Picks one grey level for the world's images and sets it as the drawing colour.
 */
#include "world/world_tint.h"

#include "platform/draw.h"
#include "state/game_state.h"
#include "world/map_rules.h"

void WorldTintColour(int& r, int& g, int& b) {
  int level;
  if (panels.overlayOpen == 1) {
    level = 100;
  } else {
    level = RoomLightLevel(flow.currentMap);
  }
  const Tunit* hero = progress.player.get();
  // Later tests override earlier ones: a dead hero or an open mini-map gives 50 even during a
  // level-up.
  if (hero && hero->levelUpState == levelUpChoosing) level = 255;
  if (hero && hero->state == unitDead) level = 50;
  if (panels.miniMapOpen == 1) level = 50;
  r = g = b = level;
}

void WorldTint() {
  int r, g, b;
  WorldTintColour(r, g, b);
  SetColor(r, g, b);
}

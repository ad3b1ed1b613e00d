/*
 * Places animated decorations in the room and blocks the tiles they stand on. AddDecoration turns
 * a colour code into an animation code, a first frame and a pace, and Append stores the result and
 * blocks its tile. FireOnScreen later looks through the same list for the codes that burn.
 */
#include <memory>

#include "assets/asset_bank.h"
#include "platform/clock.h"
#include "platform/image.h"
#include "state/game_state.h"
#include "state/random.h"
#include "world/map_anim.h"
#include "world/map_rules.h"

namespace {
// Tiles outside the grid are skipped, so a campfire at the room's edge can block its whole
// surroundings without a check of its own.
void Block(int x, int y) {
  if (x >= 0 && x < gridColumns && y >= 0 && y < gridRows) grids.blockGrid[x][y] = 1;
}

void Append(int tileX, int tileY, int code, int baseFrame, int interval) {
  auto anim = std::make_shared<TmapAnim>();
  const Image* sheet = images[imgAnimacoes];
  anim->x = tileX * tileSize + ImageWidth(sheet) / 2;
  anim->y = tileY * tileSize + ImageHeight(sheet) / 2;
  anim->code = code;
  anim->baseFrame = anim->frame = baseFrame;
  anim->interval = interval;
  anim->nextTime = Millisecs() + interval;
  world.mapAnimList.Add(anim);
  Block(tileX, tileY);
}
}  // namespace

void AddDecoration(int tileX, int tileY, int colourCode) {
  // Code 202 becomes animation -202 starting at frame 2. Codes above 207 all become -208 and start
  // at 8, 11 or 14 by chance.
  int code = -colourCode, baseFrame = colourCode - 200;
  if (colourCode > 207) {
    code = -208;
    const int frames[3] = {8, 11, 14};
    baseFrame = frames[Rand(0, 2)];
  }
  // Only -206 keeps this fixed pace; the others draw one at random, so neighbouring fires do not
  // flicker in step.
  int interval = 1200;
  if (code == -208) interval = Rand(500, 4000);
  if (code != -206 && code != -208) interval = Rand(300, 600);
  Append(tileX, tileY, code, baseFrame, interval);
  // The great campfire keeps everyone at a distance, except in the two
  // rooms built around one.
  if (baseFrame == 0 && !CampfireLeavesItsNeighboursFree(flow.currentMap))
    for (int dx = -1; dx <= 1; dx++)
      for (int dy = -1; dy <= 1; dy++) Block(tileX + dx, tileY + dy);
}

// The same animation as colour code 202, added directly; only its own tile is blocked.
void AddVashekFire(int tileX, int tileY) { Append(tileX, tileY, -202, 2, Rand(300, 600)); }

bool FireOnScreen() {
  bool burning = false;
  world.mapAnimList.Walk([&](const std::shared_ptr<TmapAnim>& anim) {
    if (anim->code == -200 || anim->code == -202 || anim->code == -204) burning = true;
  });
  return burning;
}

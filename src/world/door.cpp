/*
 * Builds a door record from its arguments and adds it to the current screen's list, with its blink
 * clock starting now.
 */
#include "world/door.h"

#include "platform/clock.h"
#include "state/game_state.h"

void AddDoor(int targetMap, int opensByClick, int tileX, int tileY, int spare, int frame, int targetSub) {
  auto door = std::make_shared<Tdoor>();
  door->targetMap = targetMap;
  door->opensByClick = opensByClick;
  door->tileX = tileX;
  door->tileY = tileY;
  door->spare = spare;
  door->frame = frame;
  door->targetSub = targetSub;
  door->blinkTime = Millisecs();
  door->blinkCount = 0;
  world.doorList.Add(door);
}

#include "units/create_unit.h"

#include <cmath>

#include "platform/clock.h"
#include "platform/image.h"
#include "state/game_state.h"
#include "state/random.h"

// The player's starting numbers. The monster table and the map objects'
// rules join them with the world's units.
static void SetPlayerStatistics(Tunit& unit) {
  unit.gold = 0;
  unit.defence = 5 + Rand(4, 6);
  unit.maxEnergy = Rand(48, 54);
  unit.attack = 5;
  unit.level = 1;
  unit.xp = 0;
  unit.barScale = 100.0f / static_cast<float>(unit.maxEnergy);
}

std::shared_ptr<Tunit> CreateUnit(int objectId, int moveMode, const Image* image, int x, int y, int speed, int type,
                                  int frame, int kind) {
  auto unit = std::make_shared<Tunit>();
  world.unitList.Add(unit);
  const int now = Millisecs();
  unit->objectId = objectId;
  unit->mapNumber = flow.currentMap;
  unit->mapSub = flow.currentSub;
  unit->pathWaypoints.assign(4, 0);
  unit->x = static_cast<float>(x);
  unit->y = static_cast<float>(y);
  unit->waypointX = x;
  unit->waypointY = y;
  unit->moveMode = moveMode;
  unit->image = image;
  unit->animFrame = unit->baseFrame = frame;
  unit->speed = static_cast<float>(speed);
  unit->hovered = 0;
  unit->tileCentreX = std::floor(unit->x / tileSize) * tileSize + static_cast<float>(ImageWidth(image) / 2);
  unit->tileCentreY = std::floor(unit->y / tileSize) * tileSize + static_cast<float>(ImageHeight(image) / 2);
  unit->state = unitNormal;
  unit->frameTime = static_cast<float>(now);
  unit->facing = 1;
  unit->nextAttackTime = (type == unitMelee || type == unitRanged) ? now + Rand(1500, 2000) : now;
  unit->type = type;
  unit->hurt = -1;
  if (type == unitPlayer) SetPlayerStatistics(*unit);
  unit->kind = kind;
  unit->alpha = 1.0f;
  unit->energy = unit->maxEnergy;
  return unit;
}

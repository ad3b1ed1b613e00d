#include "units/create_unit.h"

#include <cmath>

#include "platform/clock.h"
#include "platform/image.h"
#include "state/game_state.h"
#include "state/random.h"
#include "units/monster_table.h"
#include "world/map_rules.h"
#include "world/occupancy.h"


static void SetPlayerStatistics(Tunit& unit) {
  unit.gold = 0;
  unit.defence = 5 + Rand(4, 6);
  unit.maxEnergy = Rand(48, 54);  // drawn after the defence
  unit.attack = 5;
  unit.level = 1;
  unit.xp = 0;
  unit.barScale = 100.0f / static_cast<float>(unit.maxEnergy);
}

static void PlaceAt(Tunit& unit, int x, int y) {
  unit.x = static_cast<float>(x);
  unit.y = static_cast<float>(y);
  unit.waypointX = x;
  unit.waypointY = y;
}

// The centre of the tile the unit stands on, for an image drawn from the
// tile's corner (integer halves of the image's size).
static void SetTileCentre(Tunit& unit) {
  unit.tileCentreX = std::floor(unit.x / tileSize) * tileSize + static_cast<float>(ImageWidth(unit.image) / 2);
  unit.tileCentreY = std::floor(unit.y / tileSize) * tileSize + static_cast<float>(ImageHeight(unit.image) / 2);
}

// A new monster holds its first blow for 1.5 to 2 seconds.
static int FirstAttackTime(int type, int now) {
  return (type == unitMelee || type == unitRanged) ? now + Rand(1500, 2000) : now;
}

// Vashek's chest holds his reward: it is never locked.
static int DrawChestLock(int type) {
  if (type != unitChest || flow.currentMap == vashekMap) return 0;
  return Rand(1, 100) < 11 ? 1 : 0;
}

// What a room's script reveals starts hidden.
static float StartAlpha(int type) { return HiddenUntilRevealed(type, flow.currentMap) ? 0.0f : 1.0f; }

std::shared_ptr<Tunit> CreateUnit(int objectId, int moveMode, const Image* image, int x, int y, int speed, int type,
                                  int frame, int kind) {
  auto unit = std::make_shared<Tunit>();
  world.unitList.Add(unit);
  const int now = Millisecs();
  unit->objectId = objectId;
  unit->mapNumber = flow.currentMap;
  unit->mapSub = flow.currentSub;
  unit->pathWaypoints.assign(4, 0);
  PlaceAt(*unit, x, y);
  unit->moveMode = moveMode;
  unit->image = image;
  unit->animFrame = unit->baseFrame = frame;
  unit->speed = static_cast<float>(speed);
  unit->hovered = 0;
  SetTileCentre(*unit);
  unit->state = unitNormal;
  unit->frameTime = static_cast<float>(now);
  unit->facing = 1;
  unit->nextAttackTime = FirstAttackTime(type, now);
  unit->type = type;
  unit->hurt = -1;
  // levelUpState and the elixir fields start at 0 with the record.
  if (type == unitPlayer) SetPlayerStatistics(*unit);
  unit->kind = kind;
  ApplyMonsterStatistics(*unit, kind, flow.currentMap);
  unit->locked = DrawChestLock(type);
  unit->alpha = StartAlpha(type);
  unit->energy = unit->maxEnergy;
  // used, poisoned, destMap and destSub start at 0 with the record.
  PlaceInOccupancy(unit, false);
  return unit;
}

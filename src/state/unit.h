// The one record of everything on a map that moves, fights or can be
// clicked: the player, the monsters, the merchant and the map objects.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "state/inventory_entry.h"
#include "state/unit_kinds.h"

struct Image;
struct tItem;

// Values of Tunit::state.
enum UnitState { unitNormal = 1, unitDead = 4, unitProvoked = 5 };

// Values of Tunit::levelUpState.
enum LevelUpState { levelUpNone = 0, levelUpAvailable = 1, levelUpChoosing = 2 };

constexpr int inventorySize = 80;

// The defaults are not a playable unit: 0 is no value of UnitState or UnitType, so whoever creates
// a unit must set at least its state and type.
struct Tunit {
  int objectId = 0;
  float x = 0, y = 0;
  float speed = 0;
  const Image* image = nullptr;
  int goalX = 0, goalY = 0;
  // Weak, so chasing does not keep a removed unit alive and two units chasing each other form no
  // ownership cycle. Lock it and test the result before each use.
  std::weak_ptr<Tunit> chaseTarget;
  int moveMode = 0;
  int pathStatus = 0;
  int pathLength = 0;
  int pathIndex = 0;
  std::vector<unsigned char> pathWaypoints;
  int waypointX = 0, waypointY = 0;
  float tileCentreX = 0, tileCentreY = 0;
  std::weak_ptr<Tunit> blocker;
  int animFrame = 0;
  float frameTime = 0;
  int state = 0;
  int facing = 0;
  int hurt = 0;
  int hurtTime = 0;
  int nextAttackTime = 0;
  int type = 0;
  int engaged = 0;
  int attack = 0;
  int energy = 0;
  int maxEnergy = 0;
  int defence = 0;
  int level = 0;
  int xp = 0;
  int kind = 0;
  float barScale = 0;
  int gold = 0;
  int shakeX = 0, shakeY = 0;
  float hurtFlash = 0;
  // An empty slot is a null pointer, so test a slot before reading its item or quantity.
  std::array<std::shared_ptr<tInventario>, inventorySize> inventory;
  std::shared_ptr<const tItem> carriedItem;
  int levelUpState = 0;
  // Works together with mapSub: OfCurrentLocation accepts a unit only when both match the location
  // on screen.
  int mapNumber = 0;
  int hovered = 0;
  int locked = 0;
  int used = 0;
  int mapSub = 0;
  int treasureLevel = 0;
  int dropChance = 0;
  int poisoned = 0;
  int poisonTime = 0;
  float alpha = 0;
  int attackBuffLeft = 0;
  int attackBuff = 0;
  int defenceBuffLeft = 0;
  int defenceBuff = 0;
  int destMap = 0, destSub = 0;
  int attackBuffTick = 0;
  int defenceBuffTick = 0;
  int baseFrame = 0;
};

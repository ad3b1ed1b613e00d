// The monster table: every monster kind with its picture, its class and
// speed as spawners pass them, and the statistics it is created with. Several
// kinds grow tougher on the higher maps of the castle: their numbers come in
// bands of map numbers.
#pragma once

#include <vector>

#include "assets/image_table.h"

struct Tunit;

// From map fromMap on (up to the next band), a pair of numbers:
// treasureLevel / dropChance, defence / attack, or xp / unused.
struct MapBand {
  int fromMap;
  int first, second;
};

struct MonsterKind {
  int kind;            // -1 .. -36
  ImageId image;       // the strip spawners create it with
  int type;            // unitMelee or unitRanged, as spawners pass it
  int speed;           // pixels per frame, as spawners usually pass it
  int energyLow, energyHigh;  // maxEnergy is drawn from this range
  std::vector<MapBand> xp;
  std::vector<MapBand> loot;    // treasureLevel / dropChance
  std::vector<MapBand> combat;  // defence / attack
};

// The kind's row, or null for a kind the game does not have (-4, -5, ...).
const MonsterKind* FindMonsterKind(int kind);

// The band that holds map, from a list sorted by fromMap.
const MapBand& BandForMap(const std::vector<MapBand>& bands, int map);

// Sets xp, maxEnergy (drawn), barScale, treasureLevel, dropChance, defence
// and attack of a monster of that kind created on map. Returns false and
// leaves the unit as it was when the kind is not in the table.
bool ApplyMonsterStatistics(Tunit& unit, int kind, int map);

/*
 * Keeps the fixed numbers of each monster kind and writes those that fit the current map into a
 * new unit. ApplyMonsterStatistics finds the row with FindMonsterKind, then asks BandForMap for
 * the experience, loot and combat pairs. The table is built on first use and not changed
 * afterwards, so rows and bands can be handed out by pointer and reference. Each band list must
 * hold at least one band and be sorted by rising fromMap.
 */
#include "units/monster_table.h"

#include <algorithm>

#include "state/random.h"
#include "state/unit.h"

namespace {

// What the two numbers mean depends on the helper they are passed to: treasureLevel and dropChance
// for Loot, defence and attack for Combat.
struct Pair {
  int first, second;
};

// Most kinds share the castle's common bands: treasure and drops change at
// maps 30 and 72, defence and attack at maps 30, 51 and 72.
std::vector<MapBand> Loot(Pair upTo29, Pair from30, Pair from72) {
  // The goblin's row, for example, gives 30 and 55 on map 29, 55 and 45 on map 30, and 95 and 35
  // from map 72 on.
  return {{0, upTo29.first, upTo29.second}, {30, from30.first, from30.second}, {72, from72.first, from72.second}};
}

std::vector<MapBand> Combat(Pair upTo29, Pair from30, Pair from51, Pair from72) {
  // One step more than Loot has: the goblin's defence and attack are 7 and 6 on map 50 but 8 and 7
  // on map 51.
  return {{0, upTo29.first, upTo29.second},
          {30, from30.first, from30.second},
          {51, from51.first, from51.second},
          {72, from72.first, from72.second}};
}

// A single band from map 0 makes the experience the same everywhere; the second number is not
// read.
std::vector<MapBand> Xp(int xp) { return {{0, xp, 0}}; }

std::vector<MonsterKind> BuildTable() {
  // The scorpion and the knight-class monsters step up only at map 93,
  // the second mummy and the cyclops at map 72.
  const std::vector<MapBand> eliteLoot = {{0, 85, 30}, {93, 90, 25}};
  // The elemental and the dark knight share these two lists, so a change here alters both. The
  // scorpion has its own numbers in its row.
  const std::vector<MapBand> eliteCombat = {{0, 17, 14}, {93, 20, 16}};
  // The second bat kind is far stronger in Vashek's own rooms (129 on).
  std::vector<MapBand> lateBatCombat = Combat({7, 5}, {8, 6}, {9, 7}, {11, 10});
  // Added at the end because 129 lies above the other starts and the list must stay sorted. Map
  // 128 still gives 11 and 10, map 129 gives 15 and 14.
  lateBatCombat.push_back({129, 15, 14});

  // The fields are filled by position: kind, image, type, speed, lowest and highest energy, then
  // the xp, loot and combat bands. Two plain numbers swapped by mistake would still compile.
  return {
      {kindGoblin, imgGoblin, 4, 1, 4, 6, Xp(10), Loot({30, 55}, {55, 45}, {95, 35}),
       Combat({6, 5}, {7, 6}, {8, 7}, {9, 8})},
      {kindVampire, imgVampiro, 4, 1, 8, 12, Xp(40), Loot({30, 50}, {60, 40}, {100, 30}),
       Combat({8, 6}, {9, 7}, {12, 10}, {14, 12})},
      {kindOrc, imgOrc, 4, 1, 6, 10, Xp(30), Loot({25, 40}, {45, 35}, {65, 30}),
       Combat({7, 6}, {8, 7}, {9, 8}, {10, 9})},
      {kindBat, imgMorcego, 4, 1, 7, 9, Xp(15), Loot({45, 50}, {70, 45}, {95, 30}),
       Combat({5, 4}, {6, 5}, {7, 6}, {9, 8})},
      {kindZombie, imgZumbi1, 4, 1, 7, 9, Xp(15), Loot({10, 20}, {20, 25}, {50, 30}),
       Combat({4, 4}, {5, 5}, {7, 7}, {9, 9})},
      {kindZombie2, imgZumbi2, 4, 1, 6, 8, Xp(10), Loot({10, 30}, {15, 30}, {35, 25}),
       Combat({4, 3}, {5, 4}, {7, 6}, {9, 8})},
      {kindMummy, imgMumia, 4, 1, 5, 7, Xp(15), Loot({30, 60}, {35, 55}, {40, 50}),
       Combat({5, 3}, {7, 4}, {9, 5}, {10, 7})},
      {kindScorpion, imgEscorpiao, 4, 2, 12, 16, Xp(50), {{0, 65, 30}, {93, 85, 20}}, {{0, 13, 12}, {93, 15, 14}}},
      {kindElemental, imgElemental, 4, 2, 18, 20, Xp(75), eliteLoot, eliteCombat},
      {kindRat, imgRato, 4, 1, 4, 6, Xp(10), Loot({20, 55}, {20, 45}, {20, 35}),
       Combat({4, 3}, {5, 4}, {6, 4}, {7, 5})},
      {kindSpider, imgAranha, 4, 1, 12, 14, Xp(30), Loot({50, 60}, {75, 50}, {85, 30}),
       Combat({8, 7}, {9, 8}, {10, 9}, {12, 11})},
      {kindBeholder, imgBeholder, 5, 1, 10, 12, Xp(35), Loot({40, 45}, {65, 35}, {90, 25}),
       Combat({8, 8}, {9, 9}, {10, 10}, {12, 12})},
      {kindDarkKnight, imgDarkKnight, 4, 1, 18, 20, Xp(75), eliteLoot, eliteCombat},
      {kindGoblinArcher, imgGoblinArqueiro, 5, 3, 4, 6, Xp(10), Loot({30, 55}, {55, 45}, {95, 35}),
       Combat({4, 4}, {5, 5}, {6, 6}, {7, 7})},
      {kindDemon, imgDemonio, 5, 1, 8, 12, Xp(35), Loot({25, 40}, {45, 35}, {65, 30}),
       Combat({7, 6}, {8, 7}, {10, 9}, {12, 11})},
      {kindSwampMonster, imgMonstroPantano, 4, 1, 4, 8, Xp(15), Loot({35, 55}, {65, 50}, {80, 45}),
       Combat({6, 4}, {7, 5}, {8, 6}, {10, 8})},
      {kindSwampMonster2, imgMonstroPantano2, 4, 1, 6, 10, Xp(20), Loot({40, 55}, {70, 50}, {85, 45}),
       Combat({6, 5}, {7, 6}, {8, 7}, {10, 8})},
      {kindGreenBlob, imgBlobGreen, 5, 1, 5, 8, Xp(15), Loot({30, 60}, {35, 55}, {40, 50}),
       Combat({6, 4}, {7, 5}, {8, 6}, {9, 7})},
      // Vashek switches between melee and ranged himself, and starts still.
      {kindVashek, imgVashek, 4, 0, 70, 70, Xp(500), {{0, 0, 0}}, {{0, 32, 24}}},
      {kindSkeleton, imgEsqueleto, 4, 2, 7, 9, Xp(20), Loot({30, 60}, {50, 50}, {100, 30}),
       Combat({3, 5}, {4, 6}, {5, 7}, {7, 9})},
      {kindSkeletonWarrior, imgEsqueletoGuerreiro, 4, 2, 8, 10, Xp(25), Loot({30, 60}, {50, 50}, {100, 30}),
       Combat({4, 6}, {5, 7}, {6, 8}, {8, 10})},
      {kindWitch, imgBruxa, 4, 1, 5, 8, Xp(25), Loot({50, 25}, {75, 20}, {90, 20}),
       Combat({3, 4}, {4, 5}, {5, 6}, {7, 8})},
      {kindOrc2, imgOrc2, 4, 1, 8, 12, Xp(35), Loot({25, 40}, {45, 35}, {65, 30}),
       Combat({8, 7}, {9, 8}, {11, 10}, {13, 12})},
      {kindDemon2, imgDemonio2, 5, 1, 10, 13, Xp(45), Loot({25, 40}, {45, 35}, {65, 30}),
       Combat({8, 7}, {9, 8}, {11, 10}, {14, 13})},
      {kindBat2, imgMorcego2, 4, 1, 10, 12, {{0, 30, 0}, {129, 70, 0}},
       Loot({45, 50}, {70, 45}, {95, 30}), lateBatCombat},
      {kindGoblin2, imgGoblin2, 4, 2, 6, 8, Xp(20), Loot({30, 55}, {55, 45}, {95, 35}),
       Combat({8, 7}, {9, 8}, {10, 9}, {11, 10})},
      {kindSkeletonArcher, imgEsqueletoArqueiro, 5, 3, 6, 8, Xp(20), Loot({30, 55}, {55, 45}, {95, 35}),
       Combat({7, 5}, {8, 6}, {9, 7}, {10, 8})},
      {kindMummy2, imgMumia2, 4, 1, 7, 9, Xp(35), {{0, 45, 45}, {72, 50, 40}}, {{0, 9, 7}, {72, 10, 9}}},
      {kindCyclops, imgCiclope, 4, 1, 13, 16, Xp(65), {{0, 75, 35}, {72, 85, 30}}, {{0, 12, 11}, {72, 15, 14}}},
  };
}

const std::vector<MonsterKind>& Table() {
  // A local static is built once, at the first call, and lives until the program ends, which keeps
  // the pointers from FindMonsterKind valid.
  static const std::vector<MonsterKind> table = BuildTable();
  return table;
}

}  // namespace

const MonsterKind* FindMonsterKind(int kind) {
  const auto& table = Table();
  auto row = std::find_if(table.begin(), table.end(), [kind](const MonsterKind& k) { return k.kind == kind; });
  return row == table.end() ? nullptr : &*row;
}

// The result points into the caller's list, so that list must outlive it; a temporary list would
// leave it dangling.
const MapBand& BandForMap(const std::vector<MapBand>& bands, int map) {
  // Starting from the first band gives a map below every fromMap an answer too. An empty list has
  // no front and must not be passed.
  const MapBand* found = &bands.front();
  // The last band that fits wins, which is why the order matters: with starts at 0, 30, 51 and 72,
  // map 60 matches the first three and ends on 51.
  for (const MapBand& band : bands)
    if (band.fromMap <= map) found = &band;
  return *found;
}

// The kind is looked up before anything is written, so an unknown one leaves the unit untouched.
// Only maxEnergy is set here; the unit's current energy is left alone.
bool ApplyMonsterStatistics(Tunit& unit, int kind, int map) {
  const MonsterKind* row = FindMonsterKind(kind);
  if (!row) return false;
  unit.xp = BandForMap(row->xp, map).first;
  // A fixed energy (Vashek's) takes no draw from the generator.
  unit.maxEnergy = row->energyLow == row->energyHigh ? row->energyLow : Rand(row->energyLow, row->energyHigh);
  // Must follow the draw above. Full energy times this scale is always 28: a maxEnergy of 7 gives
  // 4 per point, 14 gives 2. The table's lowest energy is 4, so there is no division by zero.
  unit.barScale = 28.0f / static_cast<float>(unit.maxEnergy);
  const MapBand& loot = BandForMap(row->loot, map);
  unit.treasureLevel = loot.first;
  unit.dropChance = loot.second;
  const MapBand& combat = BandForMap(row->combat, map);
  unit.defence = combat.first;
  unit.attack = combat.second;
  return true;
}

// The codes that tell units apart: what a unit is (its type) and, for a
// monster, which monster it is (its kind). Rooms and saves store these very
// numbers, so every name keeps its number.
#pragma once

// Values of Tunit::type.
enum UnitType {
  unitPlayer = 2,
  unitMelee = 4,
  unitRanged = 5,
  unitMerchant = 10,
  unitSavePoint = -99,
  // Map objects.
  unitVase = -102,
  unitCoffin = -103,
  unitChest = -104,
  unitStoneCoffin = -105,
  unitBarrel = -106,
  unitCrate = -107,
  unitLever = -108,
  unitLeverRed = -109,
  unitTombstones = -110,
  unitGraves = -111,
  unitWell = -112,
  unitHay = -113,
  unitBuckets = -114,
  unitShelves = -115,
  unitWeaponRack = -116,
  unitBlocks = -118,
  unitPortal = -119,
  unitLooseBlocks = -120,
  unitBrickBlocks = -121,
};

// Values of Tunit::kind: every monster of the castle (0 for the hero, the
// merchant and the map objects). The gaps are kinds the castle never had.
enum MonsterKindCode {
  kindNone = 0,
  kindGoblin = -1,
  kindVampire = -2,
  kindOrc = -3,
  kindBat = -6,
  kindZombie = -7,
  kindZombie2 = -8,
  kindMummy = -10,
  kindScorpion = -13,
  kindElemental = -14,
  kindRat = -15,
  kindSpider = -16,
  kindBeholder = -17,
  kindDarkKnight = -18,
  kindGoblinArcher = -19,
  kindDemon = -20,
  kindSwampMonster = -21,
  kindSwampMonster2 = -22,
  kindGreenBlob = -23,
  kindVashek = -24,
  kindSkeleton = -27,
  kindSkeletonWarrior = -28,
  kindWitch = -29,
  kindOrc2 = -30,
  kindDemon2 = -31,
  kindBat2 = -32,
  kindGoblin2 = -33,
  kindSkeletonArcher = -34,
  kindMummy2 = -35,
  kindCyclops = -36,
};

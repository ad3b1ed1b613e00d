// A unit as one line of text, as saved games keep it: 36 fields separated
// by "|", reals written with nine significant digits.
//
//  1 objectId      2 mapNumber    3 x (real)       4 y (real)
//  5 waypointX     6 waypointY    7 moveMode       8 animFrame
//  9 speed (real) 10 hovered     11 tileCentreX   12 tileCentreY (reals)
// 13 state        14 frameTime (real)              15 facing
// 16 nextAttackTime               17 type          18 hurt
// 19 levelUpState 20 kind        21 xp            22 defence
// 23 energy       24 attack      25 barScale (real)
// 26 maxEnergy    27 locked      28 used          29 mapSub
// 30 treasureLevel               31 dropChance    32 alpha (real)
// 33 id of the carried item, empty for none       34 destMap
// 35 destSub      36 baseFrame
#pragma once

#include <string>

#include "state/unit.h"

constexpr int unitLineMapField = 2, unitLineTypeField = 17, unitLineSubField = 29;

std::string UnitLine(const Tunit& unit);
// Fills the saved fields of a unit from its line (missing fields read 0);
// carriedId gets field 33, 0 when empty.
void ReadUnitLine(const std::string& line, Tunit& unit, int& carriedId);
// Reals as the saved games write them.
std::string RealText(float value);
float ReadReal(const std::string& text);

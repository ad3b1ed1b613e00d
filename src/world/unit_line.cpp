/*
 * Turns a unit into one "|"-separated line and back. UnitLine and ReadUnitLine agree only through
 * the position of each field, so a field inserted in one must be inserted at the same place in the
 * other, and the field constants in the header must follow. Path, inventory and blocker are not
 * part of the line.
 */
#include "world/unit_line.h"

#include <cstdio>
#include <cstdlib>

#include "state/utility.h"

std::string RealText(float value) {
  char buffer[64];
  // Nine significant digits bring any finite float back exactly, and # keeps the point and the
  // trailing zeros: 48 becomes "48.0000000".
  std::snprintf(buffer, sizeof buffer, "%#.9g", static_cast<double>(value));
  return buffer;
}

// Empty text reads as 0, since strtod finds no number in it.
float ReadReal(const std::string& text) { return static_cast<float>(std::strtod(text.c_str(), nullptr)); }

std::string UnitLine(const Tunit& u) {
  const std::string bar = "|";
  auto i = [](int v) { return std::to_string(v); };
  return i(u.objectId) + bar + i(u.mapNumber) + bar + RealText(u.x) + bar + RealText(u.y) + bar + i(u.waypointX) +
         bar + i(u.waypointY) + bar + i(u.moveMode) + bar + i(u.animFrame) + bar + RealText(u.speed) + bar +
         i(u.hovered) + bar + RealText(u.tileCentreX) + bar + RealText(u.tileCentreY) + bar + i(u.state) + bar +
         RealText(u.frameTime) + bar + i(u.facing) + bar + i(u.nextAttackTime) + bar + i(u.type) + bar + i(u.hurt) +
         bar + i(u.levelUpState) + bar + i(u.kind) + bar + i(u.xp) + bar + i(u.defence) + bar + i(u.energy) + bar +
         i(u.attack) + bar + RealText(u.barScale) + bar + i(u.maxEnergy) + bar + i(u.locked) + bar + i(u.used) + bar +
         i(u.mapSub) + bar + i(u.treasureLevel) + bar + i(u.dropChance) + bar + RealText(u.alpha) + bar +
         (u.carriedItem ? i(u.carriedItem->id) : "") + bar + i(u.destMap) + bar + i(u.destSub) + bar + i(u.baseFrame);
}

// The carried item comes back only as an id, because the line holds no item data; the caller looks
// the item up, as RestoreUnit does for ids above 0.
void ReadUnitLine(const std::string& line, Tunit& u, int& carriedId) {
  auto field = [&](int n) { return SplitField(line, "|", n, n); };
  auto n = [&](int k) { return ToInt(field(k)); };
  auto f = [&](int k) { return ReadReal(field(k)); };
  u.objectId = n(1);
  u.mapNumber = n(2);
  u.x = f(3);
  u.y = f(4);
  u.waypointX = n(5);
  u.waypointY = n(6);
  u.moveMode = n(7);
  u.animFrame = n(8);
  u.speed = f(9);
  u.hovered = n(10);
  u.tileCentreX = f(11);
  u.tileCentreY = f(12);
  u.state = n(13);
  u.frameTime = f(14);
  u.facing = n(15);
  u.nextAttackTime = n(16);
  u.type = n(17);
  u.hurt = n(18);
  u.levelUpState = n(19);
  u.kind = n(20);
  u.xp = n(21);
  u.defence = n(22);
  u.energy = n(23);
  u.attack = n(24);
  u.barScale = f(25);
  u.maxEnergy = n(26);
  u.locked = n(27);
  u.used = n(28);
  u.mapSub = n(29);
  u.treasureLevel = n(30);
  u.dropChance = n(31);
  u.alpha = f(32);
  carriedId = n(33);
  u.destMap = n(34);
  u.destSub = n(35);
  u.baseFrame = n(36);
}

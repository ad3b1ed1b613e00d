/*
 * Turns an area's name into the colours and floor its rooms are painted with, and works out how
 * far a map's picture is brightened. StyleOf picks a set of palette names, which Make expands into
 * a full style.
 */
#include "area_style.h"

#include <algorithm>

#include "palette.h"
#include "world/map_rules.h"

namespace {

// Floor and wall each take one palette entry; their dark and light shades are scaled from it, so
// all three change together.
AreaStyle Make(FloorKind kind, FloorWear wear, const char* floor, const char* wall, const char* carpet, const char* trim) {
  AreaStyle s;
  s.floorKind = kind;
  s.wear = wear;
  s.floor = Pal(floor);
  s.floorDark = Shade(s.floor, 0.6f);
  s.floorLight = Shade(s.floor, 1.3f);
  s.wall = Pal(wall);
  s.wallDark = Shade(s.wall, 0.45f);
  s.wallLight = Shade(s.wall, 1.4f);
  s.carpet = Pal(carpet);
  s.trim = Pal(trim);
  return s;
}

}  // namespace

AreaStyle StyleOf(const std::string& area) {
  // Grounds: wooden floors under stone walls; then the castle darkens floor
  // by floor: kept grey stone, cracked dark stone, mossy crypt stone, lava
  // rock split by embers, Vashek's violet inlaid with gold.
  if (area == "castle1") return Make(FloorKind::Flagstones, FloorWear::None, "stone.mid", "stone.light", "banner.red", "vashek.gold");
  if (area == "castle2") return Make(FloorKind::Flagstones, FloorWear::Cracks, "stone.slate", "stone.slate.light", "banner.red", "bone");
  if (area == "castle3") return Make(FloorKind::Flagstones, FloorWear::Moss, "crypt.pale", "crypt.stone", "banner.red", "bone");
  if (area == "castle4") return Make(FloorKind::Flagstones, FloorWear::Embers, "basalt.warm", "basalt.rim", "lava.red", "lava.orange");
  if (area == "castle5") return Make(FloorKind::Flagstones, FloorWear::Inlay, "vashek.lilac", "vashek.dusk", "vashek.blood", "vashek.gold");
  if (area == "vashek") return Make(FloorKind::Flagstones, FloorWear::Inlay, "vashek.rose", "vashek.lilac", "vashek.crimson", "vashek.gold");
  // A name not matched above gets planks under stone walls and raises no error.
  return Make(FloorKind::Planks, FloorWear::None, "wood.mid", "stone.mid", "banner.red", "straw");
}

float PaintedLift(const std::string& area, int map) {
  constexpr int kDaylight = 255;
  const int designedFor = area == "tutorial" ? kDaylight : RoomLightLevel(4);
  // Dividing as floats keeps the fraction: a tutorial map at light level 170 gets 255 / 170 = 1.5,
  // not 1.
  return std::max(1.0f, static_cast<float>(designedFor) / static_cast<float>(RoomLightLevel(map)));
}

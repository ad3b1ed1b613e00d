// The colours of one art area, taken from the game's named palette
// (content/art/palette.txt), so each part of the castle has its own look.
#pragma once

#include <string>

#include "canvas.h"

enum class FloorKind { Planks, Flagstones };
// What time and the floor's masters left on the stones.
enum class FloorWear { None, Cracks, Moss, Embers, Inlay };

struct AreaStyle {
  FloorKind floorKind = FloorKind::Flagstones;
  FloorWear wear = FloorWear::None;
  Rgb floor, floorDark, floorLight;  // the area's own floor
  Rgb wall, wallDark, wallLight;     // masonry
  Rgb carpet, trim;
};

AreaStyle StyleOf(const std::string& area);

// How much brighter a room's picture is painted than its palette says, so
// that under the game's light for that map it looks as its area was drawn:
// the castle's colours are chosen for the light of the first floors, the
// tutorial's for daylight. Never below 1: a brighter light shows more.
float PaintedLift(const std::string& area, int map);

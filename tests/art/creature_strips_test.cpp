// The built creature strips as the player sees them in a room: Vashek, the
// lord of the castle, stands taller than every other creature, and the
// spider's eight legs stand apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "assets/image_table.h"
#include "platform/pixmap.h"

namespace {

PixelMap Strip(const ImageSpec& spec) {
  std::string file = spec.file, error;
  file[file.find('\\')] = '/';
  PixelMap map;
  EXPECT_TRUE(LoadPixelMap(std::string(BRENMOOR_GAME_DIR) + "/" + file, map, error)) << error;
  return map;
}

bool Drawn(const PixelMap& map, int x, int y) { return map.pixels[static_cast<size_t>(y) * map.width + x] != 0xFF00FF; }

// How many rows the creature spans, from its highest drawn pixel to its
// lowest, over all the strip's frames (one row of frames).
int Height(const ImageSpec& spec) {
  const PixelMap map = Strip(spec);
  int top = map.height, bottom = -1;
  for (int y = 0; y < map.height; y++)
    for (int x = 0; x < map.width; x++)
      if (Drawn(map, x, y)) top = std::min(top, y), bottom = std::max(bottom, y);
  return bottom - top + 1;
}

TEST(CreatureSizes, VashekStandsTallerThanEveryOtherCreature) {
  const int vashek = Height(imageTable[imgVashek]);
  int creatures = 0;
  for (const ImageSpec& spec : imageTable) {
    if (std::string(spec.role) != "monster") continue;
    creatures++;
    EXPECT_LE(Height(spec), vashek - 3) << spec.file << " stands as tall as Vashek";
  }
  EXPECT_GT(creatures, 20);
}

// In every frame some row below the body crosses each leg apart from the
// others: eight separate runs of drawn pixels, one per leg.
TEST(CreatureShapes, TheSpidersEightLegsStandApart) {
  const ImageSpec& spec = imageTable[imgAranha];
  const PixelMap map = Strip(spec);
  for (int frame = 0; frame < spec.frames; frame++) {
    int most = 0;
    for (int y = 0; y < map.height; y++) {
      int runs = 0;
      for (int x = frame * spec.frameWidth; x < (frame + 1) * spec.frameWidth; x++)
        runs += Drawn(map, x, y) && (x == frame * spec.frameWidth || !Drawn(map, x - 1, y));
      most = std::max(most, runs);
    }
    EXPECT_GE(most, 8) << "frame " << frame << ": at most " << most << " legs apart in a row";
  }
}

}  // namespace

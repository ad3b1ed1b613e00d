// The built creature strips as the player sees them in a room: Vashek, the
// lord of the castle, stands taller than every other creature.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "assets/image_table.h"
#include "platform/pixmap.h"

namespace {

// How many rows the creature spans, from its highest drawn pixel to its
// lowest, over all the strip's frames (one row of frames).
int Height(const ImageSpec& spec) {
  std::string file = spec.file, error;
  file[file.find('\\')] = '/';
  PixelMap map;
  EXPECT_TRUE(LoadPixelMap(std::string(BRENMOOR_GAME_DIR) + "/" + file, map, error)) << error;
  int top = map.height, bottom = -1;
  for (int y = 0; y < map.height; y++)
    for (int x = 0; x < map.width; x++)
      if (map.pixels[static_cast<size_t>(y) * map.width + x] != 0xFF00FF) top = std::min(top, y), bottom = std::max(bottom, y);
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

}  // namespace

// Each part of the castle has its own look: the same room painted in every
// art area must come out clearly different, floor and walls alike.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "platform/pixmap.h"
#include "runner/run_game.h"

namespace fs = std::filesystem;

namespace {

const std::string kCompiler = BRENMOOR_GAME_DIR "/../brenmoor-roomc";
constexpr int kAreas = 7, kPanelWidth = 408, kPanelHeight = 288, kLabel = 18, kGap = 6;

struct Mean {
  double r = 0, g = 0, b = 0;
};

// The mean colour of a box of one area's panel (box in full-size room pixels).
Mean MeanOf(const PixelMap& sheet, int area, int x0, int y0, int w, int h) {
  const int left = kGap + (area % 4) * (kPanelWidth + kGap), top = kGap + (area / 4) * (kPanelHeight + kLabel + kGap) + kLabel;
  Mean m;
  for (int y = y0 / 2; y < (y0 + h) / 2; y++)
    for (int x = x0 / 2; x < (x0 + w) / 2; x++) {
      int r, g, b;
      ReadPixel(sheet, left + x, top + y, r, g, b);
      m.r += r, m.g += g, m.b += b;
    }
  const double n = (w / 2) * (h / 2);
  return {m.r / n, m.g / n, m.b / n};
}

double Distance(const Mean& a, const Mean& b) { return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b)); }

TEST(AreaLooks, EveryAreaPaintsTheSameRoomInItsOwnColours) {
  const ScratchFolder scratch;
  const fs::path out = fs::path(scratch.path) / "areas.png";
  const fs::path world = fs::path(__FILE__).parent_path() / "../../content/world";
  const std::string command = kCompiler + " --areas " + world.string() + " " + out.string();
  const int status = std::system(command.c_str());
  PixelMap sheet;
  std::string error;
  const bool read = LoadPixelMap(out.string(), sheet, error);
  fs::remove(out);
  ASSERT_EQ(status, 0) << command;
  ASSERT_TRUE(read) << error;
  // The entrance hall: open floor left of the carpet, and its top wall.
  struct Part {
    const char* name;
    int x, y, w, h;
  } parts[] = {{"floor", 48, 96, 96, 48}, {"wall", 0, 0, 144, 48}};
  for (const Part& part : parts)
    for (int a = 0; a < kAreas; a++)
      for (int b = a + 1; b < kAreas; b++) {
        const double d = Distance(MeanOf(sheet, a, part.x, part.y, part.w, part.h), MeanOf(sheet, b, part.x, part.y, part.w, part.h));
        EXPECT_GT(d, 12.0) << part.name << " of areas " << a << " and " << b;
      }
}

}  // namespace

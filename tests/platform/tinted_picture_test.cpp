// Large pictures drawn under a tint go through a tinted copy kept with the
// picture. Whatever the order of tints, what reaches the screen must be the
// picture's own pixels times the tint, see-through pixels leaving the
// cleared screen as it was.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>

#include "platform/display.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/paths.h"
#include "platform/pixmap.h"
#include "support/headless_platform.h"

namespace {

constexpr uint32_t kMagenta = 0xFF00FF;

class TintedPicture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { StartHeadlessPlatform(true); }
  static void TearDownTestSuite() { PlatformShutdown(); }

  // Draws the picture at the top left under the tint, then compares a
  // sample of the screen with the file's pixels.
  void Check(const std::string& file, int flags, const int* tints, int count) {
    std::string error;
    Image* image = LoadImage(ContentPath(file), 0, 0, 1, flags, error);
    ASSERT_NE(image, nullptr) << error;
    PixelMap source;
    ASSERT_TRUE(LoadPixelMap(ContentPath(file), source, error)) << error;
    for (int i = 0; i < count; i++) {
      const int tint = tints[i];
      SetClsColor(0, 0, 0);
      Cls();
      SetColor(tint, tint, tint);
      SetAlpha(1.0f);
      DrawImage(image, 0, 0);
      Flip();
      std::vector<uint8_t> screen;
      int w = 0, h = 0;
      ASSERT_TRUE(ReadScreen(screen, w, h));
      int wrong = 0;
      for (int y = 0; y < std::min(h, source.height); y += 7)
        for (int x = 0; x < std::min(w, source.width); x += 5) {
          const uint32_t p = source.pixels[static_cast<size_t>(y) * source.width + x];
          const bool clear = (flags & imageMasked) && p == kMagenta;
          const uint8_t* s = &screen[(static_cast<size_t>(y) * w + x) * 4];
          for (int channel = 0; channel < 3; channel++) {
            const int own = static_cast<int>((p >> (16 - 8 * channel)) & 0xff);
            const int want = clear ? 0 : own * tint / 255;
            if (std::abs(s[channel] - want) > 1) wrong++;
          }
        }
      EXPECT_EQ(wrong, 0) << file << " under tint " << tint << " (step " << i << ")";
    }
    FreeImage(image);
  }
};

// Dimmed, dimmer, plain, dimmed again, then three tints in turn, more than
// the picture keeps copies for: each drawing shows its own tint.
const int kTints[] = {130, 60, 255, 130, 130, 200, 60, 130, 200, 60};

TEST_F(TintedPicture, AnOpaqueRoomShowsItsPixelsTimesTheTint) { Check("maps\\map_4.map", 0, kTints, static_cast<int>(std::size(kTints))); }

TEST_F(TintedPicture, AMaskedPictureKeepsItsSeeThroughPixelsUnderEveryTint) {
  Check("images\\moldura_level_up.bmp", imageMasked, kTints, static_cast<int>(std::size(kTints)));
}

}  // namespace

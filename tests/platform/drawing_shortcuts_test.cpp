// The drawing layer's shortcuts must not change a pixel: a large picture
// drawn square by square looks as it does drawn whole, and ovals cover what
// an oval covers.
#include <gtest/gtest.h>

#include "platform/display.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/paths.h"
#include "support/headless_platform.h"

namespace {

class DrawingShortcuts : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { StartHeadlessPlatform(true); }
  static void TearDownTestSuite() { PlatformShutdown(); }

  static std::vector<uint8_t> Screen() {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    EXPECT_TRUE(ReadScreen(rgba, w, h));
    return rgba;
  }
  static void Clear() {
    SetClsColor(40, 60, 80);
    Cls();
    ResetDrawState();
  }
};

TEST_F(DrawingShortcuts, TheFrameDrawnBySquaresEqualsTheFrameDrawnWhole) {
  std::string error;
  Image* frame = LoadImage(ContentPath("images\\frame.png"), 0, 0, 1, imageMasked, error);
  ASSERT_NE(frame, nullptr) << error;
  ASSERT_FALSE(frame->emptySquares.empty()) << "the play-area frame is mostly see-through";
  Image whole = *frame;  // the same picture without the empty squares
  whole.emptySquares.clear();
  whole.tinted = nullptr;
  for (int tint : {255, 130}) {
    Clear();
    SetColor(tint, tint, tint);
    DrawImage(frame, 88, 59);
    Flip();
    const auto bySquares = Screen();
    Clear();
    SetColor(tint, tint, tint);
    DrawImage(&whole, 88, 59);
    Flip();
    EXPECT_TRUE(bySquares == Screen()) << "tint " << tint;
  }
  if (whole.tinted) {  // the copy's own tinted picture
    Image* tinted = new Image;
    tinted->texture = whole.tinted;
    FreeImage(tinted);
  }
  FreeImage(frame);
}

// White ovals on the cleared screen: inside white, outside untouched.
TEST_F(DrawingShortcuts, OvalsCoverTheirEllipseAndNothingElse) {
  struct Oval {
    float x, y, w, h;
  } ovals[] = {{100, 100, 4, 4}, {200, 100, 30, 12}, {300, 100, 100, 100}, {100, 300, 300, 40}};
  int w = 0, h = 0;
  std::vector<uint8_t> unused;
  ASSERT_TRUE(ReadScreen(unused, w, h));
  for (const Oval& o : ovals) {
    Clear();
    SetColor(255, 255, 255);
    DrawOval(o.x, o.y, o.w, o.h);
    Flip();
    const auto screen = Screen();
    auto white = [&](float px, float py) {
      const uint8_t* p = &screen[(static_cast<size_t>(py) * w + static_cast<size_t>(px)) * 4];
      return p[0] == 255 && p[1] == 255 && p[2] == 255;
    };
    const float cx = o.x + o.w / 2, cy = o.y + o.h / 2;
    EXPECT_TRUE(white(cx, cy)) << o.w << " x " << o.h;
    EXPECT_FALSE(white(o.x - 2, o.y - 2)) << o.w << " x " << o.h;  // outside the box
    if (o.w >= 30) {
      EXPECT_FALSE(white(o.x + 1, o.y + 1)) << o.w << " x " << o.h;  // the box's corner is not the oval's
      EXPECT_TRUE(white(o.x + 2, cy)) << o.w << " x " << o.h;        // but the ends of its axes are
      EXPECT_TRUE(white(cx, o.y + 2)) << o.w << " x " << o.h;
    }
  }
}

}  // namespace

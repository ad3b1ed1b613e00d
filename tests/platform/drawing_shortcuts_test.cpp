// The drawing layer's shortcuts must not change a pixel: a large picture
// drawn square by square looks as it does drawn whole, and ovals cover what
// an oval covers.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>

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
  whole.tints.clear();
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
  // Tinted, it keeps copies of the squares that show only, not of its middle.
  ASSERT_EQ(frame->tints.size(), 1u);
  EXPECT_EQ(frame->tints[0].texture, nullptr);
  long kept = 0;
  for (SDL_Texture* run : frame->tints[0].runs) {
    int w = 0, h = 0;
    SDL_QueryTexture(run, nullptr, nullptr, &w, &h);
    kept += static_cast<long>(w) * h;
  }
  EXPECT_GT(kept, 0);
  EXPECT_LT(kept * 2, static_cast<long>(frame->width) * frame->height);
  for (const TintedCopy& copy : whole.tints) {  // the copy's own tinted pictures
    Image* tinted = new Image;
    tinted->texture = copy.texture;
    FreeImage(tinted);
  }
  FreeImage(frame);
}

// Frames drawn from their visible part only look as they do drawn whole:
// magnified like the blood over the view, at their own size, at whole and
// broken positions, near and across the screen's edges, faded, tinted, lit.
TEST_F(DrawingShortcuts, FramesDrawnFromTheirVisiblePartEqualFramesDrawnWhole) {
  std::string error;
  Image* blood = LoadImage(ContentPath("images\\manchasanguefx.bmp"), 48, 48, 10, imageMasked, error);
  Image* hit = LoadImage(ContentPath("images\\hit.bmp"), 22, 24, 8, imageMasked, error);
  ASSERT_TRUE(blood && hit) << error;
  ASSERT_EQ(blood->visibleBoxes.size(), 10u);
  ASSERT_LT(blood->visibleBoxes[3].w, 48) << "a blood stain leaves its square's edges see-through";
  struct Case {
    Image* image;
    float scale, x, y, alpha;
    int tint;
    Blend blend;
  } cases[] = {
      {blood, 5, 400, 300, 0.6f, 255, Blend::Alpha},   {blood, 5, 400.5f, 300.25f, 0.3f, 130, Blend::Alpha},
      {blood, 5, 121, 121, 0.8f, 255, Blend::Alpha},   {blood, 5, 30, 700, 0.5f, 255, Blend::Alpha},
      {blood, 5, 1000, 120, 0.5f, 200, Blend::Alpha},  {blood, 5, 119.5f, 400, 0.7f, 255, Blend::Alpha},
      {hit, 5, 300, 200, 1.0f, 255, Blend::Alpha},     {hit, 5, 60, 60, 1.0f, 255, Blend::Alpha},
      {hit, 5, 510.75f, 333.5f, 0.4f, 255, Blend::Light}, {hit, 1, 0.5f, 10, 1.0f, 255, Blend::Alpha},
      {hit, 2, 700, 500, 1.0f, 90, Blend::Light},      {blood, 1, 1010, 760, 1.0f, 255, Blend::Alpha},
  };
  auto draw = [](const Case& c, const Image* image) {
    Clear();
    SetColor(c.tint, c.tint, c.tint);
    SetBlend(c.blend);
    SetAlpha(c.alpha);
    SetScale(c.scale, c.scale);
    for (int frame = 0; frame < image->frames; frame++) DrawImage(image, c.x, c.y, frame);
    Flip();
    return Screen();
  };
  for (Image* image : {blood, hit}) MidHandleImage(image);
  for (const Case& c : cases) {
    Image whole = *c.image;
    whole.visibleBoxes.clear();
    const auto shrunk = draw(c, c.image);
    EXPECT_TRUE(shrunk == draw(c, &whole)) << c.image->frameWidth << " wide, scale " << c.scale << " at " << c.x
                                           << ", " << c.y;
  }
  FreeImage(blood);
  FreeImage(hit);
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

// The status bar's cells, each drawn twice as large one pixel after the
// last, look the same when all but the last few are drawn as one run.
TEST_F(DrawingShortcuts, TheBarCellsDrawnAsARunEqualTheCellsOneByOne) {
  std::string error;
  Image* empty = LoadImage(ContentPath("images\\barra_vazia.bmp"), 1, 11, 100, imageMasked, error);
  Image* full = LoadImage(ContentPath("images\\barra_energia.bmp"), 1, 11, 100, imageMasked, error);
  ASSERT_TRUE(empty && full) << error;
  constexpr int run = 97;
  for (int filled : {-1, 0, 40, 96, 97, 98, 99, 150}) {
    Clear();
    SetScale(2, 2);
    for (int i = 0; i < 100; i++) {
      DrawImage(empty, 146.0f + i, 658.0f, i);
      if (i <= filled) DrawImage(full, 146.0f + i, 658.0f, i);
    }
    Flip();
    const auto oneByOne = Screen();
    Clear();
    SetScale(1, 2);
    DrawFrameRun(empty, 146.0f, 658.0f, 0, run);
    if (filled >= 0) DrawFrameRun(full, 146.0f, 658.0f, 0, std::min(filled + 1, run));
    SetScale(2, 2);
    for (int i = run; i < 100; i++) {
      DrawImage(empty, 146.0f + i, 658.0f, i);
      if (i <= filled) DrawImage(full, 146.0f + i, 658.0f, i);
    }
    Flip();
    EXPECT_TRUE(oneByOne == Screen()) << "filled " << filled;
  }
  FreeImage(empty);
  FreeImage(full);
}

// A frame that repeats the last one is not drawn again, yet it counts as a
// frame and the screen still shows it; the next different frame is drawn.
TEST_F(DrawingShortcuts, ARepeatedFrameKeepsItsPictureAndCounts) {
  auto frame = [](int red) {
    Clear();
    SetColor(red, 0, 0);
    DrawRect(10, 10, 50, 50);
    Flip();
    return Screen();
  };
  const auto first = frame(200);
  const uint64_t frames = FramesPresented();
  EXPECT_TRUE(frame(200) == first);
  EXPECT_EQ(FramesPresented(), frames + 1);
  const auto other = frame(100);
  EXPECT_FALSE(other == first);
  EXPECT_EQ(other[(20 * static_cast<size_t>(fullScreenWidth) + 20) * 4], 100);
  EXPECT_TRUE(frame(200) == first);
}

// A frame shown again without drawing keeps the last picture, also when the
// screen's picture was lost meanwhile; after frames that were not drawn
// there is none to show. Compared, the frame is drawn after all and must
// be the last one again.
TEST_F(DrawingShortcuts, AFrameShownAgainKeepsTheLastPicture) {
  auto draw = [](int red) {
    Clear();
    SetColor(red, 0, 0);
    DrawRect(10, 10, 50, 50);
  };
  draw(200);
  Flip();
  const auto first = Screen();
  const uint64_t frames = FramesPresented();
  ASSERT_TRUE(RepeatLastFrame());
  Flip();
  EXPECT_TRUE(Screen() == first);
  ASSERT_TRUE(RepeatLastFrame());
  DrawFramesInFull(true);  // the picture lost: the last frame is drawn again whole
  Flip();
  DrawFramesInFull(false);
  EXPECT_TRUE(Screen() == first);
  EXPECT_EQ(FramesPresented(), frames + 2);

  DrawFrames(false);
  draw(100);
  Flip();
  DrawFrames(true);
  EXPECT_FALSE(RepeatLastFrame()) << "the frame on screen is not the last one drawn";

  draw(200);
  Flip();
  CompareFramesWithFullRedraw(true);
  const int unlike = FramesUnlikeFullRedraw();
  EXPECT_FALSE(RepeatLastFrame());
  draw(200);
  Flip();
  EXPECT_EQ(FramesUnlikeFullRedraw(), unlike);
  EXPECT_FALSE(RepeatLastFrame());
  draw(100);
  Flip();
  EXPECT_EQ(FramesUnlikeFullRedraw(), unlike + 1) << "a frame said to repeat the last drew another";
  CompareFramesWithFullRedraw(false);
}

// A picture made outside the frame loop (the walkthrough's chart) is read
// before it is ever presented: the reading shows it, not the last frame.
TEST_F(DrawingShortcuts, TheScreenReadBeforeAPresentShowsWhatWasDrawn) {
  Clear();
  Flip();
  Clear();
  SetColor(0, 220, 0);
  DrawRect(10, 10, 50, 50);
  const auto screen = Screen();
  EXPECT_EQ(screen[(20 * static_cast<size_t>(fullScreenWidth) + 20) * 4 + 1], 220);
}

}  // namespace

#include <gtest/gtest.h>

#include "screens/ending_scene.h"

namespace {
// Steps until the text stops rising, returning how many frames it took.
int RunUntilStopped(EndingScene& scene) {
  int frames = 0;
  while (scene.scroll != scrollStopped && frames < 10000) {
    StepEnding(scene);
    frames++;
  }
  return frames;
}

TEST(EndingSceneTest, HeadFadesInBeforeTheTextRises) {
  EndingScene scene = StartEnding(832, 634);
  EXPECT_FLOAT_EQ(scene.headX, 416);
  EXPECT_FLOAT_EQ(scene.headY, 317);
  EXPECT_FLOAT_EQ(scene.textBaseY, 644);
  int frames = 0;
  while (scene.scroll == scrollWaiting) {
    StepEnding(scene);
    frames++;
    if (scene.scroll == scrollWaiting) {
      EXPECT_FLOAT_EQ(scene.textBaseY, 644);  // the macro's own if-else wants the braces
    }
  }
  EXPECT_NEAR(frames, 199, 1);
  EXPECT_FLOAT_EQ(scene.headAlpha, 1);
  EXPECT_FLOAT_EQ(scene.glowAlpha, 0.25f);  // the glow is whole by a hundred frames
}

// In both display modes the head comes to rest at the same height, with the
// text about fifty pixels below it, and nothing moves afterwards.
TEST(EndingSceneTest, TextPushesTheHeadUpToItsRest) {
  const int sizes[][2] = {{832, 634}, {1024, 768}};
  for (const auto& size : sizes) {
    EndingScene scene = StartEnding(size[0], size[1]);
    RunUntilStopped(scene);
    EXPECT_LE(scene.headY, 260);
    EXPECT_GT(scene.headY, 256);
    EXPECT_NEAR(scene.textBaseY - scene.headY, 50, 2);
    const EndingScene rest = scene;
    for (int i = 0; i < 500; i++) StepEnding(scene);
    EXPECT_FLOAT_EQ(scene.headY, rest.headY);
    EXPECT_FLOAT_EQ(scene.textBaseY, rest.textBaseY);
    EXPECT_LT(scene.spin, 360);
  }
}

TEST(EndingSceneTest, EscapeFadesOutOverFortyNineFrames) {
  EndingScene scene = StartEnding(832, 634);
  for (int i = 0; i < 100; i++) EXPECT_FALSE(EndingFadedOut(scene));
  EXPECT_EQ(scene.brightness, 255);
  scene.leaving = 1;
  int frames = 0;
  while (!EndingFadedOut(scene)) frames++;
  EXPECT_EQ(frames, 49);  // brightness 250 down to 10 drawn after the Escape
}

TEST(EndingSceneTest, SwitchingToFullScreenKeepsTheSceneCentred) {
  EndingScene scene = StartEnding(832, 634);
  for (int i = 0; i < 300; i++) StepEnding(scene);
  const float headAboveCentre = 317 - scene.headY, textBelowCentre = scene.textBaseY - 317;
  RecentreEnding(scene, 1024, 768);
  EXPECT_FLOAT_EQ(scene.headX, 512);
  EXPECT_FLOAT_EQ(384 - scene.headY, headAboveCentre);
  EXPECT_FLOAT_EQ(scene.textBaseY - 384, textBelowCentre);
  EXPECT_EQ(scene.screenWidth, 1024);
}
}  // namespace

// On the real clock a frame shown again changes nothing on the screen, nor
// would the frames after it while no input comes: the game sleeps through
// them, a quarter of a second at most, and counts them on the 60 Hz beat.
// Input that waits ends the sleep at once.
#include <gtest/gtest.h>

#include <string>

#include "platform/display.h"
#include "platform/draw.h"
#include "platform/input.h"

namespace {

TEST(FramePacing, AFrameShownAgainSleepsThroughTheRepeatsUntilInputComes) {
  PlatformConfig config;
  config.headless = true;  // the real clock: no virtual one
  std::string error;
  ASSERT_TRUE(PlatformInit(config, error)) << error;
  ASSERT_TRUE(OpenDisplay(1, error)) << error;
  for (int frame = 0; frame < 3; frame++) {  // the beat starts; the window's own events are read
    SetClsColor(10, 20, 30);
    Cls();
    Flip();
  }
  const uint64_t still = FramesPresented();
  ASSERT_TRUE(RepeatLastFrame());
  Flip();
  EXPECT_EQ(FramesPresented(), still + 15) << "a quarter of a second of frames, counted";

  SendWindowMouse(10, 10, false);
  const uint64_t moved = FramesPresented();
  ASSERT_TRUE(RepeatLastFrame());
  Flip();
  EXPECT_LT(FramesPresented(), moved + 15) << "the input waiting ends the sleep";
  PlatformShutdown();
}

}  // namespace

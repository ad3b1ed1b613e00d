// The platform layer started as the tests run it: SDL's dummy display and
// sound card, the clock stepping one frame per presented frame, and the
// generated game folder.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/display.h"
#include "platform/paths.h"

// Call from SetUpTestSuite; with a display the screen is opened full size.
inline void StartHeadlessPlatform(bool withDisplay) {
  PlatformConfig config;
  config.headless = true;
  config.virtualClock = true;
  std::string error;
  ASSERT_TRUE(PlatformInit(config, error)) << error;
  if (withDisplay) {
    ASSERT_TRUE(OpenDisplay(1, error)) << error;
  }
  SetGameDir(BRENMOOR_GAME_DIR);
}

#include <gtest/gtest.h>

#include <string>

#include "persistence/save_game.h"
#include "state/game_state.h"
#include "state/screen_requests.h"
#include "support/saves_test_base.h"

namespace {
struct TwoAsks {
  AskedScreen first, second;
};
}  // namespace

// One click opens one screen: a second screen asked for in the same frame
// (a door passed as the menu's Load Game is chosen, say) does not replace the
// first, and a screen taken is gone, so it runs once.
TEST(ScreenRequests, TheFirstScreenAskedForInAFrameRunsAndOnlyOnce) {
  const TwoAsks cases[] = {{AskedScreen::Save, AskedScreen::Load},
                           {AskedScreen::Load, AskedScreen::Ending},
                           {AskedScreen::Ending, AskedScreen::Save},
                           {AskedScreen::Tutorial, AskedScreen::Save}};
  for (const TwoAsks& c : cases) {
    ForgetAskedScreens();
    AskForScreen(c.first);
    AskForScreen(c.second);
    EXPECT_EQ(TakeAskedScreen(), c.first);
    EXPECT_EQ(TakeAskedScreen(), AskedScreen::None);
  }
}

// Only the pages take the asking frame's turn at the screen: the ending and
// the tutorial leave from frames that are never shown anyway.
TEST(ScreenRequests, OnlyTheSaveAndLoadPagesHoldBackTheirFrame) {
  const AskedScreen screens[] = {AskedScreen::None, AskedScreen::Save, AskedScreen::Load, AskedScreen::Tutorial,
                                 AskedScreen::Ending};
  for (AskedScreen screen : screens) {
    ForgetAskedScreens();
    AskForScreen(screen);
    EXPECT_EQ(PageAsked(), screen == AskedScreen::Save || screen == AskedScreen::Load);
  }
  ForgetAskedScreens();
}

// A fade is taken once, with the maps it was asked for: a room change
// fades once.
TEST(ScreenRequests, AFadeRunsOnceBetweenItsMaps) {
  ForgetAskedScreens();
  AskForFade(13, 11);
  int newMap = 0, oldMap = 0;
  ASSERT_TRUE(TakeAskedFade(newMap, oldMap));
  EXPECT_EQ(newMap, 13);
  EXPECT_EQ(oldMap, 11);
  EXPECT_FALSE(TakeAskedFade(newMap, oldMap));
}

// Nothing the running game asked for outlives it: a new game, the title
// and a loaded game start with no page, ending or fade waiting to open.
TEST_F(SavesTest, NothingAskedForOutlivesAResetOrALoad) {
  StartInCamp(7);
  std::string error;
  ASSERT_TRUE(SaveGame(1, &error)) << error;
  for (const bool load : {false, true}) {
    AskForScreen(AskedScreen::Save);
    AskForFade(13, 11);
    if (load)
      ASSERT_TRUE(LoadGame(1, &error)) << error;  // the camp again: no floor changes
    else
      ResetGame();
    int newMap = 0, oldMap = 0;
    EXPECT_EQ(TakeAskedScreen(), AskedScreen::None) << (load ? "load" : "reset");
    EXPECT_FALSE(TakeAskedFade(newMap, oldMap)) << (load ? "load" : "reset");
  }
}

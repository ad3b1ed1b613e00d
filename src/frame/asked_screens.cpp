#include "frame/asked_screens.h"

#include "persistence/load_screen.h"
#include "persistence/save_screen.h"
#include "platform/display.h"
#include "screens/ending.h"
#include "screens/floor_fade.h"
#include "screens/tutorial.h"
#include "state/game_state.h"
#include "state/screen_requests.h"

void RunAskedScreens() {
  bool pageShown = false;
  for (;;) {
    if (RunAskedFade()) continue;
    switch (TakeAskedScreen()) {
      case AskedScreen::None:
        // The frame that opened a page was not shown: its turn at the screen
        // comes now (the page's last picture stays), so the room's clock and
        // its next frame come when they would had the page not opened.
        if (pageShown) Flip();
        return;
      case AskedScreen::Save:
        panels.overlayOpen = 1;  // the room waits behind the page
        SaveScreen();
        pageShown = true;
        break;
      case AskedScreen::Load:  // from the in-game menu
        // A loaded game goes on in this play loop, its room no longer paused.
        if (LoadScreen() == 1) panels.gameMenuOpen = panels.overlayOpen = 0;
        pageShown = true;
        break;
      case AskedScreen::Tutorial:
        Tutorial();
        break;
      case AskedScreen::Ending:
        Ending();
        break;
    }
  }
}

/*
 * Keeps at most one pending screen and one pending fade, written during a frame and collected
 * afterwards. Collecting either one clears it, so it is served once.
 */
#include "state/screen_requests.h"

TscreenRequests screenRequests;

void AskForScreen(AskedScreen screen) {
  if (screenRequests.screen == AskedScreen::None) screenRequests.screen = screen;
}

AskedScreen TakeAskedScreen() {
  const AskedScreen screen = screenRequests.screen;
  screenRequests.screen = AskedScreen::None;
  return screen;
}

bool PageAsked() { return screenRequests.screen == AskedScreen::Save || screenRequests.screen == AskedScreen::Load; }

// Unlike AskForScreen, a later call wins: it overwrites the maps of a fade not yet taken.
void AskForFade(int newMap, int oldMap) {
  screenRequests.fade = true;
  screenRequests.fadeNewMap = newMap;
  screenRequests.fadeOldMap = oldMap;
}

bool TakeAskedFade(int& newMap, int& oldMap) {
  if (!screenRequests.fade) return false;
  screenRequests.fade = false;
  newMap = screenRequests.fadeNewMap;
  oldMap = screenRequests.fadeOldMap;
  return true;
}

void ForgetAskedScreens() { screenRequests = TscreenRequests{}; }

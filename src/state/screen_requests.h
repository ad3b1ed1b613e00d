// Screens asked for in the middle of a frame: a save point's click, the
// in-game menu's Load Game, the title's tutorial button, the won game's
// last door, and the fade of a room change that reached another floor.
// The loop that owns the frame runs them once the frame is done: no click,
// door or room change runs a loop of its own or shows a frame.
#pragma once

enum class AskedScreen { None, Save, Load, Tutorial, Ending };

struct TscreenRequests {
  // One click opens one screen: the first asked for in a frame holds.
  AskedScreen screen = AskedScreen::None;
  // The fade from the old room's picture to the new one; asked for by the
  // room change itself, so it runs before any screen asked for with it.
  bool fade = false;
  int fadeNewMap = 0, fadeOldMap = 0;
};
extern TscreenRequests screenRequests;

void AskForScreen(AskedScreen screen);
// The screen asked for, once: it is no longer asked for after.
AskedScreen TakeAskedScreen();
// The save or the load page was asked for: the frame that asked is not
// shown before it; its turn at the screen comes when the page closes.
bool PageAsked();
void AskForFade(int newMap, int oldMap);
// True once when a fade was asked for, with its maps.
bool TakeAskedFade(int& newMap, int& oldMap);
// Nothing asked for is left over (a new game, a loaded one, the title).
void ForgetAskedScreens();

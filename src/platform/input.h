// Keyboard and mouse. A hit query returns the presses since the last query of
// that key or button and resets them; a down query tells whether a button is
// held. Keys are known by their letter, so I and Q work on every layout.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

enum class Key { Escape, Tab, Space, I, Q, F1, F3, Left, Right, Enter, Backspace, Count };

int KeyHit(Key key);
int GetChar();  // next typed character (Unicode code point), 0 when none
void FlushKeys();

enum MouseButton { mouseLeft = 1, mouseRight = 2, mouseMiddle = 3 };
int MouseX();  // screen pixels of the game's screen
int MouseY();
int MouseHit(int button);
bool MouseDown(int button);
void FlushMouse();
void MoveMouse(int x, int y);
void HideMouse();

// Called for every window-system event, from inside Flip.
void SetEventHook(void (*hook)());
// Called when the player closes the window or a stop signal arrives.
void SetQuitHook(void (*hook)());

// Input fed by the script runner instead of the window system.
void InjectKeyHit(Key key);
void InjectChar(uint32_t codePoint);
void InjectMouseMove(int x, int y);
void InjectMouseButton(int button, bool down);
// Input as the window system sends it, in the window's own coordinates:
// the pointer moved to (x, y), with a press and release of the left button
// there when click (both in the same frame).
void SendWindowMouse(int x, int y, bool click);
// The player closes the window.
void SendWindowClose();
// The window gains or loses the focus, as when the player switches away.
void InjectFocus(bool focused);

// All the input that waits for the game to read it, the held buttons and
// the focus. A screen whose frame follows from this and its own state alone
// knows its next frame will be its last one again while neither changes.
struct InputLook {
  int mouseX = 0, mouseY = 0;
  std::array<int, 4> mouseHits{};
  std::array<bool, 4> mouseHeld{}, pressedNow{}, releaseWaits{};
  std::array<int, static_cast<int>(Key::Count)> keyHits{};
  size_t typed = 0;
  bool focus = false, modeRequested = false;
  bool operator==(const InputLook&) const = default;
};
InputLook LookAtInput();

// Used by the display: window-system events waiting since the last frame.
void PumpEvents();

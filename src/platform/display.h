// The display: one window (or the whole desktop in full screen) showing the
// game's screen of a fixed size, 832 x 634 in a window and 1024 x 768 in full
// screen. The game always draws into an off-screen picture of exactly that
// size; presenting scales it to the window (any size the player gives it)
// by the largest whole number that fits, so a frame can be read back pixel
// for pixel and the pixel art stays crisp.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Set once, before PlatformInit. Headless runs use SDL's dummy video and audio
// drivers and a software renderer: the real loops run with no display at all.
struct PlatformConfig {
  bool headless = false;
  bool virtualClock = false;  // the clock advances 1000/60 ms per presented frame
  bool pacedClock = false;    // ...and waits for the real time to catch up
};

bool PlatformInit(const PlatformConfig& config, std::string& error);
// Runs the releases handed in (the latest first), then closes the audio
// and the display.
void PlatformShutdown();
// What the game keeps until the end (pictures made on the way) is freed by
// release when the platform shuts down, while the display is still open.
void ReleaseAtShutdown(void (*release)());
bool PlatformHeadless();
// Every room change reads and frees pictures of a few megabytes: from the
// first room on, large blocks stay in the heap when freed, so that their
// memory serves the next room instead of being mapped and faulted in anew.
void ReuseFreedMemory();

constexpr int windowWidth = 832, windowHeight = 634;
constexpr int fullScreenWidth = 1024, fullScreenHeight = 768;

// Opens the display in full screen (1) or window mode (0); a second call
// switches the mode of the open display. Window mode opens where the window
// was last (see SetWindowPlace). Full screen covers the desktop without
// changing its display mode.
bool OpenDisplay(int fullScreen, std::string& error);
void CloseDisplay();
int ScreenWidth();
int ScreenHeight();
void SetWindowCaption(const std::string& caption);

// The window's place on the desktop in window mode: the corner of its frame
// (the window manager's title bar and borders), the size of its inside when
// not maximised, and whether it is maximised.
struct WindowPlace {
  int x = 0, y = 0, width = 0, height = 0;
  bool maximised = false;
};
// Where the next window mode opens (the place kept from the last run). A
// place that no desktop shows, or a size out of reason, is not taken; the
// window then opens centred at the largest whole scale that fits.
void SetWindowPlace(const WindowPlace& place);
// Window mode's place: where the window lies now, or where it lay before
// full screen covered the desktop. False while it has none.
bool GetWindowPlace(WindowPlace& place);
// As the player dragging the window's border would (the script runner).
void ResizeWindow(int width, int height);
// The icon the window system shows for the window (task bar, window list,
// Alt+Tab), from a picture file with see-through parts.
bool SetWindowIcon(const std::string& path, std::string& error);
// True once per request: the window manager asked for the other display
// mode (its own full-screen key or menu entry).
bool DisplayModeRequested();

// The game window as the window system knows it, and the window that has the
// keyboard focus (null when another application has it).
using WindowHandle = const void*;
WindowHandle GameWindow();
WindowHandle ActiveWindow();

void SetClsColor(int r, int g, int b);
void Cls();

// Presents the frame, holds the loop to 60 frames a second, then reads the
// pending window-system events and calls the present hook.
void Flip();
uint64_t FramesPresented();

// The next Flip shows the last frame again as it is, with nothing drawn for
// it: for a screen that knows its frame would be the very same. The events
// and the hook run as for any frame; on the real clock the Flip sleeps
// through the frames after it until input comes (a quarter of a second at
// most) and counts them. False when there is no last frame to show; the
// screen then draws its frame as usual.
bool RepeatLastFrame();

// Called at the end of every Flip; the script runner feeds its input here.
void SetPresentHook(std::function<void()> hook);

// While off, every Flip runs as ever (clock, events, hook) but leaves the
// screen as it was: the script runner's way through the logo and the title,
// which no check looks at, at a fraction of their drawing's cost. The first
// frame after it is switched back on is drawn in full.
void DrawFrames(bool on);

// Frames are drawn only where they differ from the last. For tests and
// measures: with compare on, every frame drawn in part is drawn again in
// full and the two pictures compared (a difference is told on standard
// error and counted); with full on, every frame is drawn in full.
void CompareFramesWithFullRedraw(bool compare);
int FramesUnlikeFullRedraw();
void DrawFramesInFull(bool full);

// The last presented frame, RGBA bytes row by row (valid until the next draw).
bool ReadScreen(std::vector<uint8_t>& rgba, int& width, int& height);
bool SaveScreenPng(const std::string& path, std::string& error);
// What the window shows: the screen scaled into it, with its borders.
bool ReadWindow(std::vector<uint8_t>& rgba, int& width, int& height);
bool SaveWindowPng(const std::string& path, std::string& error);

// Inside the platform layer only: the SDL objects behind the display and the
// draw state. No other folder includes SDL.
#pragma once

#include <SDL.h>

#include <chrono>
#include <functional>

#include "platform/display.h"
#include "platform/draw.h"

struct PlatformContext {
  bool headless = false;
  bool initialised = false;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* target = nullptr;  // the game's screen, drawn at its exact size
  SDL_Texture* disc = nullptr;    // a white disc, scaled to draw ovals
  Uint32 windowFormat = SDL_PIXELFORMAT_ARGB8888;  // the window's pixels, ARGB8888 or XRGB8888 (RGB888)
  int screenWidth = 0, screenHeight = 0;
  int fullScreen = 0;
  bool vsync = false;
  bool software = false;  // the renderer draws on the processor
  bool straight = false;  // frames are drawn straight into the window, not the off-screen picture
  // Only a focus-lost event takes it away: a window that was never given the
  // focus (no window manager hands it out) still takes clicks at once.
  bool hasFocus = true;

  // Window mode's place, kept while full screen covers the desktop.
  WindowPlace windowed;
  bool placed = false;  // windowed holds a place
  bool shown = false;
  // What the window manager last said of full screen (-1 before it said
  // anything), when the game last switched itself, and whether the window
  // manager has asked for the other mode since.
  int managerFullScreen = -1;
  std::chrono::steady_clock::time_point switchedAt{};
  bool modeRequested = false;

  // Draw state.
  Uint8 red = 255, green = 255, blue = 255;
  float alpha = 1.0f;
  Blend blend = Blend::Alpha;
  float scaleX = 1.0f, scaleY = 1.0f, rotation = 0.0f;
  const struct Font* font = nullptr;
  Uint8 clsRed = 0, clsGreen = 0, clsBlue = 0;

  std::chrono::steady_clock::time_point lastPresent{};
  uint64_t framesPresented = 0;
  bool framesDrawn = true;  // off: frames are presented without a picture
  std::function<void()> presentHook;
};

PlatformContext& Ctx();

// Window mode's place follows the player's moves and drags; a maximised,
// minimised or full-screen window's place is not its own.
void NoteWindowPlace();

// Where the game's screen lands inside the window, in window coordinates.
SDL_Rect ScreenPlacement(int outputWidth, int outputHeight);
// An opaque picture drawn at full alpha with the ordinary blend needs no
// blending at all.
bool DrawsPlainly(bool opaque);
void ApplyBlend(SDL_Texture* texture, bool opaque = false, bool untinted = false);
SDL_BlendMode CurrentBlendMode();
void PurgeTextCache(bool everything);

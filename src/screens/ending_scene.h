// What the ending screen keeps for its one run, and how it moves from one
// frame to the next: the glow turns and brightens, Vashek's head fades in,
// then the text rises from below the screen and pushes the head up until
// the head reaches its resting height.
#pragma once

enum EndingScroll { scrollWaiting = 0, scrollRising = 1, scrollStopped = 2 };

struct EndingScene {
  int screenWidth = 0, screenHeight = 0;
  float headX = 0, headY = 0;
  float textBaseY = 0;  // top of the first line
  float spin = 0;       // the glow's angle in degrees
  float glowAlpha = 0;
  float headAlpha = 0.01f;
  int scroll = scrollWaiting;
  int brightness = 255;  // colour of everything drawn, falling to black when leaving
  int leaving = 0;       // Escape was hit
};

// A fresh scene for a screen of that size, the head on its centre and the
// text just below its bottom edge.
EndingScene StartEnding(int screenWidth, int screenHeight);
// Moves the scene to another screen size (F3), keeping everything where it
// was relative to the centre.
void RecentreEnding(EndingScene& scene, int screenWidth, int screenHeight);
// Before each frame is drawn: the glow turns and brightens up to a quarter,
// the head fades in and, once whole, lets the text rise.
void StepEnding(EndingScene& scene);
// After a presented frame: darkens the scene once Escape has been hit;
// true when the fade has reached black and the screen is over.
bool EndingFadedOut(EndingScene& scene);

// The option controls in the bottom-left and bottom-right corners of the
// title and of the in-game menu: Help, Credits, the language flags and the
// two volume sliders, with the help and credits panels they open.
#pragma once

#include <string>

// What the controls remember between frames.
struct OptionControls {
  int helpButtonHeld = 0, creditsButtonHeld = 0;
  float soundBarAlpha = 0.5f, musicBarAlpha = 0.5f;  // brighten under the pointer
  int draggingSound = 0, draggingMusic = 0;
  int soundDragY = 0, musicDragY = 0;  // the pointer y at the last drag step
  bool operator==(const OptionControls&) const = default;
};

extern OptionControls optionControls;

// Draws and handles the controls for one frame, after the screen's own
// buttons. While a fade-out runs (frozen) only the volume controls are drawn.
void DrawOptions(int frozen);

// The volume sliders, a file of their own; the help and credits panels
// DrawOptions opens are declared with their frame in panel_frame.h.
void DrawVolumeControls();

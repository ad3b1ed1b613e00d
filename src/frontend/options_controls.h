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
};

extern OptionControls optionControls;

// Draws and handles the controls for one frame, after the screen's own
// buttons. While a fade-out runs (frozen) only the volume controls are drawn.
void DrawOptions(int frozen);

// The parts DrawOptions puts together, one file each.
void DrawVolumeControls();
void DrawHelpPanel();
void DrawCreditsPanel();
// The top-left corner of the help and credits frame, centred on the play area.
void HelpFrameCorner(int& left, int& top);
// A panel's caption centred near its top, in black under white.
void DrawPanelTitle(const std::string& title, int left, int top);

// The window's place between runs, in "window.dat" beside the options file:
// one line of text, "X Y WIDTH HEIGHT MAXIMISED" (MAXIMISED 0 or 1): where
// the window mode's frame has its corner on the desktop, the size of its
// inside, and whether it is maximised.
#pragma once

#include <string>

#include "platform/display.h"

std::string EncodeWindowPlace(const WindowPlace& place);
// False when the text is no such line.
bool DecodeWindowPlace(const std::string& text, WindowPlace& place);

// Reads the file into the display's next window mode when it exists; a
// damaged one is said so on standard error and the window opens at its
// first place.
void ReadWindowPlaceFile();
// Replaces the file with the window mode's place, when it has one.
void WriteWindowPlaceFile();

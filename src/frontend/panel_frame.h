// The framed panels of the title and of the in-game menu (help and credits)
// and the drawing they share: the frame centred on the play area and a
// caption near its top.
#pragma once

#include <string>

// The panels themselves, one file each; the option controls open them.
void DrawHelpPanel();
void DrawCreditsPanel();

// The top-left corner of the help and credits frame, centred on the play area.
void HelpFrameCorner(int& left, int& top);
// Draws the frame in full colour and gives its top-left corner.
void DrawHelpFrame(int& left, int& top);
// A panel's caption centred near its top, in black under white.
void DrawPanelTitle(const std::string& title, int left, int top);

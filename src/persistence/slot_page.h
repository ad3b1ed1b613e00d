// What the save and load pages share: the page itself with its title, the
// five slot buttons, the cancel hint and the notice that says why a game was
// not saved, loaded or deleted. Both pages are modal: they run their own
// frames while the world stands still and the sound waits.
#pragma once

#include <string>

#include "state/game_state.h"

struct Font;

// Entering a page: the sound pauses, the mouse is flushed and the slot
// captions are read from the files again. Returns the screen to go back to.
Screen EnterSlotPage(Screen page);
void LeaveSlotPage(Screen previous);

// The start of one frame: F3, the plain pointer, the background and the title.
void BeginSlotPageFrame(const std::string& title);

// How a slot button looks and whether it takes the pointer.
enum class SlotLook { Normal, Selected, Greyed };

// The caption as it fits width pixels in the current font: a longer one (a
// damaged file's numbers) loses its end, marked by "...".
std::string FitSlotCaption(const std::string& caption, int width);

// Slot 1 to 5; returns 1 on the frame it is chosen.
int SlotButton(int slot, bool reacts, SlotLook look);

// The Escape hint at the foot of the screen.
void DrawCancelHint(const std::string& hint);

// A red line centred at y of the play area, over a black copy one pixel left.
void DrawRedLine(const std::string& text, int y);
// The same in green, for what went well.
void DrawGoodNewsLine(const std::string& text, int y);

// The failure notice kept in the panels: its red headline at y and the
// reason in a smaller font below it, wrapped to the play area's width.
void DrawSlotPageNotice(int y, const Font* headlineFont);
void SetSlotPageNotice(const std::string& headline, const std::string& reason);
void ClearSlotPageNotice();

// The pointer, then the frame is shown.
void EndSlotPageFrame();

// The push buttons of every menu, page and dialog: pressed while the left
// button is held over them (the pointer shows the pressed hand and the click
// sounds once), chosen when the button is released over them; moving off
// releases them without choosing.
#pragma once

#include <string>

struct Image;

// One frame of a button's input. held survives between frames. Returns 1 on
// the frame the button is chosen.
int PushButton(bool over, int& held);
// The same with the flag kept as "0"/"1" in a menu table cell.
int PushButton(bool over, std::string& heldCell);
// Puts the flag into such a cell.
void SetHeldCell(std::string& heldCell, bool held);

// Whether the pointer is over a w x h box at (x, y).
bool PointerOver(int x, int y, int w, int h);

// A label at (x, y): over the button it is yellow over a black copy one
// pixel up and left; otherwise it is drawn in the current colour.
void DrawButtonLabel(const std::string& label, float x, float y, bool over);

// A long menu button at (x, y) of the screen with its label centred in the
// current font and colour; drawn pressed (4 pixels lower) while held. A
// greyed button is drawn pressed with a grey label.
void DrawLongButton(int x, int y, const std::string& label, bool held, bool over, bool greyed = false);
// An empty save slot on the load page: the plain button, its grey label 4
// pixels lower.
void DrawEmptySlotButton(int x, int y, const std::string& label);

// A small button of the dialog strip (142 x 37) at (x, y) of the screen with
// its label centred in the current font; drawn 3 pixels lower while held. An
// inactive button is only drawn. Returns 1 on the frame it is chosen.
int SmallButton(int x, int y, const std::string& label, int& held, bool active = true);

// A long button drawn at three quarters of its size at (x, y) of the screen
// (the corner buttons of the title and the options), its label centred in
// the current font. Pressed buttons sit 4 pixels lower; a lit label stays
// yellow. Returns 1 on the frame it is chosen.
int ShortButton(int x, int y, const std::string& label, int& held, bool active, bool shownPressed = false,
                bool lit = false);

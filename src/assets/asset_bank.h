// Every picture and font of the game, loaded once at start-up and kept for
// the life of the program.
#pragma once

#include "assets/image_table.h"

struct Image;
struct Font;

extern Image* images[imageCount];
// The long button of menus and dialogs, and its pressed look.
extern Image* imgButton;
extern Image* imgButtonPressed;

extern Font* font20;
extern Font* font22;
extern Font* font24;
extern Font* font16;
extern Font* font18;
extern Font* font66;
extern Font* font26;
extern Font* font30;
extern Font* font45;

// Loads the pictures in table order, centres the handles that the table
// marks, then loads the nine fonts. A missing or unreadable file ends the
// program with one line naming it.
void LoadAssets();
void LoadFonts();

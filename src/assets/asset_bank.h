// Every picture and font of the game, loaded once and kept for the life of
// the program: at start-up, but for the backgrounds of the display mode not
// in use, which wait for the first switch.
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
// program with one line naming it. Each of these loads only what is not
// loaded yet.
void LoadAssets();
void LoadFonts();
// What the loading screen of a display mode draws: its picture and font30.
void LoadLoadingScreenAssets(int fullScreen);
// Everything but the two backgrounds of the other display mode; the long
// button gets its pictures.
void LoadAssetsFor(int fullScreen);
// The same behind the studio logo, whose picture is loaded first: the
// loading starts, goes on between the logo's frames and is finished (with
// the fonts) before the title needs it.
void LoadLogoPicture();
void StartLoadingAssetsFor(int fullScreen);
void ContinueLoadingAssets();
void FinishLoadingAssets();
bool PicturesLoadingBehind();  // started and not all taken yet
// The long button's two pictures, at once if they are not loaded yet (any
// loading under way is finished first): the menus are laid out by its size.
void LoadButtonPictures();
// The two backgrounds of a display mode, on the first switch to it.
void LoadModeBackgrounds(int fullScreen);

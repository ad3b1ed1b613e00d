// A picture file read whole into the drawing format (ARGB8888): the game's
// own PNG pictures by the quick reader, any other PNG or BMP by the image
// library. Null with a message naming the file for anything else.
#pragma once

#include <string>

struct SDL_Surface;

SDL_Surface* ReadPictureFile(const std::string& path, std::string& error);

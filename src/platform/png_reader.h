// The game's own PNG pictures read in one go: 8-bit RGB or RGBA, not
// interlaced, as its tools write them. The whole file is inflated at once
// and each row unfiltered straight into the drawing format, where the
// general image reader inflates in small steps and converts afterwards.
#pragma once

#include <string>

struct SDL_Surface;

// The widest or tallest picture any reader accepts, far above the largest
// the game ships (2016 pixels wide): a damaged header asks for no more.
constexpr long long mostPictureSide = 16384;

// A new ARGB8888 surface, or null for any other kind of file (another
// format, another PNG colour type, a colour key) and for a damaged one: the
// general reader then reads it and names what is wrong.
SDL_Surface* ReadPlainPng(const std::string& bytes);

// A new ARGB8888 surface of its own memory, left as it comes: a surface
// made the usual way is zero-filled first, only to be written over.
SDL_Surface* UnclearedArgbSurface(int width, int height);

/*
 * Turns a picture file into rows of plain colour values that can be looked up by position, with
 * the file's transparency dropped.
 */
#include "platform/pixmap.h"

#include <SDL.h>

#include "platform/picture_file.h"

bool LoadPixelMap(const std::string& path, PixelMap& map, std::string& error) {
  SDL_Surface* loaded = ReadPictureFile(path, error);
  if (!loaded) return false;
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
  SDL_FreeSurface(loaded);
  if (!surface) {
    error = std::string("cannot convert ") + path + ": " + SDL_GetError();
    return false;
  }
  // Nothing in map is touched before this point, so a picture that fails to load or convert leaves
  // the caller's old map whole.
  map.width = surface->w;
  map.height = surface->h;
  map.pixels.resize(static_cast<size_t>(map.width) * map.height);
  SDL_LockSurface(surface);
  for (int y = 0; y < map.height; y++) {
    // Rows are stepped by pitch, counted in bytes, because a surface row may be padded beyond
    // width * 4.
    const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < map.width; x++) map.pixels[static_cast<size_t>(y) * map.width + x] = row[x] & 0xFFFFFF;
  }
  SDL_UnlockSurface(surface);
  SDL_FreeSurface(surface);
  return true;
}

void ReadPixel(const PixelMap& map, int x, int y, int& r, int& g, int& b) {
  if (x < 0 || y < 0 || x >= map.width || y >= map.height) {
    r = g = b = 0;
    return;
  }
  uint32_t p = map.pixels[static_cast<size_t>(y) * map.width + x];
  r = (p >> 16) & 255;
  g = (p >> 8) & 255;
  b = p & 255;
}

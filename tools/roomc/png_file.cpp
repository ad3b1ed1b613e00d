#include "png_file.h"

#include <SDL.h>
#include <SDL_image.h>

bool SavePng(const Canvas& canvas, const std::string& path, std::string& error) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, canvas.width, canvas.height, 24, SDL_PIXELFORMAT_RGB24);
  if (!surface) {
    error = SDL_GetError();
    return false;
  }
  for (int y = 0; y < canvas.height; y++) {
    auto* row = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch;
    for (int x = 0; x < canvas.width; x++) {
      const Rgb& p = canvas.pixels[static_cast<size_t>(y) * canvas.width + x];
      row[x * 3] = p.r;
      row[x * 3 + 1] = p.g;
      row[x * 3 + 2] = p.b;
    }
  }
  const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  if (!ok) error = "cannot write " + path + ": " + SDL_GetError();
  SDL_FreeSurface(surface);
  return ok;
}

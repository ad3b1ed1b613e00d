#include "platform/picture_file.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/files.h"
#include "platform/png_reader.h"

namespace {
// Far above the largest picture the game ships.
constexpr size_t mostPictureBytes = size_t{64} << 20;

// The picture in the renderers' own format. The pixels are converted
// straight into fresh memory: a new surface would first be zero-filled,
// only to be written over.
SDL_Surface* InDrawingFormat(SDL_Surface* loaded) {
  if (loaded->format->format == SDL_PIXELFORMAT_ARGB8888) return loaded;
  if (SDL_ISPIXELFORMAT_INDEXED(loaded->format->format)) {  // a palette needs the surface converter
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    return surface;
  }
  SDL_Surface* surface = UnclearedArgbSurface(loaded->w, loaded->h);
  if (surface && SDL_ConvertPixels(loaded->w, loaded->h, loaded->format->format, loaded->pixels, loaded->pitch,
                                   SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch) != 0) {
    SDL_FreeSurface(surface);
    surface = nullptr;
  }
  SDL_FreeSurface(loaded);
  return surface;
}

// Only the kinds of picture the game ships are decoded: from a damaged file
// the image library would otherwise try every format it knows (vector
// drawings, layered paintings...), with readers the game never needs.
SDL_Surface* DecodeShippedKind(const std::string& bytes) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return nullptr;
  SDL_Surface* loaded = nullptr;
  if (IMG_isPNG(rw)) loaded = IMG_LoadPNG_RW(rw);
  else if (IMG_isBMP(rw)) loaded = IMG_LoadBMP_RW(rw);
  else SDL_SetError("it is neither a PNG nor a BMP picture");
  SDL_RWclose(rw);
  return loaded;
}
}  // namespace

// The game's own PNG files are read by the quick reader; anything else, and
// anything it refuses, by the general one, which names what is wrong.
SDL_Surface* ReadPictureFile(const std::string& path, std::string& error) {
  std::string bytes;
  if (!ReadWholeFile(path, bytes, mostPictureBytes)) {
    error = "cannot read " + path + ": it is missing, not a plain file, or too large";
    return nullptr;
  }
  if (SDL_Surface* surface = ReadPlainPng(bytes)) return surface;
  SDL_Surface* loaded = DecodeShippedKind(bytes);
  if (!loaded) {
    error = "cannot read " + path + ": " + SDL_GetError();
    return nullptr;
  }
  SDL_Surface* surface = InDrawingFormat(loaded);
  if (!surface) error = "cannot convert " + path + ": " + SDL_GetError();
  return surface;
}

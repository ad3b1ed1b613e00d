#include "platform/picture_file.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdlib>

#include "platform/files.h"
#include "platform/png_reader.h"

namespace {
// Far above the largest picture the game ships (2016 pixels wide).
constexpr size_t mostPictureBytes = size_t{64} << 20;
constexpr long long mostPicturePixels = 16LL << 20;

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

// The size a PNG or BMP header declares, or false when there is no header.
bool DeclaredSize(const std::string& bytes, long long& width, long long& height) {
  auto byte = [&](size_t i) { return static_cast<long long>(static_cast<unsigned char>(bytes[i])); };
  if (bytes.size() >= 24 && bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0) {  // IHDR, big-endian
    width = byte(16) << 24 | byte(17) << 16 | byte(18) << 8 | byte(19);
    height = byte(20) << 24 | byte(21) << 16 | byte(22) << 8 | byte(23);
    return true;
  }
  if (bytes.size() >= 26 && bytes.compare(0, 2, "BM") == 0) {  // little-endian, signed
    width = static_cast<int32_t>(byte(18) | byte(19) << 8 | byte(20) << 16 | byte(21) << 24);
    height = static_cast<int32_t>(byte(22) | byte(23) << 8 | byte(24) << 16 | byte(25) << 24);
    return true;
  }
  return false;
}

// A damaged header can declare a picture of gigabytes, which the image
// library would try to allocate before finding the file short.
bool SizeFits(const std::string& bytes) {
  long long width = 0, height = 0;
  if (!DeclaredSize(bytes, width, height)) return true;  // the library names what it is
  width = std::llabs(width);
  height = std::llabs(height);
  return width <= mostPictureSide && height <= mostPictureSide && width * height <= mostPicturePixels;
}

// Whether every chunk of a PNG lies inside the file: the image library
// would first reserve what a damaged length claims, then find it missing.
bool PngChunksFit(const std::string& bytes) {
  auto length = [&](size_t at) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    return static_cast<size_t>(p[0]) << 24 | static_cast<size_t>(p[1]) << 16 | static_cast<size_t>(p[2]) << 8 | p[3];
  };
  for (size_t at = 8; at <= bytes.size() && bytes.size() - at >= 12; at += 12 + length(at)) {
    if (length(at) > bytes.size() - at - 12) return false;
    if (bytes.compare(at + 4, 4, "IEND") == 0) return true;
  }
  return false;
}

// Only the kinds of picture the game ships are decoded: from a damaged file
// the image library would otherwise try every format it knows (vector
// drawings, layered paintings...), with readers the game never needs.
SDL_Surface* DecodeShippedKind(const std::string& bytes) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return nullptr;
  SDL_Surface* loaded = nullptr;
  if (!SizeFits(bytes)) SDL_SetError("its header declares a picture larger than any the game has");
  else if (IMG_isPNG(rw) && !PngChunksFit(bytes)) SDL_SetError("it is cut short, or a chunk claims more than it holds");
  else if (IMG_isPNG(rw)) loaded = IMG_LoadPNG_RW(rw);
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

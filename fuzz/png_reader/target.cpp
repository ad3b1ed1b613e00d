// The game's own quick PNG reader, straight from memory: whatever the bytes,
// it returns a whole picture or nothing (the general reader then takes the
// file and names the fault), and never reads or writes past what it has.
#include <SDL.h>

#include <string>

#include "platform/png_reader.h"
#include "support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  SDL_Surface* picture = ReadPlainPng(bytes);
  if (!picture) return 0;
  // Every pixel of what it gives is there to be read.
  volatile uint32_t sum = 0;
  for (int y = 0; y < picture->h; y++) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(picture->pixels) + y * picture->pitch);
    for (int x = 0; x < picture->w; x++) sum = sum + row[x];
  }
  SDL_FreeSurface(picture);
  return 0;
}

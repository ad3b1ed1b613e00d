/*
 * Decodes the common kind of PNG from memory into an ARGB8888 surface. The chunk walk checks the
 * file and joins its compressed data, one inflate call yields all rows, each led by its filter
 * byte, and the rows are then unfiltered and converted from top to bottom. Each stage relies on
 * the limits checked by the one before it. Any refusal ends in null without a message, and what
 * was allocated on the way is released.
 */
#include "platform/png_reader.h"

#include <SDL.h>
#include <libdeflate.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace {
constexpr uint8_t signature[8] = {137, 'P', 'N', 'G', 13, 10, 26, 10};
constexpr int colourRgb = 2, colourRgba = 6;  // colour types of the header
// The order matters: the values 0 to 4 are the filter bytes as they stand in the file.
enum Filter : uint8_t { filterNone, filterSub, filterUp, filterAverage, filterPaeth };

// Each byte is widened before the shift, since a top byte of 128 or more would not fit a signed
// int. The bytes 0, 0, 1, 2 give 258.
uint32_t BigEndian(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 | p[3];
}

struct Picture {
  int width = 0, height = 0;
  int channels = 0;  // 3: RGB, 4: RGBA
  std::vector<uint8_t> compressed;  // every data chunk, joined
};

// The sides are checked while still unsigned, so the casts to int cannot turn them negative. The
// last three bytes are compression, filter method and interlacing; an interlaced picture has
// another row layout, which Unpack could not follow.
bool ReadHeader(const uint8_t* data, uint32_t length, Picture& picture) {
  if (length != 13) return false;
  const uint32_t width = BigEndian(data), height = BigEndian(data + 4);
  const int depth = data[8], colour = data[9];
  if (width == 0 || height == 0 || width > mostPictureSide || height > mostPictureSide || depth != 8) return false;
  if ((colour != colourRgb && colour != colourRgba) || data[10] != 0 || data[11] != 0 || data[12] != 0) return false;
  picture.width = static_cast<int>(width);
  picture.height = static_cast<int>(height);
  picture.channels = colour == colourRgb ? 3 : 4;
  return true;
}

// Walks the chunks, each checked against its check sum. Any chunk that
// changes the pixels and is not handled here (a palette, a colour key)
// leaves the file to the general reader; the others change nothing drawn.
bool ReadChunks(const std::string& bytes, Picture& picture) {
  const auto* file = reinterpret_cast<const uint8_t*>(bytes.data());
  const size_t size = bytes.size();
  if (size < sizeof signature || std::memcmp(file, signature, sizeof signature) != 0) return false;
  // A chunk takes 12 bytes besides its data: length, type and check sum, 4 each. As at never
  // passes size, the unsigned subtractions here and in the length check cannot wrap.
  for (size_t at = sizeof signature; size - at >= 12;) {
    const uint32_t length = BigEndian(file + at);
    if (length > size - at - 12) return false;
    const uint8_t* type = file + at + 4;
    const uint8_t* data = type + 4;
    // The sum covers the type and the data but not the length, hence length + 4 bytes from type.
    if (libdeflate_crc32(0, type, length + 4) != BigEndian(data + length)) return false;
    const bool first = at == sizeof signature;
    at += 12 + static_cast<size_t>(length);
    // Refuses both a file that starts with another chunk and one with a second header, which would
    // change the size halfway.
    if (first != (std::memcmp(type, "IHDR", 4) == 0)) return false;
    if (first) {
      if (!ReadHeader(data, length, picture)) return false;
    } else if (std::memcmp(type, "IDAT", 4) == 0) {
      // The chunks are slices of one zlib stream, cut at arbitrary places, so they can only be
      // inflated once joined.
      picture.compressed.insert(picture.compressed.end(), data, data + length);
    } else if (std::memcmp(type, "IEND", 4) == 0) {
      return !picture.compressed.empty();
    } else if (std::memcmp(type, "tRNS", 4) == 0 || !(type[0] & 0x20)) {
      return false;  // a colour key, or a critical chunk this reader does not know
    }
  }
  return false;  // cut short
}

// Picks the neighbour closest to left + up - upLeft. Ties must go to left, then up, as the encoder
// did, or the rest of the picture goes wrong. The guess needs an int: left 10, up 20 and upLeft 40
// give -10, whose distances 20, 30 and 50 choose left.
uint8_t Paeth(int left, int up, int upLeft) {
  const int guess = left + up - upLeft;
  const int toLeft = std::abs(guess - left), toUp = std::abs(guess - up), toUpLeft = std::abs(guess - upLeft);
  if (toLeft <= toUp && toLeft <= toUpLeft) return static_cast<uint8_t>(left);
  return static_cast<uint8_t>(toUp <= toUpLeft ? up : upLeft);
}

// Undoes a row's filter in place; previous is the row above, unfiltered
// (zeros above the first).
bool Unfilter(uint8_t filter, uint8_t* row, const uint8_t* previous, size_t length, size_t step) {
  switch (filter) {
    case filterNone:
      return true;
    case filterSub:
      // The first pixel has no left neighbour and stays as stored. Going forwards matters, as each
      // byte builds on one already restored; sums wrap at 256, so 250 + 10 gives 4.
      for (size_t i = step; i < length; i++) row[i] = static_cast<uint8_t>(row[i] + row[i - step]);
      return true;
    case filterUp:
      for (size_t i = 0; i < length; i++) row[i] = static_cast<uint8_t>(row[i] + previous[i]);
      return true;
    case filterAverage:
      // The two neighbours are added as ints and halved before any wrapping: 200 and 100 give 150.
      for (size_t i = 0; i < length; i++)
        row[i] = static_cast<uint8_t>(row[i] + ((i >= step ? row[i - step] : 0) + previous[i]) / 2);
      return true;
    case filterPaeth:
      for (size_t i = 0; i < length; i++)
        row[i] = static_cast<uint8_t>(
            row[i] + Paeth(i >= step ? row[i - step] : 0, previous[i], i >= step ? previous[i - step] : 0));
      return true;
    default:
      return false;
  }
}

void ToArgb(const uint8_t* row, int width, int channels, Uint32* out) {
  for (int x = 0; x < width; x++, row += channels) {
    const Uint32 alpha = channels == 4 ? row[3] : 0xFF;
    out[x] = alpha << 24 | static_cast<Uint32>(row[0]) << 16 | static_cast<Uint32>(row[1]) << 8 | row[2];
  }
}

// Expects height rows of length + 1 bytes each and overwrites them, so the row above is already
// restored when the next one needs it.
SDL_Surface* Unpack(const Picture& picture, uint8_t* rows) {
  SDL_Surface* surface = UnclearedArgbSurface(picture.width, picture.height);
  if (!surface) return nullptr;
  const size_t length = static_cast<size_t>(picture.width) * picture.channels, stride = length + 1;
  const std::vector<uint8_t> zeros(length, 0);
  for (int y = 0; y < picture.height; y++) {
    uint8_t* row = rows + y * stride;
    const uint8_t* previous = y > 0 ? row - stride + 1 : zeros.data();
    if (!Unfilter(row[0], row + 1, previous, length, static_cast<size_t>(picture.channels))) {
      SDL_FreeSurface(surface);
      return nullptr;
    }
    ToArgb(row + 1, picture.width, picture.channels,
           reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch));
  }
  return surface;
}
}  // namespace

SDL_Surface* UnclearedArgbSurface(int width, int height) {
  const int pitch = width * 4;
  // The memory must come from SDL's allocator, because SDL_FreeSurface will release it with
  // SDL_free.
  void* pixels = SDL_malloc(static_cast<size_t>(pitch) * height);
  if (!pixels) return nullptr;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) {
    SDL_free(pixels);
    return nullptr;
  }
  surface->flags &= ~SDL_PREALLOC;  // the surface owns its pixels: freeing it frees them
  return surface;
}

SDL_Surface* ReadPlainPng(const std::string& bytes) {
  Picture picture;
  if (!ReadChunks(bytes, picture)) return nullptr;
  const size_t stride = static_cast<size_t>(picture.width) * picture.channels + 1;
  // For 1000 by 1000 RGBA this is 4001 * 1000 = 4001000 bytes, so the check below wants at least
  // 3876 compressed bytes.
  const size_t size = stride * picture.height;
  // Deflate packs at most 1032 bytes into one: a header asking for more is
  // damaged, and nothing that large is reserved for it.
  if (size / 1032 > picture.compressed.size()) return nullptr;
  const std::unique_ptr<uint8_t[]> rows(new (std::nothrow) uint8_t[size]);  // all written by the inflater or refused
  if (!rows) return nullptr;
  libdeflate_decompressor* inflater = libdeflate_alloc_decompressor();
  if (!inflater) return nullptr;
  // With null for the output length, success means that exactly size bytes came out; a shorter
  // stream fails, so Unpack never reads unwritten rows.
  const libdeflate_result result = libdeflate_zlib_decompress(inflater, picture.compressed.data(),
                                                              picture.compressed.size(), rows.get(), size, nullptr);
  libdeflate_free_decompressor(inflater);
  return result == LIBDEFLATE_SUCCESS ? Unpack(picture, rows.get()) : nullptr;
}

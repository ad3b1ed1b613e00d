// The quick PNG reader gives the very pixels the general reader gives, for
// every picture of the game, and refuses whatever it does not read itself
// (damaged files included), so that the general reader can name the fault.
#include "platform/png_reader.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/files.h"
#include "runner/run_game.h"
#include "support/headless_platform.h"

namespace {
namespace fs = std::filesystem;

// Expects four bytes per pixel. Rows are found by the pitch, which may be larger than the width
// times four, and the padding is left out, so two surfaces with different pitches still compare
// equal.
std::vector<Uint32> Pixels(SDL_Surface* surface) {
  std::vector<Uint32> out;
  for (int y = 0; y < surface->h; y++) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
    out.insert(out.end(), row, row + surface->w);
  }
  return out;
}

// What the general reader makes of the bytes, in the drawing format.
std::vector<Uint32> GeneralRead(const std::string& bytes) {
  // The stream reads straight from the string's memory, which must outlive the call; the final 1
  // makes the loader close the stream.
  SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
  if (!loaded) return {};
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  auto out = Pixels(argb);
  SDL_FreeSurface(argb);
  return out;
}

// Null from the reader means it refused the bytes.
bool QuickReaderTakes(const std::string& bytes) {
  SDL_Surface* surface = ReadPlainPng(bytes);
  SDL_FreeSurface(surface);
  return surface != nullptr;
}

class PngReader : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { StartHeadlessPlatform(false); }
  static void TearDownTestSuite() { PlatformShutdown(); }
  // A check that returns early cannot be used in a function with a result, so a failed read is
  // reported here and the test goes on with what was read.
  static std::string Bytes(const std::string& name) {
    std::string bytes;
    EXPECT_TRUE(ReadWholeFile((fs::path(GameDir()) / name).string(), bytes)) << name;
    return bytes;
  }
};

// A .map picture must be taken by the quick reader, while a .png may be refused and is then
// skipped; the pixels are compared for whatever it takes.
TEST_F(PngReader, EveryPictureOfTheGameReadsAsTheGeneralReaderReadsIt) {
  int rooms = 0, pictures = 0;
  for (const char* folder : {"maps", "images"})
    for (const auto& entry : fs::directory_iterator(fs::path(GameDir()) / folder)) {
      const std::string ending = entry.path().extension().string();
      if (ending != ".map" && ending != ".png") continue;
      std::string bytes;
      ASSERT_TRUE(ReadWholeFile(entry.path().string(), bytes));
      SDL_Surface* quick = ReadPlainPng(bytes);
      if (ending == ".map") {
        ASSERT_NE(quick, nullptr) << entry.path() << ": the room pictures are plain RGB";
        rooms++;
      }
      if (!quick) continue;
      pictures++;
      EXPECT_TRUE(Pixels(quick) == GeneralRead(bytes)) << entry.path();
      SDL_FreeSurface(quick);
    }
  // These counts keep the test from passing on empty or missing content. An accepted room adds one
  // to both, so 60 rooms and no accepted .png would give 60 and 60 and fail the second check.
  EXPECT_GT(rooms, 50);
  EXPECT_GT(pictures, rooms);  // some pictures with see-through pixels too
}

// Rows filtered every way the PNG writer chooses, in both colour types.
TEST_F(PngReader, FilteredRowsOfColourAndAlphaReadAsTheGeneralReaderReadsThem) {
  ScratchFolder scratch;
  for (Uint32 format : {SDL_PIXELFORMAT_RGB24, SDL_PIXELFORMAT_ABGR8888}) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 97, 61, 32, format);
    ASSERT_NE(surface, nullptr);
    // Three for the first format, four for the second. A row of the first is 97 * 3 = 291 bytes,
    // which the pitch may round up, so the rows below are again found by the pitch.
    const int bytesPerPixel = surface->format->BytesPerPixel;
    for (int y = 0; y < surface->h; y++) {
      auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
      // The pattern changes with y % 3, so neighbouring rows differ in character. The cast wraps
      // at 256: at y 3, x 40 the sum is 283 and the byte stored is 27.
      for (int x = 0; x < surface->w * bytesPerPixel; x++)  // gradients, stripes and noise
        row[x] = static_cast<Uint8>(y % 3 == 0 ? x * 7 + y : y % 3 == 1 ? (x * x + y * 31) % 251 : (x / 5) * 40);
    }
    const std::string path = (fs::path(scratch.path) / (std::to_string(format) + ".png")).string();
    ASSERT_EQ(IMG_SavePNG(surface, path.c_str()), 0);
    SDL_FreeSurface(surface);
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(path, bytes));
    SDL_Surface* quick = ReadPlainPng(bytes);
    ASSERT_NE(quick, nullptr) << "format " << format;
    EXPECT_TRUE(Pixels(quick) == GeneralRead(bytes)) << "format " << format;
    SDL_FreeSurface(quick);
  }
}

TEST_F(PngReader, DamagedFilesAndOtherKindsAreLeftToTheGeneralReader) {
  const std::string room = Bytes("maps/map_4.map");
  // The undamaged room must be accepted first, or the refusals below would prove nothing about the
  // damage.
  ASSERT_TRUE(QuickReaderTakes(room));
  std::string flipped = room;
  // One bit changes and the length stays the same, so this case cannot be refused merely for being
  // short.
  flipped[flipped.size() / 2] = static_cast<char>(flipped[flipped.size() / 2] ^ 0x10);
  std::string badSignature = room;
  badSignature[1] = 'Q';
  // The 12 bytes cut in the third case are a PNG's closing chunk: length, type and checksum of
  // four bytes each, with no data. The picture data before it is still whole.
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"cut short", room.substr(0, room.size() / 2)},
      {"without its end", room.substr(0, room.size() - 12)},
      {"a byte changed", flipped},
      {"another signature", badSignature},
      {"a BMP picture", Bytes("images/hit.bmp")},
  };
  for (const auto& c : cases) EXPECT_FALSE(QuickReaderTakes(c.bytes)) << c.what;
}

}  // namespace

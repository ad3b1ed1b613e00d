// A picture file is read only as the kinds the game ships (PNG, BMP): any
// other kind, or no file at all, is refused with a message naming the file,
// never handed to a reader of some other format.
#include "platform/picture_file.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "runner/run_game.h"
#include "support/headless_platform.h"

namespace {
namespace fs = std::filesystem;

class PictureFile : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { StartHeadlessPlatform(false); }
  static void TearDownTestSuite() { PlatformShutdown(); }
  ScratchFolder scratch;

  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = (fs::path(scratch.path) / name).string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  static std::string GamePicture(const std::string& name) { return (fs::path(GameDir()) / name).string(); }
  // A picture of the game whose data chunk claims 654 MB.
  static std::string ClaimingMore() {
    std::string bytes = ReadText(GamePicture("images/seta.png"));
    const size_t data = bytes.find("IDAT");
    if (data != std::string::npos && data >= 4) bytes.replace(data - 4, 4, std::string("\x27\x00\x00\x00", 4));
    return bytes;
  }
};

TEST_F(PictureFile, ReadsTheKindsTheGameShips) {
  // The last name ends in .dat yet must read as a picture, so the file's ending cannot be what
  // decides its kind.
  for (const char* name : {"images/seta.png", "images/hit.bmp", "maps/map_1.dat"}) {
    std::string error;
    SDL_Surface* picture = ReadPictureFile(GamePicture(name), error);
    EXPECT_NE(picture, nullptr) << name << ": " << error;
    if (picture) {
      EXPECT_EQ(picture->format->format, SDL_PIXELFORMAT_ARGB8888) << name;
    }
    SDL_FreeSurface(picture);
  }
}

TEST_F(PictureFile, RefusesOtherKindsNamingTheFile) {
  const struct {
    const char* what;
    std::string path;
  } cases[] = {
      {"a vector drawing", Write("drawing.png", "<svg width=\"99999999\" height=\"9\"></svg>")},
      {"a GIF", Write("still.png", std::string("GIF89a\x01\x00\x01\x00\x00\x00\x00;", 14))},
      {"a BMP header declaring gigabytes",
       Write("huge.bmp", std::string("BM6l\0\0\0\0\0\0" "6\0\0\0(\0\0\0\xc0\0\0\0\0\x30\0\xff\x01\0\x18\0", 30) +
                             std::string(64, '\0'))},
      {"a data chunk claiming more than the file holds", Write("claims.png", ClaimingMore())},
      {"empty", Write("empty.png", "")},
      {"a folder", scratch.path},
      {"missing", (fs::path(scratch.path) / "missing.png").string()},
  };
  for (const auto& c : cases) {
    std::string error;
    SDL_Surface* picture = ReadPictureFile(c.path, error);
    EXPECT_EQ(picture, nullptr) << c.what;
    SDL_FreeSurface(picture);
    EXPECT_NE(error.find(c.path), std::string::npos) << c.what << ": " << error;
  }
}

}  // namespace

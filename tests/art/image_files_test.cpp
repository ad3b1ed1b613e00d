// Every picture the generator writes, checked against the image table: its
// exact size and frame layout, transparency kept to magenta, no empty
// frame, and frames that differ where the game shows them as different.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "assets/image_table.h"
#include "platform/pixmap.h"

namespace {

constexpr uint32_t kMagenta = 0xFF00FF;

std::string PathOf(const ImageSpec& spec) {
  std::string file = spec.file;
  file[file.find('\\')] = '/';
  return std::string(BRENMOOR_GAME_DIR) + "/" + file;
}

std::string NameOf(const ImageSpec& spec) {
  const std::string file = spec.file;
  return file.substr(file.find('\\') + 1);
}

PixelMap Load(const ImageSpec& spec) {
  PixelMap map;
  std::string error;
  EXPECT_TRUE(LoadPixelMap(PathOf(spec), map, error)) << error;
  return map;
}

int Columns(const ImageSpec& s) { return std::min(s.frames, 2048 / s.frameWidth); }

// The frame's pixels, row by row.
std::vector<uint32_t> FramePixels(const PixelMap& map, const ImageSpec& s, int frame) {
  const int x0 = (frame % Columns(s)) * s.frameWidth, y0 = (frame / Columns(s)) * s.frameHeight;
  std::vector<uint32_t> out;
  for (int y = 0; y < s.frameHeight; y++)
    for (int x = 0; x < s.frameWidth; x++) out.push_back(map.pixels[static_cast<size_t>(y0 + y) * map.width + x0 + x]);
  return out;
}

// A pixel that is not magenta but would show as a pink fringe round it.
bool NearMagenta(uint32_t p) {
  const int r = p >> 16 & 255, g = p >> 8 & 255, b = p & 255;
  return p != kMagenta && r > 220 && b > 220 && g < 50;
}

// Strips whose frames are slices of one bar: their frames may repeat.
const std::set<std::string> sliced = {"barra_vazia.bmp", "barra_energia.bmp", "barra_level.bmp", "barra_envenenada.bmp",
                                      "barra_som.bmp",   "barra_musica.bmp",  "fog.bmp"};
// Sheets drawn from the item table: cells no item uses stay empty, and
// items may share a look.
const std::set<std::string> itemSheets = {"itens.bmp", "chaves.bmp", "mouse.bmp"};

class ArtImage : public testing::TestWithParam<ImageSpec> {};

TEST_P(ArtImage, StripHasTheTableLayoutAndNoEmptyOrRepeatedFrame) {
  const ImageSpec& s = GetParam();
  const PixelMap map = Load(s);
  ASSERT_GT(map.width, 0);
  if (s.frameWidth == 0) return;  // single pictures: sizes below
  const int rows = (s.frames + Columns(s) - 1) / Columns(s);
  ASSERT_EQ(map.width, Columns(s) * s.frameWidth);
  ASSERT_EQ(map.height, rows * s.frameHeight);
  std::vector<std::vector<uint32_t>> frames;
  for (int f = 0; f < s.frames; f++) {
    frames.push_back(FramePixels(map, s, f));
    bool drawn = false;
    for (uint32_t p : frames.back()) drawn |= p != kMagenta;
    EXPECT_TRUE(drawn || itemSheets.count(NameOf(s))) << "frame " << f << " is empty";
  }
  if (sliced.count(NameOf(s)) || itemSheets.count(NameOf(s))) return;
  for (int a = 0; a < s.frames; a++)
    for (int b = a + 1; b < s.frames; b++) EXPECT_FALSE(frames[a] == frames[b]) << "frames " << a << " and " << b << " are the same";
}

TEST_P(ArtImage, MaskedPictureUsesOnlyTrueMagentaForTransparency) {
  const PixelMap map = Load(GetParam());
  int fringe = 0;
  for (uint32_t p : map.pixels) fringe += NearMagenta(p);
  EXPECT_EQ(fringe, 0) << "pixels that would show pink";
}

INSTANTIATE_TEST_SUITE_P(EveryImage, ArtImage, testing::ValuesIn(imageTable), [](const auto& info) {
  std::string name = NameOf(info.param);
  for (char& c : name)
    if (!isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
});

// Single pictures the screens place by pixel, and the window each leaves
// open onto what lies behind it (x, y, w, h; 0 wide for none).
struct SingleCase {
  ImageId id;
  int width, height;
  int holeX, holeY, holeW, holeH;
};

const SingleCase singles[] = {
    {imgFrame, 832, 592, 8, 8, 816, 576},         {imgFundoMenu0, 832, 634, 24, 24, 784, 586},
    {imgFundoMenu1, 1024, 768, 24, 24, 976, 720}, {imgBackground, 1024, 768, 0, 0, 0, 0},
    {imgFundoTela0, 832, 634, 0, 0, 0, 0},        {imgFundoTela1, 1024, 768, 0, 0, 0, 0},
    {imgBarraVazia2, 10, 100, 0, 0, 0, 0},        {imgMolduraLevelUp, 440, 260, 0, 0, 0, 0},
};

TEST(ArtSingles, PicturesHaveTheirScreenSizeAndOpenWindow) {
  for (const SingleCase& c : singles) {
    const ImageSpec& spec = imageTable[c.id];
    const PixelMap map = Load(spec);
    EXPECT_EQ(map.width, c.width) << spec.file;
    EXPECT_EQ(map.height, c.height) << spec.file;
    int open = 0, closedBorder = 0;
    for (int y = 0; y < map.height; y++)
      for (int x = 0; x < map.width; x++) {
        const bool inHole = x >= c.holeX && y >= c.holeY && x < c.holeX + c.holeW && y < c.holeY + c.holeH;
        const bool clear = map.pixels[static_cast<size_t>(y) * map.width + x] == kMagenta;
        if (inHole) open += clear;
        else closedBorder += !clear;
      }
    EXPECT_EQ(open, c.holeW * c.holeH) << spec.file << ": the window is not fully see-through";
    EXPECT_GT(closedBorder, 0) << spec.file;
  }
}

// A shot grows from its own size to four and a half times it as it flies at
// the viewer: an arrow halfway is no longer than the archer's 48 px tile and
// strikes no longer than a tile and a third.
TEST(ArtSingles, AnArrowInFlightStaysShorterThanTheArcher) {
  const PixelMap arrow = Load(imageTable[imgFlecha]);
  EXPECT_LE(arrow.width * 11 / 4, 48);
  EXPECT_LE(arrow.width * 9 / 2, 64);
  EXPECT_LT(arrow.height, arrow.width / 2);
}

TEST(ArtSingles, OpaquePicturesHaveNoHole) {
  for (ImageId id : {imgBackground, imgFundoTela0, imgFundoTela1, imgHistoria}) {
    const PixelMap map = Load(imageTable[id]);
    int clear = 0;
    for (uint32_t p : map.pixels) clear += p == kMagenta;
    if (id == imgHistoria) clear -= map.width * map.height - 4 * 431 * 192 - 431 * 192;  // the strip's unused cells
    EXPECT_EQ(clear, 0) << imageTable[id].file;
  }
}

}  // namespace

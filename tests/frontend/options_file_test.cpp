/*
 * Checks the options record both ways: values are packed into 15 bytes and read back, then damaged
 * bytes are read to see what replaces them. The layout is two 4-byte floats for sound and music, a
 * 4-byte display mode and three language letters. A wrong length makes the whole record fall back
 * to defaults, while one bad value falls back alone and is named in the optional damage list.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "frontend/options_file.h"

TEST(OptionsFile, RoundTripIsExactlyFifteenBytes) {
  OptionValues values{0.25f, 0.75f, 0, "POR"};
  std::string bytes = EncodeOptions(values);
  ASSERT_EQ(bytes.size(), 15u);
  // Little-endian: 0.25f is 0x3E800000.
  EXPECT_EQ(bytes.substr(0, 4), std::string("\x00\x00\x80\x3E", 4));
  // The length 4 has to be given, since a string built from the literal alone would end at its
  // first zero byte.
  EXPECT_EQ(bytes.substr(8, 4), std::string("\x00\x00\x00\x00", 4));
  EXPECT_EQ(bytes.substr(12), "POR");
  OptionValues back = DecodeOptions(bytes);
  EXPECT_FLOAT_EQ(back.soundVolume, 0.25f);
  EXPECT_FLOAT_EQ(back.musicVolume, 0.75f);
  EXPECT_EQ(back.fullScreen, 0);
  EXPECT_EQ(back.language, "POR");
}

// Works on its own copy, so the good record can be reused by the next row. The four bytes from at
// must lie inside the string.
static std::string WithFloatAt(std::string bytes, size_t at, float f) {
  std::memcpy(&bytes[at], &f, 4);
  return bytes;
}

TEST(OptionsFile, DamagedValuesFallBackOneByOneAndAreNamed) {
  const std::string good = EncodeOptions({0.2f, 0.4f, 0, "ENG"});
  const struct {
    std::string bytes;
    float sound, music;
    int fullScreen;
    const char* language;
    const char* damage;  // what falls back, as said on standard error
  } cases[] = {
      {good, 0.2f, 0.4f, 0, "ENG", ""},                                           // whole
      {"", 0.5f, 0.3f, 1, "", "it is 0 bytes long, not 15"},                       // empty file: all defaults
      {good.substr(0, 14), 0.5f, 0.3f, 1, "", "it is 14 bytes long, not 15"},     // cut short
      {good + "x", 0.5f, 0.3f, 1, "", "it is 16 bytes long, not 15"},             // too long
      {WithFloatAt(good, 0, 1.5f), 0.5f, 0.4f, 0, "ENG", "the sound volume"},     // sound out of range
      {WithFloatAt(good, 4, -0.1f), 0.2f, 0.3f, 0, "ENG", "the music volume"},    // music out of range
      {WithFloatAt(good, 0, NAN), 0.5f, 0.4f, 0, "ENG", "the sound volume"},      // not a number
      {good.substr(0, 8) + std::string("\x07\x00\x00\x00", 4) + "ENG", 0.2f, 0.4f, 1, "ENG", "the display mode"},
      {good.substr(0, 12) + "XYZ", 0.2f, 0.4f, 0, "", "the language"},           // unknown language
      {good.substr(0, 12) + std::string(3, '\0'), 0.2f, 0.4f, 0, "", "the language"},
  };
  // The defaults are 0.5, 0.3, full screen 1 and an empty language. A sound volume of 1.5, for
  // example, becomes 0.5 while the music stays at 0.4.
  for (const auto& c : cases) {
    std::vector<std::string> damage;
    OptionValues v = DecodeOptions(c.bytes, &damage);
    EXPECT_FLOAT_EQ(v.soundVolume, c.sound);
    EXPECT_FLOAT_EQ(v.musicVolume, c.music);
    EXPECT_EQ(v.fullScreen, c.fullScreen);
    EXPECT_EQ(v.language, c.language);
    // A whole record reports nothing, which the table writes as an empty text.
    EXPECT_EQ(damage.empty() ? "" : damage.front(), c.damage);
    EXPECT_LE(damage.size(), 1u);
  }
}

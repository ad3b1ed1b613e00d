/*
 * Checks the text layers beneath the item file: the byte shift that encodes a line, the splitting
 * of a file into lines, and the conversion between Latin-1 and UTF-8. The functions are tried
 * singly and then in the order a load needs, splitting first and decoding each line afterwards.
 * The tests share no state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/line_encoding.h"

static std::string AllBytes() {
  std::string bytes;
  // Byte 0 is included. Appending single characters keeps it, where building from a C string would
  // stop there.
  for (int b = 0; b < 256; b++) bytes += static_cast<char>(b);
  return bytes;
}

TEST(LineEncoding, EveryByteRoundTrips) {
  const std::string all = AllBytes();
  EXPECT_EQ(DecodeLine(EncodeLine(all, lineShift), lineShift), all);
  for (int b = 0; b < 256; b++) {
    const std::string one(1, static_cast<char>(b));
    const std::string encoded = EncodeLine(one, lineShift);
    ASSERT_EQ(encoded.size(), 1u);
    // char may be signed, so the encoded byte is read as unsigned before it is compared with a
    // value from 0 to 255.
    EXPECT_EQ(static_cast<unsigned char>(encoded[0]), (b + lineShift) % 256) << b;  // wraps within the byte
    EXPECT_EQ(DecodeLine(encoded, lineShift), one) << b;
  }
}

TEST(LineEncoding, ShiftsEveryCharacterSeparatorsIncluded) {
  const struct {
    std::string text, encoded;
  } cases[] = {
      {"", ""},
      {"|", std::string(1, static_cast<char>('|' + lineShift))},
      {"ab|1", {static_cast<char>('a' + lineShift), static_cast<char>('b' + lineShift),
                static_cast<char>('|' + lineShift), static_cast<char>('1' + lineShift)}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EncodeLine(c.text, lineShift), c.encoded) << '"' << c.text << '"';
    EXPECT_EQ(DecodeLine(c.encoded, lineShift), c.text) << '"' << c.text << '"';
  }
  EXPECT_EQ(EncodeLine("A", 2), "C");  // the shift is the caller's
}

// Text lines (tab and characters 32-255) survive a whole file written with
// CR LF and read back: no encoded byte is taken for a line break.
TEST(LineEncoding, TextLinesSurviveAFile) {
  std::string text = "\t";
  for (int b = 32; b < 256; b++) text += static_cast<char>(b);
  // Empty lines stand among full ones to show that a blank line comes back as a line of its own.
  const std::vector<std::string> lines = {text, "", "8|20|3|Poção", "|", text};
  std::string file;
  for (const std::string& line : lines) {
    const std::string encoded = EncodeLine(line, lineShift);
    // A line feed or carriage return among the encoded bytes would cut the line or lose a
    // character when the file is split.
    EXPECT_EQ(encoded.find_first_of("\r\n"), std::string::npos);
    file += encoded + "\r\n";
  }
  std::vector<std::string> back;
  for (const std::string& line : SplitFileLines(file)) back.push_back(DecodeLine(line, lineShift));
  EXPECT_EQ(back, lines);
}

TEST(SplitFileLines, EndsLinesAtLineFeedsAndDropsCarriageReturns) {
  // A last line without a line feed still counts, and a final line feed adds no empty line after
  // it. A carriage return vanishes even in mid-line, so "a\rb\n" gives "ab".
  const struct {
    std::string bytes;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {}},           {"a\r\nb\r\n", {"a", "b"}},    {"a\nb", {"a", "b"}}, {"a\r\n\r\nb\r\n", {"a", "", "b"}},
      {"\r\n", {""}},     {"a\rb\n", {"ab"}},            {"\n\n", {"", ""}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitFileLines(c.bytes), c.lines) << testing::PrintToString(c.bytes);
}

TEST(Latin1, EveryCharacterRoundTripsThroughUtf8) {
  const std::string all = AllBytes();
  // Starts false, so the check below passes only if the call sets it.
  bool exact = false;
  EXPECT_EQ(Utf8ToLatin1(Latin1ToUtf8(all), &exact), all);
  EXPECT_TRUE(exact);
}

TEST(Latin1, ConvertsNamesAndMarksWhatItCannotHold) {
  // A whole character that Latin-1 lacks becomes one "?", however many bytes it had, while broken
  // bytes are kept as they are. Both clear exact. The literal for Antídoto is split because the
  // "d" after \xED would be read as another hex digit.
  const struct {
    std::string utf8, latin1;
    bool exact;
  } cases[] = {
      {"Poção", "Po\xE7\xE3o", true},
      {"Baú", "Ba\xFA", true},
      {"Antídoto", "Ant\xED" "doto", true},
      {"plain", "plain", true},
      {"5 €", "5 ?", false},          // no euro sign in Latin-1
      {"a\xC3", "a\xC3", false},      // a sequence cut short
      {"\xFFx", "\xFFx", false},      // a byte that starts no sequence
      {"\xF0\x9F\x97\xA1", "?", false},  // a four-byte character
  };
  for (const auto& c : cases) {
    // Starts as the opposite of the expected answer, so a call that left it untouched would fail.
    bool exact = !c.exact;
    EXPECT_EQ(Utf8ToLatin1(c.utf8, &exact), c.latin1) << c.utf8;
    EXPECT_EQ(exact, c.exact) << c.utf8;
  }
  EXPECT_EQ(Latin1ToUtf8("Po\xE7\xE3o"), "Poção");
}

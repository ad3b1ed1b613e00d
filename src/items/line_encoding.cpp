/*
 * Converts between stored lines and the game's text. Reading must split first, then decode, then
 * convert to UTF-8; writing converts before it encodes. The shift works on single Latin-1 bytes,
 * so swapping these steps would garble letters.
 */
#include "items/line_encoding.h"

static std::string Shift(const std::string& text, int shift) {
  std::string out = text;
  for (char& ch : out) ch = static_cast<char>(static_cast<unsigned char>(ch) + shift);  // wraps within the byte
  return out;
}

std::string EncodeLine(const std::string& text, int shift) { return Shift(text, shift); }

// The stored byte 1 gives 1 - 7 = -6, which the byte cast turns back into 250.
std::string DecodeLine(const std::string& text, int shift) { return Shift(text, -shift); }

std::vector<std::string> SplitFileLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::string line;
  for (char ch : bytes) {
    if (ch == '\n') {
      lines.push_back(line);
      line.clear();
    } else if (ch != '\r') {
      line += ch;
    }
  }
  // Keeps a last line that has no LF. Blank lines inside the file were already kept above, so line
  // numbers hold.
  if (!line.empty()) lines.push_back(line);
  return lines;
}

std::string Latin1ToUtf8(const std::string& latin1) {
  std::string out;
  for (char ch : latin1) {
    const auto byte = static_cast<unsigned char>(ch);
    if (byte < 0x80) {
      out += ch;
    } else {
      // For "ç", 231 or 0xE7, the two bytes are 0xC3 and 0xA7.
      out += static_cast<char>(0xC0 | (byte >> 6));
      out += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return out;
}

// The length of the UTF-8 sequence starting with this byte, 0 if it cannot
// start one.
static size_t SequenceLength(unsigned char lead) {
  // 0xC0 and 0xC1 could only start overlong forms, so they are refused.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

static bool Continues(const std::string& text, size_t at, size_t length) {
  // Tested first so that the loop never reads past the end.
  if (at + length > text.size()) return false;
  for (size_t k = 1; k < length; k++)
    if ((static_cast<unsigned char>(text[at + k]) & 0xC0) != 0x80) return false;
  return true;
}

std::string Utf8ToLatin1(const std::string& utf8, bool* exact) {
  std::string out;
  if (exact) *exact = true;
  for (size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const size_t length = SequenceLength(lead);
    if (lead < 0x80) {
      out += utf8[i++];
      continue;
    }
    if (length == 0 || !Continues(utf8, i, length)) {
      // Only one byte is skipped, so the next may still start a sequence.
      out += utf8[i++];  // a stray byte, kept as it is
      if (exact) *exact = false;
      continue;
    }
    // Leads 0xC2 and 0xC3 cover 128 to 255, all that Latin-1 has beyond ASCII.
    if (length == 2 && lead <= 0xC3) {
      out += static_cast<char>(((lead & 0x1F) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3F));
    } else {
      out += '?';
      if (exact) *exact = false;
    }
    i += length;
  }
  return out;
}

// The line format of the game's data files (the item table and the saves).
//
// A file is 8-bit text, one byte per character: the characters are Latin-1,
// so the Portuguese letters take one byte each ("ç" is byte 231). In memory
// the game's text is UTF-8; readers convert names with Latin1ToUtf8 after
// decoding, writers with Utf8ToLatin1 before encoding.
//
// Lines end with CR LF when written; readers end a line at LF and drop every
// CR. Each line is stored on its own, shifted: EncodeLine adds lineShift to
// every byte, DecodeLine takes it away. The shift wraps around within the
// byte (a "ú", 250, is stored as 1), so every byte value survives; a text
// line never holds a control character below 32 other than tab, so an
// encoded line never holds the byte of a CR or an LF.
#pragma once

#include <string>
#include <vector>

// The one shift amount of every data file; changing it orphans every saved
// game and needs the item table rebuilt.
constexpr int lineShift = 7;

std::string EncodeLine(const std::string& text, int shift);
std::string DecodeLine(const std::string& text, int shift);

// The lines of a whole file, still encoded: split at LF, every CR dropped. A
// final LF ends the last line (it does not start an empty one).
std::vector<std::string> SplitFileLines(const std::string& bytes);

// Text conversion between the files' Latin-1 and the game's UTF-8. A
// character Latin-1 cannot hold becomes "?", a stray byte that is not UTF-8
// is kept as it is; either clears *exact when given.
std::string Latin1ToUtf8(const std::string& latin1);
std::string Utf8ToLatin1(const std::string& utf8, bool* exact = nullptr);

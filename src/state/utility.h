// Small helpers every part of the game uses.
#pragma once

#include <string>

// Fields first..last (1-based, delimiters between them kept) of a delimited
// text: SplitField("8|20|3", "|", 2, 3) is "20|3". A last of 0 means first.
std::string SplitField(const std::string& text, const std::string& delimiter, int first, int last = 0);

// Rectangles overlap when their edges touch too; every mouse test passes the
// pointer as a 1 x 1 rectangle.
int RectsOverlap(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2);

// Reads an integer leniently: blanks skipped, an optional sign, then digits up
// to the first other character ("$" before them reads hexadecimal, "%"
// binary); empty or other text gives 0. Out-of-range values are clamped.
int ToInt(const std::string& text);

// A clock of whole seconds as "mm:ss", each part two digits: 125 is "02:05".
std::string MinutesSeconds(int seconds);

// The text in the player's language: Portuguese when the language is "POR".
const std::string& Tr(const std::string& english, const std::string& portuguese);

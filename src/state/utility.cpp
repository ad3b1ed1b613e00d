/*
 * Small helpers for cutting and reading text, testing rectangles, choosing a language and showing
 * a time. They keep no state of their own; Tr alone reads shared state, the language option.
 */
#include "state/utility.h"

#include <cstdio>

#include "state/game_state.h"

// Fields count from 1, and a last of 0 means just the first. With "a|b|c" and "|", fields 2 to 3
// give "b|c". A missing first field gives an empty string, while a last beyond the end gives all
// that remains.
std::string SplitField(const std::string& text, const std::string& delimiter, int first, int last) {
  if (last == 0) last = first;
  if (first <= 0) first = 1;
  if (last < first || delimiter.empty()) return "";
  // Find where field `first` starts and where field `last` ends.
  size_t start = 0;
  for (int field = 1; field < first; field++) {
    size_t found = text.find(delimiter, start);
    if (found == std::string::npos) return "";
    start = found + delimiter.size();
  }
  size_t end = start;
  for (int field = first; field <= last; field++) {
    size_t found = text.find(delimiter, end);
    if (found == std::string::npos) return text.substr(start);
    if (field == last) return text.substr(start, found - start);
    end = found + delimiter.size();
  }
  return "";
}

// Touching edges count as overlap: a box at x 0 with width 48 meets one at x 48.
int RectsOverlap(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2) {
  return (x2 + w2 >= x1 && x1 + w1 >= x2 && y2 + h2 >= y1 && y1 + h1 >= y2) ? 1 : 0;
}

// Reads a sign, then an optional base prefix, and stops at the first character that is no digit:
// "-12abc" gives -12, "$1F" 31, "%101" 5 and an empty text 0.
int ToInt(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) i++;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int base = 10;
  if (i < text.size() && text[i] == '$') base = 16, i++;
  else if (i < text.size() && text[i] == '%') base = 2, i++;
  long long value = 0;
  for (; i < text.size(); i++) {
    char ch = text[i];
    int digit = ch >= '0' && ch <= '9' ? ch - '0'
                : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                         : 99;
    if (digit >= base) break;
    value = value * base + digit;
    // Capping after each digit keeps the product within range however long the text is. The cap is
    // one above the largest int so that -2147483648 can still be reached; the positive case is
    // lowered after the sign is applied.
    if (value > 2147483648LL) value = 2147483648LL;
  }
  value = negative ? -value : value;
  if (value > 2147483647LL) value = 2147483647LL;
  return static_cast<int>(value);
}

// Returns a reference to one of its arguments. When literals are passed, the strings are
// temporaries that end with the full expression, so copy the result to keep it.
const std::string& Tr(const std::string& english, const std::string& portuguese) {
  return options.language == "POR" ? portuguese : english;
}

// 75 gives "01:15"; from 100 minutes on the first part just grows wider, as in "100:00" for 6000.
std::string MinutesSeconds(int seconds) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
  return text;
}

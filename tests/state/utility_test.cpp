/*
 * Table-driven checks of three helpers: cutting a run of fields out of delimited text, testing
 * rectangles for overlap, and reading an integer from loose text.
 */
#include <gtest/gtest.h>

#include "state/utility.h"

// Fields count from 1 and both ends are included; delimiters stay only between the picked fields.
struct SplitCase {
  const char* text;
  const char* delimiter;
  int first, last;
  const char* want;
};

TEST(SplitField, PicksFieldsWithTheirDelimiters) {
  // A last field past the end is cut back, so 2..9 gives 20|3. Reversed ranges differ: 1..0 still
  // gives 8, but 3..2 gives nothing.
  const SplitCase cases[] = {
      {"8|20|3", "|", 2, 2, "20"},      {"8|20|3", "|", 2, 3, "20|3"},   {"8|20|3", "|", 1, 0, "8"},
      {"8|20|3", "|", 0, 1, "8"},       {"8|20|3", "|", -4, 2, "8|20"},  {"8|20|3", "|", 3, 2, ""},
      {"8|20|3", "|", 4, 4, ""},        {"8|20|3", "|", 2, 9, "20|3"},   {"8|20|3", "|", 3, 3, "3"},
      {"a||c", "|", 2, 2, ""},          {"a||c", "|", 3, 3, "c"},        {"", "|", 1, 1, ""},
      {"abc", "|", 1, 1, "abc"},        {"a::b::c", "::", 2, 3, "b::c"}, {"|x", "|", 1, 1, ""},
      {"x|", "|", 2, 2, ""},
  };
  for (const SplitCase& c : cases)
    EXPECT_EQ(SplitField(c.text, c.delimiter, c.first, c.last), c.want)
        << '"' << c.text << "\" " << c.first << ".." << c.last;
}

TEST(RectsOverlap, TouchingEdgesCountAsOverlap) {
  // A 10 x 10 box at (100, 100) against the pointer as a 1 x 1 rectangle.
  const struct {
    // The pointer at 99 ends at 100 and touches; at 98 it ends at 99 and misses.
    int x, y, want;
  } pointers[] = {{99, 99, 1},  {98, 100, 0}, {100, 98, 0}, {110, 110, 1}, {111, 105, 0},
                  {105, 111, 0}, {105, 105, 1}, {99, 110, 1}, {110, 99, 1}};
  for (const auto& p : pointers)
    EXPECT_EQ(RectsOverlap(100, 100, 10, 10, p.x, p.y, 1, 1), p.want) << p.x << "," << p.y;
}

TEST(ToInt, ReadsLeniently) {
  const struct {
    // Reading stops at the first unusable character, and numbers too big for an int are clamped to
    // its limits.
    const char* text;
    int want;
  } cases[] = {{"42", 42},  {"  -7", -7}, {"+5x", 5},     {"$1F", 31},        {"%101", 5},  {"abc", 0},
               {"", 0},     {"- 3", 0},   {"$", 0},       {"99999999999", 2147483647}, {"-99999999999", -2147483647 - 1},
               {"3.9", 3},  {"\t12", 12}, {"$ff", 255}};
  for (const auto& c : cases) EXPECT_EQ(ToInt(c.text), c.want) << '"' << c.text << '"';
}

// An item's `look` from content/items.tsv read into what the painters need:
// its shape, material, accent and marks, and its place among the rows of
// the same shape, which picks the form the piece is drawn in.
#pragma once

#include <set>
#include <string>

#include "item_icons_paint.h"

// The plain colours of wood, leather, glass and cloth the painters share.
inline constexpr Rgb grip{92, 58, 34}, haft{138, 94, 54}, cord{70, 50, 36}, glass{200, 220, 230}, cork{150, 110, 70};
inline constexpr Rgb gauntlet{170, 176, 188}, cuff{110, 70, 40}, rust{124, 70, 40};

inline constexpr Rgb hollow{34, 26, 36};  // the dark inside of a helmet or a hood

struct Look {
  std::string shape;
  Material material, accent;
  std::string size;              // potions: small, medium, large
  std::set<std::string> marks;   // details that set one piece apart from its kin
  std::string accentWord;        // the accent's name: a stone's cut follows it
  int tier = 0;                  // how many rows of the same shape come before this one
};

// False with a message for a look the painters cannot draw.
bool ParseLook(const std::string& text, Look& look, std::string& error);
bool Marked(const Look& look, const char* mark);
bool HasAccent(const Look& look);

// The form a piece of the tier-th row of its shape takes: the table's later
// rows are the better pieces and get the more worked outlines.
template <typename Form, size_t count>
const Form& FormOf(const Look& look, const Form (&forms)[count]) {
  return forms[static_cast<size_t>(look.tier) % count];
}

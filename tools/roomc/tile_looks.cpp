/*
 * Answers from one table which looks exist, which of them block walking and which layout
 * characters stand for them. All three questions search kLooks, so a new look needs a single row
 * here, with 0 as its character if only a legend can name it.
 */
#include "tile_looks.h"

#include <cstring>

namespace {

struct Look {
  const char* name;
  bool blocks;
  char builtIn;  // layout character that means this look without a legend line
};

const Look kLooks[] = {
    {"floor", false, '.'},  {"planks", false, '-'}, {"carpet", false, '='},
    {"grass", false, ','},  {"earth", false, ';'},  {"path", false, ':'}, {"firepit", false, 0},
    {"stairs-up", false, 0}, {"stairs-down", false, 0},
    {"wall", true, '#'},    {"doorway", true, 0},   {"water", true, '~'},
    {"lava", true, '^'},    {"tree", true, '&'},    {"rock", true, '%'},
    {"grave", true, '+'},   {"tent", true, 0},      {"table", true, '*'},
    {"void", true, ' '},
    {"tapestry", true, 0},  {"timber", true, 0},    {"bookshelf", true, 0}, {"pantry", true, 0},
    {"altar", true, 0},     {"pew", true, 0},       {"tomb", true, 0},      {"throne", true, 0},     {"bonepile", true, 0},
    {"bones", false, 0},    {"web", false, 0},      {"dais", false, 0},
};

const Look* Find(const std::string& name) {
  for (const Look& look : kLooks)
    if (name == look.name) return &look;
  return nullptr;
}

}  // namespace

bool IsLook(const std::string& look) { return Find(look) != nullptr; }
// An unknown look counts as not blocking, so a caller that has to catch wrong names must ask
// IsLook.
bool LookBlocks(const std::string& look) { return Find(look) && Find(look)->blocks; }

std::string BuiltInLook(char c) {
  // The first match wins, so a character given to a new look must not already be in the table. A
  // space is a real entry, the blocking "void".
  for (const Look& look : kLooks)
    if (look.builtIn == c) return look.name;
  return "";
}

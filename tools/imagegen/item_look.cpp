/*
 * Splits a look into shape, material and further words in any order, refusing words it does not
 * know; the shape itself is not checked here.
 */
#include "item_look.h"

#include <sstream>

namespace {

// Words after the material that are neither a size nor an accent colour.
const std::set<std::string> knownMarks = {"worn", "hood", "spiked", "trim"};

}  // namespace

bool ParseLook(const std::string& text, Look& look, std::string& error) {
  std::istringstream words(text);
  std::string material, extra;
  words >> look.shape >> material;
  if (!MaterialNamed(material, look.material)) return error = "look \"" + text + "\": unknown material", false;
  // The accent starts out as the material, so HasAccent stays false until a word names another
  // colour.
  look.accent = look.material;
  bool accented = false;
  // A second colour word is refused, as accented blocks the lookup.
  while (words >> extra) {
    if (extra == "small" || extra == "medium" || extra == "large") look.size = extra;
    else if (knownMarks.count(extra)) look.marks.insert(extra);
    else if (!accented && MaterialNamed(extra, look.accent)) accented = true, look.accentWord = extra;
    else return error = "look \"" + text + "\": unknown word \"" + extra + "\"", false;
  }
  return true;
}

bool Marked(const Look& look, const char* mark) { return look.marks.count(mark) > 0; }

bool HasAccent(const Look& look) {
  const Rgb m = look.material.base, a = look.accent.base;
  return a.r != m.r || a.g != m.g || a.b != m.b;
}

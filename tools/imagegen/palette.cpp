/*
 * Parses the colour list into a function-local map that lookups then read, so LoadPalette has to
 * succeed before the first Pal call: Pal ends the process on a name the map lacks.
 */
#include "palette.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

namespace {
std::map<std::string, Rgb>& Colours() {
  static std::map<std::string, Rgb> colours;
  return colours;
}
}  // namespace

bool LoadPalette(const std::string& contentDir, std::string& error) {
  const std::string path = contentDir + "/art/palette.txt";
  std::ifstream in(path);
  if (!in) return error = "cannot read " + path, false;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    number++;
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string name;
    int r, g, b;
    if (!(fields >> name)) continue;
    if (!(fields >> r >> g >> b) || r < 0 || g < 0 || b < 0 || r > 255 || g > 255 || b > 255)
      return error = path + ":" + std::to_string(number) + ": expected a name and three values 0..255", false;
    // Pixels of exactly 255, 0, 255 count as undrawn in IsMagenta, so a shape painted in such a
    // colour would vanish when blitted.
    if (r == 255 && g == 0 && b == 255) return error = path + ": " + name + " is the transparent magenta", false;
    // A name listed twice keeps its last values.
    Colours()[name] = {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)};
  }
  return true;
}

Rgb Pal(const std::string& name) {
  auto found = Colours().find(name);
  if (found == Colours().end()) {
    std::fprintf(stderr, "brenmoor-imagegen: the palette has no colour %s\n", name.c_str());
    std::exit(1);
  }
  return found->second;
}

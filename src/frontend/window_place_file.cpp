/*
 * Turns the window's place into one line of text and back, and carries it between the display and
 * a small file. Reading hands the display a place only when the whole line passes the decoder, so
 * a damaged file changes nothing there. Writing asks the display first and leaves the file alone
 * when it has no place to give.
 */
#include "frontend/window_place_file.h"

#include <cstdio>
#include <initializer_list>
#include <sstream>

#include "platform/files.h"
#include "platform/paths.h"

namespace {
constexpr const char* fileName = "window.dat";
// Far more than one line of five numbers.
constexpr size_t largestFile = 256;
constexpr int largestCoordinate = 1 << 20;
}  // namespace

std::string EncodeWindowPlace(const WindowPlace& place) {
  return std::to_string(place.x) + " " + std::to_string(place.y) + " " + std::to_string(place.width) + " " +
         std::to_string(place.height) + " " + (place.maximised ? "1" : "0") + "\n";
}

bool DecodeWindowPlace(const std::string& text, WindowPlace& place) {
  std::istringstream in(text);
  WindowPlace read;
  int maximised = -1;
  std::string rest;
  // A sixth word must be absent: "10 20 800 600 0 7" starts with five good numbers but is refused.
  if (!(in >> read.x >> read.y >> read.width >> read.height >> maximised) || (in >> rest)) return false;
  if (maximised != 0 && maximised != 1) return false;
  // Far beyond any desktop: no sum of them can overflow.
  for (int value : {read.x, read.y, read.width, read.height})
    if (value < -largestCoordinate || value > largestCoordinate) return false;
  read.maximised = maximised == 1;
  // Assigned only after every check, so a refused line leaves the caller's place untouched.
  place = read;
  return true;
}

void ReadWindowPlaceFile() {
  const std::string path = ConfigFile(fileName);
  if (!PathTaken(path)) return;  // first start: the window opens at its first place
  std::string text;
  WindowPlace place;
  if (!ReadWholeFile(path, text, largestFile) || !DecodeWindowPlace(text, place)) {
    std::fprintf(stderr, "brenmoor: warning: the window file %s is damaged; the window opens at its first place\n",
                 path.c_str());
    return;
  }
  SetWindowPlace(place);
}

void WriteWindowPlaceFile() {
  WindowPlace place;
  if (!GetWindowPlace(place)) return;
  std::string error;
  const std::string path = ConfigFile(fileName);
  // A failed write is reported unless the path lies in a refused folder.
  if (!WriteFileAtomic(path, EncodeWindowPlace(place), error) && !InRefusedFolder(path))
    std::fprintf(stderr, "brenmoor: %s\n", error.c_str());
}

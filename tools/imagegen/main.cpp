// brenmoor-imagegen CONTENT_DIR OUT_DIR: draws every picture of the game
// into OUT_DIR (the game folder's images/).
#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "first_pass.h"
#include "item_icons.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: brenmoor-imagegen CONTENT_DIR OUT_DIR\n");
    return 2;
  }
  const std::string out = argv[2];
  std::error_code ec;
  std::filesystem::create_directories(out, ec);
  for (const ImageSpec& spec : imageTable) {
    int w, h;
    if (spec.frameWidth == 0 && !SinglePictureSize(spec.file, w, h)) {
      std::fprintf(stderr, "brenmoor-imagegen: no size for %s\n", spec.file);
      return 1;
    }
    std::string file = spec.file;
    file = file.substr(file.find('\\') + 1);
    std::string error;
    Canvas canvas(1, 1, magenta);
    if (!IsItemPicture(spec)) {
      canvas = DrawFirstPass(spec);
    } else if (!DrawItemPicture(spec, argv[1], canvas, error)) {  // drawn from the item table
      std::fprintf(stderr, "brenmoor-imagegen: %s\n", error.c_str());
      return 1;
    }
    if (!SaveCanvas(canvas, out + "/" + file, error)) {
      std::fprintf(stderr, "brenmoor-imagegen: %s\n", error.c_str());
      return 1;
    }
  }
  return 0;
}

// brenmoor-imagegen CONTENT_DIR OUT_DIR: draws every picture of the game
// into OUT_DIR (the game folder's images/), from the recipes and the named
// colours of CONTENT_DIR/art/. Lettering uses the game's font, which lies
// beside the images folder.
#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "book_text.h"
#include "first_pass.h"
#include "item_icons.h"
#include "palette.h"
#include "recipes.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: brenmoor-imagegen CONTENT_DIR OUT_DIR\n");
    return 2;
  }
  const std::string out = argv[2];
  std::error_code ec;
  std::filesystem::create_directories(out, ec);
  std::string error;
  if (!LoadPalette(argv[1], error)) {
    std::fprintf(stderr, "brenmoor-imagegen: %s\n", error.c_str());
    return 1;
  }
  SetBookFont((std::filesystem::path(out).parent_path() / "augusta.ttf").string());
  for (const ImageSpec& spec : imageTable) {
    int w, h;
    if (spec.frameWidth == 0 && !SinglePictureSize(spec.file, w, h)) {
      std::fprintf(stderr, "brenmoor-imagegen: no size for %s\n", spec.file);
      return 1;
    }
    std::string file = spec.file;
    file = file.substr(file.find('\\') + 1);
    Canvas canvas(1, 1, magenta);
    if (IsItemPicture(spec)) {  // drawn from the item table
      if (!DrawItemPicture(spec, argv[1], canvas, error)) {
        std::fprintf(stderr, "brenmoor-imagegen: %s\n", error.c_str());
        return 1;
      }
    } else if (!DrawArt(spec, canvas)) {
      canvas = DrawFirstPass(spec);
    }
    if (!SaveCanvas(canvas, out + "/" + file, error)) {
      std::fprintf(stderr, "brenmoor-imagegen: %s\n", error.c_str());
      return 1;
    }
  }
  return 0;
}

// brenmoor-imagegen CONTENT_DIR OUT_DIR: draws every picture of the game
// into OUT_DIR (the game folder's images/), from the recipes and the named
// colours of CONTENT_DIR/art/, and the window's icon beside them. Lettering uses the game's font, which lies
// beside the images folder.
// brenmoor-imagegen --icons CONTENT_DIR OUT_DIR NAME: draws the game's
// desktop icon in every size as OUT_DIR/NxN/apps/NAME.png (the hicolor
// theme's layout; the desktop finds it by the game's application id).
#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "book_text.h"
#include "first_pass.h"
#include "game_icon.h"
#include "item_icons.h"
#include "palette.h"
#include "recipes.h"

namespace {
int Failed(const std::string& error) {
  std::fprintf(stderr, "brenmoor-imagegen: %s\n", error.c_str());
  return 1;
}
}  // namespace

int main(int argc, char** argv) {
  const bool icons = argc == 5 && std::string(argv[1]) == "--icons";
  if (argc != 3 && !icons) {
    std::fprintf(stderr, "usage: brenmoor-imagegen CONTENT_DIR OUT_DIR | --icons CONTENT_DIR OUT_DIR NAME\n");
    return 2;
  }
  if (icons) argv++;
  const std::string out = argv[2];
  std::error_code ec;
  std::filesystem::create_directories(out, ec);
  std::string error;
  if (!LoadPalette(argv[1], error)) return Failed(error);
  if (icons) return WriteGameIcons(out, argv[3], error) ? 0 : Failed(error);
  SetBookFont((std::filesystem::path(out).parent_path() / "augusta.ttf").string());
  for (const ImageSpec& spec : imageTable) {
    int w, h;
    if (spec.frameWidth == 0 && !SinglePictureSize(spec.file, w, h))
      return Failed(std::string("no size for ") + spec.file);
    std::string file = spec.file;
    file = file.substr(file.find('\\') + 1);
    Canvas canvas(1, 1, magenta);
    if (IsItemPicture(spec)) {  // drawn from the item table
      if (!DrawItemPicture(spec, argv[1], canvas, error)) return Failed(error);
    } else if (!DrawArt(spec, canvas)) {
      canvas = DrawFirstPass(spec);
    }
    if (!SaveCanvas(canvas, out + "/" + file, error)) return Failed(error);
  }
  const std::string icon = windowIconFile;
  if (!SaveCanvasSeeThrough(DrawGameIcon(windowIconSize), out + "/" + icon.substr(icon.find('\\') + 1), error))
    return Failed(error);
  return 0;
}

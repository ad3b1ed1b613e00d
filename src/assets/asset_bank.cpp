#include "assets/asset_bank.h"

#include "platform/fatal.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/paths.h"

#include <vector>

Image* images[imageCount] = {};
Image* imgButton = nullptr;
Image* imgButtonPressed = nullptr;

Font* font20 = nullptr;
Font* font22 = nullptr;
Font* font24 = nullptr;
Font* font16 = nullptr;
Font* font18 = nullptr;
Font* font66 = nullptr;
Font* font26 = nullptr;
Font* font30 = nullptr;
Font* font45 = nullptr;

void LoadAssets() {
  std::vector<ImageRequest> requests;
  for (const ImageSpec& spec : imageTable)
    requests.push_back({ContentPath(spec.file), spec.frameWidth, spec.frameHeight, spec.frames,
                        imageMasked | (spec.filtered ? imageFiltered : 0)});
  std::vector<std::string> errors;
  std::vector<Image*> loaded = LoadImages(requests, errors);
  for (const ImageSpec& spec : imageTable) {  // the first failure in table order is the one reported
    if (!loaded[spec.id]) FatalError(errors[spec.id]);
    images[spec.id] = loaded[spec.id];
  }
  for (const ImageSpec& spec : imageTable)
    if (spec.centre) MidHandleImage(images[spec.id]);
  LoadFonts();
}

void LoadFonts() {
  struct FontSpec {
    Font** font;
    int size;
    bool bold;
  };
  const FontSpec fonts[] = {{&font20, 20, true}, {&font22, 22, true}, {&font24, 24, true},
                            {&font16, 16, false}, {&font18, 18, false}, {&font66, 66, false},
                            {&font26, 26, true}, {&font30, 30, true}, {&font45, 45, true}};
  const std::string path = ContentPath("augusta.ttf");
  for (const FontSpec& spec : fonts) {
    std::string error;
    *spec.font = LoadFont(path, spec.size, spec.bold, true, error);
    if (!*spec.font) FatalError(error);
  }
}

#include "assets/asset_bank.h"

#include "platform/display.h"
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

namespace {
// A background drawn in one display mode only.
bool ModeBackground(int id) {
  return id == imgFundoTela0 || id == imgFundoMenu0 || id == imgFundoTela1 || id == imgFundoMenu1;
}

bool OfMode(int id, int fullScreen) {
  return fullScreen == 1 ? id == imgFundoTela1 || id == imgFundoMenu1 : id == imgFundoTela0 || id == imgFundoMenu0;
}

int LoadingScreenOf(int fullScreen) { return fullScreen == 1 ? imgFundoTela1 : imgFundoTela0; }

// Pictures of the table being loaded: their batch and their entries.
struct PictureLoad {
  ImageBatch* batch = nullptr;
  std::vector<const ImageSpec*> specs;
  bool allTaken = false;  // every picture read and made drawable
} pending;

void FinishPictures();

// Starts loading the pictures of the table that are wanted and not loaded
// yet, once any load under way is finished.
template <typename Wanted>
void StartPictures(Wanted wanted) {
  FinishPictures();
  std::vector<ImageRequest> requests;
  for (const ImageSpec& spec : imageTable) {
    if (images[spec.id] || !wanted(spec.id)) continue;
    requests.push_back({ContentPath(spec.file), spec.frameWidth, spec.frameHeight, spec.frames,
                        imageMasked | (spec.filtered ? imageFiltered : 0)});
    pending.specs.push_back(&spec);
  }
  pending.batch = StartImageBatch(requests);
}

void FinishPictures() {
  if (!pending.batch) return;
  std::vector<std::string> errors;
  const std::vector<Image*> loaded = FinishImageBatch(pending.batch, errors);
  const std::vector<const ImageSpec*> specs = std::move(pending.specs);
  pending = PictureLoad{};
  for (size_t i = 0; i < specs.size(); i++) {  // the first failure in table order is the one reported
    if (!loaded[i]) FatalError(errors[i]);
    images[specs[i]->id] = loaded[i];
    if (specs[i]->centre) MidHandleImage(loaded[i]);
  }
}

template <typename Wanted>
void LoadPictures(Wanted wanted) {
  StartPictures(wanted);
  FinishPictures();
}

struct FontSpec {
  Font** font;
  int size;
  bool bold;
};
const FontSpec fontTable[] = {{&font20, 20, true}, {&font22, 22, true}, {&font24, 24, true},
                              {&font16, 16, false}, {&font18, 18, false}, {&font66, 66, false},
                              {&font26, 26, true}, {&font30, 30, true}, {&font45, 45, true}};

void LoadFontOf(const FontSpec& spec) {
  if (*spec.font) return;
  std::string error;
  *spec.font = LoadFont(ContentPath("augusta.ttf"), spec.size, spec.bold, true, error);
  if (!*spec.font) FatalError(error);
}
}  // namespace

void LoadAssets() {
  LoadPictures([](int) { return true; });
  LoadFonts();
  LoadButtonPictures();
}

void LoadLoadingScreenAssets(int fullScreen) {
  LoadPictures([fullScreen](int id) { return id == LoadingScreenOf(fullScreen); });
  for (const FontSpec& spec : fontTable)
    if (spec.font == &font30) LoadFontOf(spec);
}

void LoadAssetsFor(int fullScreen) {
  StartLoadingAssetsFor(fullScreen);
  FinishLoadingAssets();
}

void LoadLogoPicture() { LoadPictures([](int id) { return id == imgZorvat1; }); }

void StartLoadingAssetsFor(int fullScreen) {
  StartPictures([fullScreen](int id) { return !ModeBackground(id) || OfMode(id, fullScreen); });
  // A program ended during the logo still finishes the loading, so that a
  // damaged picture is named and ends it with a failure as it would have.
  ReleaseAtShutdown(FinishPictures);
}

void ContinueLoadingAssets() {
  if (pending.batch && !pending.allTaken) pending.allTaken = TakeImages(pending.batch, false);
}

bool PicturesLoadingBehind() { return pending.batch && !pending.allTaken; }

void FinishLoadingAssets() {
  FinishPictures();
  LoadFonts();
  LoadButtonPictures();
}

void LoadButtonPictures() {
  if (imgButton && imgButton == images[imgButtonLongBlue] && imgButtonPressed == images[imgButtonLongBluePressed])
    return;
  LoadPictures([](int id) { return id == imgButtonLongBlue || id == imgButtonLongBluePressed; });
  imgButton = images[imgButtonLongBlue];
  imgButtonPressed = images[imgButtonLongBluePressed];
}

void LoadModeBackgrounds(int fullScreen) {
  LoadPictures([fullScreen](int id) { return OfMode(id, fullScreen); });
}

void LoadFonts() {
  for (const FontSpec& spec : fontTable) LoadFontOf(spec);
}

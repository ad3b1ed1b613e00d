// A picture file as the asset bank and the level loader read it: whole and
// masked, as a strip of frames, and as plain pixels.
#include "platform/image.h"
#include "platform/pixmap.h"
#include "support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  StartHeadlessGame(true);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = ScratchPath("picture.png");
  WriteScratchFile(path, data, size);
  std::string error;
  FreeImage(LoadImage(path, 0, 0, 1, imageMasked | imageFiltered, error));
  FreeImage(LoadImage(path, 48, 48, 4, imageMasked, error));
  PixelMap pixels;
  LoadPixelMap(path, pixels, error);
  return 0;
}

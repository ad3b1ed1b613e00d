// A sound file as the sound tables load it: decoded whole as an effect and
// opened as streamed music.
#include "platform/audio.h"
#include "support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  StartHeadlessGame(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = ScratchPath("sound.ogg");
  WriteScratchFile(path, data, size);
  std::string error;
  FreeSound(LoadSound(path, false, false, error));
  FreeSound(LoadSound(path, true, true, error));
  return 0;
}

// The options file as the game reads it at start-up: whatever its bytes, the
// four options come out within their ranges.
#include <cmath>
#include <cstdlib>

#include "frontend/options_file.h"
#include "platform/paths.h"
#include "state/game_state.h"
#include "support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  UseFuzzHome();
  return 0;
}

namespace {
bool VolumeOk(float v) { return std::isfinite(v) && v >= 0 && v <= 1; }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = ConfigFile("options.dat");
  WriteScratchFile(path, data, size);
  options = OptionsState{};
  display = DisplayState{};
  ReadOptionsFile();
  const bool languageOk = options.language.empty() || options.language == "ENG" || options.language == "POR";
  if (!VolumeOk(options.soundVolume) || !VolumeOk(options.musicVolume) || !languageOk ||
      (display.fullScreen != 0 && display.fullScreen != 1))
    std::abort();
  return 0;
}

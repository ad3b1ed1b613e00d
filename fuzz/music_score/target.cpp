// A music track's note data as the sound generator reads it: a score, or a
// mistake named by its line, never anything else.
#include <string_view>

#include "music_parser.h"
#include "support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    brenmoor::soundgen::ParseScore(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const brenmoor::soundgen::ScoreError&) {
  }
  return 0;
}

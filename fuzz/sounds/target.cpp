// A sound file as the sound tables load it: checked, decoded whole as an
// effect and opened as streamed music. Only damage is fuzzed here: a file
// made on purpose with its pages' check sums right can still reach a fault
// of libvorbis itself (library_faults/ holds one: a setup header that
// libvorbis 1.3.7 accepts, whose residue decoding then divides by zero in
// ov_read), which no check of the game's short of a Vorbis parser of its
// own stops.
#include "platform/audio.h"
#include "support.h"

namespace {
void LoadBothWays(const std::string& path, const std::string& bytes) {
  WriteScratchFile(path, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  std::string error;
  Sound* effect = LoadSound(path, false, false, error);
  PrepareSound(effect);
  FreeSound(effect);
  FreeSound(LoadSound(path, true, true, error));
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  StartHeadlessGame(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = ScratchPath("sound.ogg");
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  LoadBothWays(path, bytes);
  return 0;
}

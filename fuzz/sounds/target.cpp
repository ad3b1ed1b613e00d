// A sound file as the sound tables load it: checked, decoded whole as an
// effect and opened as streamed music. The input is also loaded with the
// check sum of each of its pages made anew, as a file changed on purpose
// would be: so the changes reach the decoder, not only the page checks
// that refuse them first.
#include "platform/audio.h"
#include "platform/ogg_pages.h"
#include "support.h"

namespace {
std::string Resealed(std::string bytes) {
  auto* file = reinterpret_cast<unsigned char*>(bytes.data());
  for (size_t at = 0; bytes.size() - at >= 27 && bytes.compare(at, 4, "OggS") == 0;) {
    const size_t segments = file[at + 26];
    size_t size = 27 + segments;
    if (bytes.size() - at < size) break;
    for (size_t k = 0; k < segments; k++) size += file[at + 27 + k];
    if (bytes.size() - at < size) break;
    const uint32_t sum = OggPageChecksum(file + at, size);
    for (int i = 0; i < 4; i++) file[at + 22 + i] = static_cast<unsigned char>(sum >> (8 * i));
    at += size;
  }
  return bytes;
}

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
  LoadBothWays(path, Resealed(bytes));
  return 0;
}

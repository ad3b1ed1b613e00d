/*
 * Converts the options to and from a fixed binary record, and moves that record between
 * options.dat and the shared options and display state. The record is two volumes as float bits,
 * the display mode and a three-letter language code: 4 + 4 + 4 + 3 = 15 bytes. Decoding checks
 * each field by itself, so one bad field costs only that setting. Reading sets the display mode
 * without opening the display, so it has to come before OpenGameDisplay to take effect there.
 */
#include "frontend/options_file.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/files.h"
#include "platform/paths.h"
#include "state/game_state.h"

static void PutLittleEndian(std::string& out, uint32_t value) {
  // Lowest byte first whatever the machine's own order: 1 becomes 01 00 00 00.
  for (int i = 0; i < 4; i++) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

static uint32_t GetLittleEndian(const std::string& in, size_t at) {
  uint32_t value = 0;
  // Where char is signed, a byte of 0xFF would widen to 0xFFFFFFFF and spoil the higher bytes
  // without the unsigned step. The caller makes sure that four bytes are there.
  for (int i = 0; i < 4; i++) value |= static_cast<uint32_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
  return value;
}

static uint32_t FloatBits(float f) {
  uint32_t bits;
  // Copying the bytes keeps the exact value without a pointer cast, which the aliasing rules
  // forbid; 0.5 gives 0x3F000000.
  std::memcpy(&bits, &f, 4);
  return bits;
}

static float BitsFloat(uint32_t bits) {
  float f;
  std::memcpy(&f, &bits, 4);
  return f;
}

std::string EncodeOptions(const OptionValues& values) {
  std::string out;
  PutLittleEndian(out, FloatBits(values.soundVolume));
  PutLittleEndian(out, FloatBits(values.musicVolume));
  PutLittleEndian(out, static_cast<uint32_t>(values.fullScreen));
  std::string language = values.language;
  // Cut or padded to three, so the record's length does not depend on the string.
  language.resize(3, '\0');
  out += language;
  return out;
}

// Both ends pass, 0 and 1; NaN and the infinities fail.
static bool IsVolume(float v) { return std::isfinite(v) && v >= 0.0f && v <= 1.0f; }

OptionValues DecodeOptions(const std::string& bytes, std::vector<std::string>* damage) {
  OptionValues values;
  auto fallsBack = [&](const std::string& what) {
    if (damage) damage->push_back(what);
  };
  // The fixed offsets below need a full record, so a wrong length gives up all the fields at once.
  if (bytes.size() != optionsFileSize) {
    fallsBack("it is " + std::to_string(bytes.size()) + " bytes long, not " + std::to_string(optionsFileSize));
    return values;
  }
  float sound = BitsFloat(GetLittleEndian(bytes, 0));
  float music = BitsFloat(GetLittleEndian(bytes, 4));
  // A stored 0xFFFFFFFF becomes -1 and is refused below, just as 2 is.
  int mode = static_cast<int>(GetLittleEndian(bytes, 8));
  std::string language = bytes.substr(12, 3);
  if (IsVolume(sound)) values.soundVolume = sound;
  else fallsBack("the sound volume");
  if (IsVolume(music)) values.musicVolume = music;
  else fallsBack("the music volume");
  if (mode == 0 || mode == 1) values.fullScreen = mode;
  else fallsBack("the display mode");
  if (language == "ENG" || language == "POR") values.language = language;
  else fallsBack("the language");
  return values;
}

// One line: the file and what of it was not used.
static void WarnDamagedOptions(const std::string& path, const std::vector<std::string>& damage) {
  std::string what;
  for (const std::string& part : damage) what += (what.empty() ? "" : ", ") + part;
  std::fprintf(stderr, "brenmoor: warning: the options file %s is damaged (%s); the defaults are used for it\n",
               path.c_str(), what.c_str());
}

void ReadOptionsFile() {
  const std::string path = ConfigFile("options.dat");
  if (!PathTaken(path)) return;  // first start: the defaults stay
  std::string bytes;
  std::vector<std::string> damage;
  // Anything longer than the record is no options file: it is not read whole.
  if (!ReadWholeFile(path, bytes, optionsFileSize + 1)) {
    WarnDamagedOptions(path, {"it cannot be read as a file of " + std::to_string(optionsFileSize) + " bytes"});
    // Nothing was decoded, so options and display keep what they held.
    return;
  }
  OptionValues values = DecodeOptions(bytes, &damage);
  if (!damage.empty()) WarnDamagedOptions(path, damage);
  // Copied even after damage: a refused field brings the default of OptionValues.
  options.soundVolume = values.soundVolume;
  options.musicVolume = values.musicVolume;
  display.fullScreen = values.fullScreen;
  options.language = values.language;
}

void WriteOptionsFile() {
  OptionValues values{options.soundVolume, options.musicVolume, display.fullScreen, options.language};
  std::string error;
  const std::string path = ConfigFile("options.dat");
  // A failed write is not returned to the caller; it is reported at most, and not for a path
  // InRefusedFolder accepts.
  if (!WriteFileAtomic(path, EncodeOptions(values), error) && !InRefusedFolder(path))
    std::fprintf(stderr, "brenmoor: %s\n", error.c_str());
}

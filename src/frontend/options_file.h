// The options file: sound volume, music volume, display mode and language in
// a 15-byte little-endian record (two IEEE floats, a signed 32-bit int and
// three 8-bit characters).
#pragma once

#include <string>
#include <vector>

constexpr size_t optionsFileSize = 15;

struct OptionValues {
  float soundVolume = 0.5f;
  float musicVolume = 0.3f;
  int fullScreen = 1;
  std::string language;  // "ENG", "POR", or empty when unknown
};

std::string EncodeOptions(const OptionValues& values);
// A record of the wrong size gives the defaults; otherwise every value that
// is out of its range (a volume outside 0..1 or not a number, a mode other
// than 0 or 1, an unknown language) falls back to its default alone. Each
// fall-back is named in damage when it is given.
OptionValues DecodeOptions(const std::string& bytes, std::vector<std::string>* damage = nullptr);

// Reads the player's options file into the game state when it exists; a
// damaged one is said so on standard error, naming the file and what falls
// back to its default.
void ReadOptionsFile();
// Replaces the options file with the current values.
void WriteOptionsFile();

// What the fuzz targets share: a scratch file of their own for readers that
// only take a path, and the game started headless over the built content.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The entry points libFuzzer (or the replay driver) calls.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

// Puts the player's folders in a fresh temporary folder of this process,
// removed when it ends; the readers' scratch files lie there too.
void UseFuzzHome();
// Writes the bytes to the file (one in that folder) and returns its path.
const std::string& WriteScratchFile(const std::string& path, const uint8_t* data, size_t size);
// A path in that folder for a scratch file of the target.
std::string ScratchPath(const std::string& name);

// The platform as the tests run it (dummy display and sound card, the
// virtual clock) with the built content as the game folder; the display is
// opened when asked for.
void StartHeadlessGame(bool withDisplay);
// The item table of the built game, read once.
void LoadBuiltItemTable();

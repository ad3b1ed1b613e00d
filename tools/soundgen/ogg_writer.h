// Writes mono samples as an Ogg Vorbis file with libvorbisenc.
#pragma once

#include <filesystem>

#include "dsp.h"

namespace brenmoor::soundgen {

// Encodes at the given VBR quality (-0.1..1). The stream's serial number is
// derived from the file name, so the same samples always give the same
// bytes. Writes a temporary file and renames it over the target, so a
// failed run never leaves a half-written sound behind.
// Throws std::runtime_error on failure.
void WriteOgg(const std::filesystem::path& path, const Samples& samples, float quality);

}  // namespace brenmoor::soundgen

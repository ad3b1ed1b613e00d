// The unpitched percussion of the score, addressed by General MIDI key
// numbers so that the note data can name them: kick, snare, hat, ...
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "dsp.h"

namespace brenmoor::soundgen {

// The drum key for a name in the note data ("kick" -> 36), if it is one.
std::optional<int> DrumNamed(std::string_view name);

Samples PlayDrum(int key, double velocity, std::uint64_t seed);

}  // namespace brenmoor::soundgen

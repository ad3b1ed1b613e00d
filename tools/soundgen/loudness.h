// EBU R128 loudness of a mono buffer, measured with libebur128: what the
// generator levels every sound by, and what the tests hold it to.
#pragma once

#include <span>

namespace brenmoor::soundgen {

// The loudest 400 ms of a sound (maximum momentary loudness, LUFS). A sound
// shorter than the window counts as followed by silence. -inf for silence.
double MaxMomentaryLoudness(std::span<const float> samples, long rate, int channels = 1);

// Integrated loudness over the whole buffer (LUFS), gated as R128 gates it.
double IntegratedLoudness(std::span<const float> samples, long rate, int channels = 1);

}  // namespace brenmoor::soundgen

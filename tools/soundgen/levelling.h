// Levelling by loudness: every effect is brought to the loudness of its
// loudest 400 ms, every music track to its loudness as a whole, so that no
// sound jumps out of the mix or hides in it. A peak limiter keeps the
// sharp hits that this raises below full scale.
#pragma once

#include "dsp.h"

namespace brenmoor::soundgen {

// The highest sample peak a finished sound may have, with room for the
// overshoot of the Ogg Vorbis encoding.
inline constexpr double kCeilingDb = -1.0;

// Lowers the gain around each peak above ceilingDb, ahead of it and
// recovering after it, so that the hit keeps its shape without clipping.
void LimitPeaks(Samples& samples, double ceilingDb);

// Scales an effect so that its max momentary loudness is `lufs`, and a
// music track so that its integrated loudness is `lufs`, then limits both
// to the ceiling (a few rounds, as limiting takes a little loudness away).
void LevelEffect(Samples& samples, double lufs);
void LevelMusic(Samples& samples, double lufs);

}  // namespace brenmoor::soundgen

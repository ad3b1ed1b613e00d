// Turns a score into a seamlessly looping track.
#pragma once

#include "dsp.h"
#include "music_parser.h"

namespace brenmoor::soundgen {

// Exactly as long as the score; notes and reverberation still ringing at
// the end are carried over into the start, so the loop has no seam.
Samples RenderScore(const Score& score);

}  // namespace brenmoor::soundgen

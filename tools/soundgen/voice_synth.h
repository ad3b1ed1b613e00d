// Voices for cries and laughs: a buzzing source (the throat) through three
// resonant bands (the mouth's formants). Moving the pitch, the vowel, the
// breath and the roughness turns it into a man's cry, a goblin's squeal or
// an orc's growl.
#pragma once

#include <array>
#include <cstdint>

#include "dsp.h"

namespace brenmoor::soundgen {

struct Formant {
    double frequency;  // Hz
    double q;
    double gain;
};
using Vowel = std::array<Formant, 3>;

// A few vowels of an adult throat; creatures scale them.
Vowel VowelA();   // "ah"
Vowel VowelE();   // "eh"
Vowel VowelI();   // "ee"
Vowel VowelO();   // "oh"
Vowel VowelU();   // "oo"
// The same vowel in a smaller (factor > 1) or larger (< 1) head.
Vowel ScaleVowel(const Vowel& vowel, double factor);

struct VoiceSpec {
    double seconds;
    Curve pitch;            // f0 in Hz over time
    Vowel from;             // vowel at the start...
    Vowel to;               // ...moving to this one by the end
    Curve loudness;         // envelope
    double breath = 0.1;    // share of noise in the source (0 voiced, 1 whisper)
    double roughness = 0.0; // 0..1: growl, a throb plus a subharmonic
    double roughRate = 30;  // Hz of the throb
    double jitter = 0.0;    // 0..1: random pitch wander of a strained voice
    double vibratoRate = 5.0;
    double vibratoDepth = 0.0;  // fraction of the pitch
    std::uint64_t seed = 1;
};

Samples Voice(const VoiceSpec& spec);

}  // namespace brenmoor::soundgen

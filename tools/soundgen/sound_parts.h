// Building blocks shared by the effect families: swings, thuds, clicks,
// creaks, struck metal and bubbles. Each is a complete little sound that the
// recipes layer and place in time.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "dsp.h"
#include "oscillators.h"

namespace brenmoor::soundgen {

// Something moving fast through the air: band-passed noise whose centre
// sweeps from fromHz to toHz, swelling to its loudest just past half way.
Samples Whoosh(double seconds, double fromHz, double toHz, double q, std::uint64_t seed);

// A dull body hit: a sine falling onto pitchHz plus a burst of low noise.
Samples Thud(double pitchHz, double decay, std::uint64_t seed);

// A sharp contact tick: a very short burst of noise around centreHz.
Samples Click(double centreHz, double decay, std::uint64_t seed);

// A hinge or plank creaking: stick-slip friction is a train of tiny
// impulses at a wandering rate (heard as the creak's pitch), rung through
// the resonances of the wooden body.
struct CreakSpec {
    double seconds;
    double fromRate;   // impulses per second at the start...
    double toRate;     // ...and at the end
    double bodyHz;     // lowest resonance of the wood
    std::uint64_t seed;
};
Samples Creak(const CreakSpec& spec);

// A struck piece of metal or wood: modes at base * ratio, higher modes
// quieter and shorter. `decay` is the lowest mode's ring time.
Samples Strike(double base, std::initializer_list<double> ratios, double decay, double seconds);

// One air bubble in liquid: a short sine whose pitch rises as it frees itself.
Samples Bubble(double hz, double seconds);

// A bell-like FM tone: bright at the strike, mellowing as it rings.
Samples Bell(double hz, double decay, double seconds);

}  // namespace brenmoor::soundgen

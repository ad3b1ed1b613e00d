// Noise sources: the raw material of swishes, crackles, rumbles and breath.
#pragma once

#include "dsp.h"
#include "random.h"

namespace brenmoor::soundgen {

Samples WhiteNoise(double seconds, Rng& rng);
// Integrated white noise: a deep rumble with little top end.
Samples BrownNoise(double seconds, Rng& rng);

// Short clicks scattered at random: crackle of fire, grit of stone, the
// chitter of insects. Each click is one decaying noise burst.
struct Crackle {
    double seconds;
    double perSecond;      // average number of clicks
    double clickSeconds;   // length of one click
    double minGain;
    double maxGain;
};
Samples Crackles(const Crackle& crackle, Rng& rng);

}  // namespace brenmoor::soundgen

/*
 * Fills new buffers with random samples drawn one after another from the caller's generator. The
 * number and order of draws therefore shape the result, as well as whatever uses that generator
 * next.
 */
#include "noise.h"

#include <cmath>

namespace brenmoor::soundgen {

Samples WhiteNoise(double seconds, Rng& rng) {
    Samples out(ToSamples(seconds));
    for (float& s : out) {
        s = static_cast<float>(rng.Bipolar());
    }
    return out;
}

Samples BrownNoise(double seconds, Rng& rng) {
    Samples out(ToSamples(seconds));
    double level = 0.0;
    for (float& s : out) {
        // The slight leak keeps the walk from drifting away from zero.
        level = level * 0.998 + rng.Bipolar() * 0.05;
        s = static_cast<float>(level);
    }
    return out;
}

Samples Crackles(const Crackle& crackle, Rng& rng) {
    Samples out(ToSamples(crackle.seconds));
    const std::size_t clickLength = ToSamples(crackle.clickSeconds);
    const double chance = crackle.perSecond / kSampleRate;
    for (std::size_t start = 0; start < out.size(); ++start) {
        // One draw per sample decides whether a click starts there, so clicks can overlap, and
        // they then add up.
        if (rng.Uniform() >= chance) {
            continue;
        }
        const double gain = rng.Range(crackle.minGain, crackle.maxGain);
        for (std::size_t i = 0; i < clickLength && start + i < out.size(); ++i) {
            // The envelope falls from 1 towards e^-6, about 0.0025, so a click ends without an
            // audible step.
            const double decay = std::exp(-6.0 * static_cast<double>(i) / clickLength);
            out[start + i] += static_cast<float>(rng.Bipolar() * gain * decay);
        }
    }
    return out;
}

}  // namespace brenmoor::soundgen

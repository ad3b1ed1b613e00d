#include "sound_parts.h"

#include <cmath>

#include "envelope.h"
#include "filters.h"
#include "noise.h"
#include "random.h"

namespace brenmoor::soundgen {

Samples Whoosh(double seconds, double fromHz, double toHz, double q, std::uint64_t seed) {
    Rng rng(seed);
    // Two band-passes in a row: steeper skirts, so the swing has a clear pitch.
    const Curve centre = Glide(fromHz, toHz, seconds);
    Samples air = Filter(Filter(WhiteNoise(seconds, rng), FilterType::BandPass, centre, q),
                         FilterType::BandPass, centre, q);
    NormalisePeak(air, 0.0);
    ApplyCurve(air, Segments({{0.0, 0.0}, {seconds * 0.6, 1.0}, {seconds, 0.0}}));
    return air;
}

Samples Thud(double pitchHz, double decay, std::uint64_t seed) {
    Samples body = Oscillator(Wave::Sine, decay, Glide(pitchHz * 1.8, pitchHz, 0.04));
    ApplyCurve(body, Percussive(0.002, decay));
    Rng rng(seed);
    Samples knock = Filter(WhiteNoise(decay * 0.4, rng), FilterType::LowPass, pitchHz * 6.0, 0.7);
    ApplyCurve(knock, Percussive(0.001, decay * 0.3));
    MixAt(body, knock, 0, 0.6);
    return body;
}

Samples Click(double centreHz, double decay, std::uint64_t seed) {
    Rng rng(seed);
    Samples tick = Filter(WhiteNoise(decay, rng), FilterType::BandPass, centreHz, 1.2);
    ApplyCurve(tick, Percussive(0.0003, decay));
    return tick;
}

Samples Creak(const CreakSpec& spec) {
    Rng rng(spec.seed);
    const Curve rate = Glide(spec.fromRate, spec.toRate, spec.seconds);
    Samples pulses(ToSamples(spec.seconds), 0.0f);
    double phase = 0.0;
    for (std::size_t i = 0; i < pulses.size(); ++i) {
        // Each slip comes a little early or late: friction is never even.
        phase += rate(ToSeconds(i)) * (1.0 + 0.35 * rng.Bipolar()) / kSampleRate;
        if (phase >= 1.0) {
            phase -= 1.0;
            pulses[i] = static_cast<float>(0.6 + 0.4 * rng.Uniform());
        }
    }
    Samples wood(pulses.size(), 0.0f);
    MixAt(wood, Filter(pulses, FilterType::BandPass, spec.bodyHz, 9.0), 0, 1.0);
    MixAt(wood, Filter(pulses, FilterType::BandPass, spec.bodyHz * 2.3, 10.0), 0, 0.7);
    MixAt(wood, Filter(pulses, FilterType::BandPass, spec.bodyHz * 3.9, 12.0), 0, 0.4);
    ApplyCurve(wood, Segments({{0.0, 0.0}, {0.05, 0.8}, {spec.seconds * 0.5, 1.0},
                               {spec.seconds * 0.9, 0.7}, {spec.seconds, 0.0}}));
    // Sparse impulses through narrow bands come out faint; bring the creak
    // to full level so recipes can set its place in the mix.
    NormalisePeak(wood, 0.0);
    return wood;
}

Samples Strike(double base, std::initializer_list<double> ratios, double decay, double seconds) {
    std::vector<Mode> modes;
    int k = 0;
    for (double ratio : ratios) {
        modes.push_back({base * ratio, 1.0 / (1.0 + 0.6 * k), decay / (1.0 + 0.5 * k)});
        ++k;
    }
    return Modal(seconds, modes);
}

Samples Bubble(double hz, double seconds) {
    Samples bubble = Oscillator(Wave::Sine, seconds, Glide(hz, hz * 1.7, seconds));
    ApplyCurve(bubble, Percussive(0.002, seconds));
    return bubble;
}

Samples Bell(double hz, double decay, double seconds) {
    // An inharmonic ratio gives the clang of a bell rather than a reed.
    Samples bell = FmTone(seconds, Constant(hz), 3.5, Glide(2.5, 0.3, decay));
    ApplyCurve(bell, Percussive(0.001, decay));
    return bell;
}

}  // namespace brenmoor::soundgen

/*
 * Synthesises a voice by passing a buzzing, breathy source through three parallel band-passes. For
 * each sample, Voice takes one value from Source, sums the band outputs weighted by the formant
 * gains, and applies the loudness curve. The bands glide from the first vowel to the second, with
 * Mix giving the vowel in between. Source carries its phases, pitch wander and random state from
 * call to call, so it must be stepped once per sample, in order.
 */
#include "voice_synth.h"

#include <algorithm>
#include <cmath>

#include "filters.h"
#include "oscillators.h"
#include "random.h"

namespace brenmoor::soundgen {
namespace {

Vowel Mix(const Vowel& a, const Vowel& b, double x) {
    Vowel out{};
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Frequencies move by equal ratios: half way from 730 to 300 Hz is about 468, not 515.
        // Both must be above zero.
        out[i].frequency = a[i].frequency * std::pow(b[i].frequency / a[i].frequency, x);
        out[i].q = a[i].q + (b[i].q - a[i].q) * x;
        out[i].gain = a[i].gain + (b[i].gain - a[i].gain) * x;
    }
    return out;
}

// The throat: a bright pulse (a saw, rounded a little) plus breath noise,
// throbbing with the roughness and carrying a subharmonic for growls.
class Source {
public:
    explicit Source(const VoiceSpec& spec) : spec_(spec), rng_(spec.seed) {}

    double Next(double t) {
        // A leaky sum of noise: it drifts slowly, and the 0.999 pulls it back so that it can never
        // pass 2 either way.
        wander_ = wander_ * 0.999 + rng_.Bipolar() * 0.002;
        const double vibrato = 1.0 + spec_.vibratoDepth * std::sin(kTwoPi * spec_.vibratoRate * t);
        const double f0 = spec_.pitch(t) * vibrato * (1.0 + spec_.jitter * wander_ * 4.0);
        phase_ += f0 / kSampleRate;
        phase_ -= std::floor(phase_);
        subPhase_ += 0.5 * f0 / kSampleRate;
        subPhase_ -= std::floor(subPhase_);
        // Falling saws, their jumps band-limited so a squeal does not alias.
        const double dt = std::min(f0 / kSampleRate, 0.49);
        // This saw jumps up at the wrap, so the residual is added, where the rising saw in
        // Oscillator subtracts it.
        const double pulse = 1.0 - 2.0 * phase_ + PolyBlep(phase_, dt);
        const double sub = 1.0 - 2.0 * subPhase_ + PolyBlep(subPhase_, 0.5 * dt);
        // Swings between 1 - roughness and 1: a roughness of 0.4 dips the level to 0.6.
        const double throb = 1.0 - spec_.roughness * 0.5 *
                                       (1.0 + std::sin(kTwoPi * spec_.roughRate * t + 3.0 * wander_));
        const double voiced = (pulse + spec_.roughness * 0.7 * sub) * throb;
        return voiced * (1.0 - spec_.breath) + rng_.Bipolar() * spec_.breath * 1.5;
    }

private:
    // Held by reference, so the spec must outlive the source.
    const VoiceSpec& spec_;
    Rng rng_;
    double phase_ = 0.0;
    double subPhase_ = 0.0;
    double wander_ = 0.0;
};

}  // namespace

Vowel VowelA() { return {{{730, 6, 1.0}, {1090, 8, 0.6}, {2440, 10, 0.3}}}; }
Vowel VowelE() { return {{{530, 6, 1.0}, {1840, 9, 0.5}, {2480, 10, 0.3}}}; }
Vowel VowelI() { return {{{300, 5, 1.0}, {2300, 10, 0.5}, {3000, 11, 0.35}}}; }
Vowel VowelO() { return {{{570, 6, 1.0}, {840, 7, 0.6}, {2410, 10, 0.2}}}; }
Vowel VowelU() { return {{{330, 5, 1.0}, {870, 7, 0.4}, {2240, 10, 0.15}}}; }

// Only the frequencies move: a factor of 1.5 takes 730 Hz to 1095, with q and gain kept.
Vowel ScaleVowel(const Vowel& vowel, double factor) {
    Vowel out = vowel;
    for (Formant& f : out) {
        f.frequency *= factor;
    }
    return out;
}

Samples Voice(const VoiceSpec& spec) {
    Source source(spec);
    std::array<Biquad, 3> bands = {
        Biquad(FilterType::BandPass, spec.from[0].frequency, spec.from[0].q),
        Biquad(FilterType::BandPass, spec.from[1].frequency, spec.from[1].q),
        Biquad(FilterType::BandPass, spec.from[2].frequency, spec.from[2].q),
    };
    Samples out(ToSamples(spec.seconds));
    Vowel vowel = spec.from;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = ToSeconds(i);
        // Retuning once per 64 samples spares the work of doing it for each one; the gains below
        // step along with the bands.
        if (i % 64 == 0) {
            vowel = Mix(spec.from, spec.to, t / spec.seconds);
            for (std::size_t b = 0; b < bands.size(); ++b) {
                bands[b].Tune(vowel[b].frequency, vowel[b].q);
            }
        }
        const float x = static_cast<float>(source.Next(t));
        double y = 0.0;
        for (std::size_t b = 0; b < bands.size(); ++b) {
            y += bands[b].Process(x) * vowel[b].gain;
        }
        out[i] = static_cast<float>(y * spec.loudness(t));
    }
    return out;
}

}  // namespace brenmoor::soundgen

/*
 * Builds drum hits from scratch: PlayDrum chooses a recipe and its numbers by key, the recipe
 * shapes noise and sine with decay curves, and velocity scales the finished hit. DrumNamed only
 * translates names into those keys, so kDrums and the switch in PlayDrum must be kept in step.
 */
#include "drums.h"

#include <array>

#include "envelope.h"
#include "filters.h"
#include "noise.h"
#include "oscillators.h"
#include "sound_parts.h"

namespace brenmoor::soundgen {
namespace {

struct DrumName {
    std::string_view name;
    int key;
};
constexpr std::array<DrumName, 9> kDrums = {{
    {"boom", 35}, {"kick", 36}, {"rim", 37}, {"snare", 38}, {"hat", 42},
    {"tom", 45}, {"openhat", 46}, {"hitom", 48}, {"crash", 49},
}};

// A drum body: a sine dropping onto its pitch, with a mallet noise on top.
Samples Membrane(double from, double to, double decay, double noiseHz, std::uint64_t seed) {
    Samples body = Oscillator(Wave::Sine, decay, Glide(from, to, 0.08));
    ApplyCurve(body, Percussive(0.001, decay));
    Rng rng(seed);
    Samples mallet = Filter(WhiteNoise(0.05, rng), FilterType::LowPass, noiseHz, 0.7);
    ApplyCurve(mallet, Percussive(0.0005, 0.04));
    MixAt(body, mallet, 0, 0.4);
    return body;
}

// Decay separates the two hats: 0.05 s for the closed one, 0.3 s for the open one.
Samples Cymbal(double highpass, double decay, std::uint64_t seed) {
    Rng rng(seed);
    Samples noise = Filter(WhiteNoise(decay, rng), FilterType::HighPass, highpass, 0.7);
    ApplyCurve(noise, Percussive(0.0005, decay));
    return noise;
}

Samples Snare(std::uint64_t seed) {
    Rng rng(seed);
    Samples wires = Filter(WhiteNoise(0.2, rng), FilterType::BandPass, 2200.0, 0.6);
    // Each layer gets its own curve before mixing, so the head fades in 0.1 s while the wires last
    // 0.18 s.
    ApplyCurve(wires, Percussive(0.001, 0.18));
    Samples head = Oscillator(Wave::Sine, 0.12, Glide(260.0, 185.0, 0.03));
    ApplyCurve(head, Percussive(0.001, 0.1));
    MixAt(wires, head, 0, 0.6);
    return wires;
}

}  // namespace

std::optional<int> DrumNamed(std::string_view name) {
    for (const DrumName& drum : kDrums) {
        if (drum.name == name) {
            return drum.key;
        }
    }
    return std::nullopt;
}

Samples PlayDrum(int key, double velocity, std::uint64_t seed) {
    Samples hit;
    switch (key) {
    case 35: hit = Membrane(95.0, 48.0, 0.9, 400.0, seed); break;   // big war drum
    case 36: hit = Membrane(130.0, 50.0, 0.35, 1500.0, seed); break;
    case 37: hit = Click(1800.0, 0.03, seed); break;
    case 38: hit = Snare(seed); break;
    case 42: hit = Cymbal(7000.0, 0.05, seed); break;
    case 45: hit = Membrane(150.0, 95.0, 0.45, 900.0, seed); break;
    case 46: hit = Cymbal(6000.0, 0.3, seed); break;
    case 48: hit = Membrane(220.0, 150.0, 0.35, 1200.0, seed); break;
    case 49: hit = Cymbal(3500.0, 1.6, seed); break;
    // An unknown key leaves the hit empty, giving silence rather than an error.
    default: break;
    }
    Scale(hit, velocity);
    return hit;
}

}  // namespace brenmoor::soundgen

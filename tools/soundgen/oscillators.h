// Tone sources: plain waveforms with a moving pitch, FM, and decaying
// partials (modal synthesis) for bells, blades and metal.
#pragma once

#include <span>

#include "dsp.h"

namespace brenmoor::soundgen {

enum class Wave { Sine, Triangle, Saw, Square };

Curve Constant(double value);
// Exponential glide from one value to another over `seconds`, then holds:
// pitch sweeps sound even when they move by equal ratios.
Curve Glide(double from, double to, double seconds);
// Linear ramp from one value to another over `seconds`, then holds.
Curve Ramp(double from, double to, double seconds);

// A waveform following a frequency curve (Hz). Saw and square are
// band-limited with polyBLEP so high notes do not alias into hiss.
Samples Oscillator(Wave wave, double seconds, const Curve& frequency, double phase = 0.0);

// Two-operator FM: a sine carrier whose phase is pushed by a sine modulator
// at carrier * ratio, by `index` radians. Bells, growls, magic.
Samples FmTone(double seconds, const Curve& carrier, double ratio, const Curve& index);

// One resonant mode of a struck object.
struct Mode {
    double frequency;  // Hz
    double gain;
    double decay;      // seconds to fall by 60 dB
};
// Struck object: a sum of exponentially decaying sines. Inharmonic mode
// ratios are what make a hammer clang or a coin ring.
Samples Modal(double seconds, std::span<const Mode> modes);

}  // namespace brenmoor::soundgen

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

// A waveform following a frequency curve (Hz). Saw, square and triangle are
// band-limited (polyBLEP for the jumps, polyBLAMP for the triangle's
// corners) so high notes do not alias into hiss.
Samples Oscillator(Wave wave, double seconds, const Curve& frequency, double phase = 0.0);

// What to add to a naive waveform near a corner or a jump at phase 0, for
// a phase step of dt per sample: polyBLEP for a unit step up (value
// doubled), polyBLAMP for a bend of one unit of slope per sample.
double PolyBlep(double phase, double dt);
double PolyBlamp(double phase, double dt);

// Two-operator FM: a sine carrier whose phase is pushed by a sine modulator
// at carrier * ratio, by `index` radians. Bells, growls, magic. Built as
// the sum of its sidebands (carrier + n * modulator, weighted by the Bessel
// function J_n(index)) and only those below the Nyquist frequency, so a
// bright bell or a bat's chirp never folds back down as a false tone.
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

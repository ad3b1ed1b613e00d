/*
 * Builds control curves and renders tones from them sample by sample. Oscillator and FmTone ask
 * their curves for a value at each sample's time and add up phase in cycles, so a moving pitch
 * bends the wave without jumps. Modal needs no curves and sums one decaying sine per mode.
 */
#include "oscillators.h"

#include <algorithm>
#include <cmath>

namespace brenmoor::soundgen {
namespace {

// polyBLEP residual: smooths the jump of a saw or square over one sample.
double PolyBlep(double t, double dt) {
    // Covers the sample just after the jump, and the next branch the one just before it. At t = 0
    // the result is -1, which brings a saw's -1 to 0, the middle of its jump. With dt = 0 neither
    // branch divides.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double WaveSample(Wave wave, double phase, double dt) {
    switch (wave) {
    case Wave::Sine:
        return std::sin(kTwoPi * phase);
    case Wave::Triangle:
        return 1.0 - 4.0 * std::fabs(phase - 0.5);
    case Wave::Saw:
        return 2.0 * phase - 1.0 - PolyBlep(phase, dt);
    case Wave::Square: {
        double value = phase < 0.5 ? 1.0 : -1.0;
        value += PolyBlep(phase, dt);
        // The square also falls at half a cycle; shifting the phase by 0.5 moves that edge to
        // zero, where PolyBlep expects it.
        value -= PolyBlep(std::fmod(phase + 0.5, 1.0), dt);
        return value;
    }
    }
    return 0.0;
}

}  // namespace

Curve Constant(double value) {
    return [value](double) { return value; };
}

Curve Glide(double from, double to, double seconds) {
    // Captures by value, since the curve outlives this call. Halfway from 400 to 100 it gives 200,
    // where Ramp gives 250. Both ends must be non-zero and share a sign.
    return [=](double t) {
        const double x = std::clamp(t / seconds, 0.0, 1.0);
        return from * std::pow(to / from, x);
    };
}

Curve Ramp(double from, double to, double seconds) {
    return [=](double t) {
        const double x = std::clamp(t / seconds, 0.0, 1.0);
        return from + (to - from) * x;
    };
}

Samples Oscillator(Wave wave, double seconds, const Curve& frequency, double phase) {
    Samples out(ToSamples(seconds));
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Staying under half a cycle per sample keeps the pitch below the Nyquist limit and
        // PolyBlep's two zones apart.
        const double dt = std::clamp(frequency(ToSeconds(i)) / kSampleRate, 0.0, 0.49);
        out[i] = static_cast<float>(WaveSample(wave, phase, dt));
        phase += dt;
        phase -= std::floor(phase);
    }
    return out;
}

Samples FmTone(double seconds, const Curve& carrier, double ratio, const Curve& index) {
    Samples out(ToSamples(seconds));
    double carrierPhase = 0.0;
    double modulatorPhase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = ToSeconds(i);
        const double f = carrier(t);
        const double modulation = index(t) * std::sin(kTwoPi * modulatorPhase);
        out[i] = static_cast<float>(std::sin(kTwoPi * carrierPhase + modulation));
        carrierPhase += f / kSampleRate;
        // The modulator follows the carrier's curve, so the ratio, and with it the timbre, holds
        // while the pitch moves.
        modulatorPhase += f * ratio / kSampleRate;
        carrierPhase -= std::floor(carrierPhase);
        modulatorPhase -= std::floor(modulatorPhase);
    }
    return out;
}

Samples Modal(double seconds, std::span<const Mode> modes) {
    Samples out(ToSamples(seconds), 0.0f);
    for (const Mode& mode : modes) {
        if (mode.frequency >= 0.45 * kSampleRate) {
            continue;  // above what the file can hold
        }
        // A recursive sine with a per-sample decay factor: cheap and exact.
        const double w = kTwoPi * mode.frequency / kSampleRate;
        // Multiplying by r for decay * kSampleRate samples gives 10^-3, which is the 60 dB fall.
        const double r = std::pow(10.0, -3.0 / (mode.decay * kSampleRate));
        const double c = 2.0 * r * std::cos(w);
        double current = 0.0;                              // y[n]
        double next = mode.gain * r * std::sin(w);         // y[n + 1]
        for (float& s : out) {
            s += static_cast<float>(current);
            // Yields gain * r^n * sin(w * n) from the two previous values, without a sine call per
            // sample. It starts at zero, so a strike begins without a click.
            const double after = c * next - r * r * current;
            current = next;
            next = after;
        }
    }
    return out;
}

}  // namespace brenmoor::soundgen

/*
 * Generates tones sample by sample. Oscillator steps a phase through 0..1 and smooths the non-sine
 * waveforms with the PolyBlep and PolyBlamp residuals, FmTone sums Bessel-weighted sidebands, and
 * Modal runs one decaying recursion per mode. Pitch and index arrive as curves over time in
 * seconds, such as those from Constant, Glide and Ramp. Phases accumulate from sample to sample,
 * so a moving pitch bends the wave without breaking it.
 */
#include "oscillators.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

namespace brenmoor::soundgen {

// The residuals spread a jump or a bend over the sample either side of it.
double PolyBlep(double t, double dt) {
    // Rises from -1 at the jump to 0 one sample later, while the branch below climbs from 0
    // towards 1 just before it. With a phase in [0, 1), a dt of 0 enters neither branch, so
    // nothing divides by zero.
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

double PolyBlamp(double t, double dt) {
    if (t < dt) {
        const double x = 1.0 - t / dt;
        return x * x * x / 6.0;
    }
    if (t > 1.0 - dt) {
        const double x = (t - 1.0) / dt + 1.0;
        return x * x * x / 6.0;
    }
    return 0.0;
}

namespace {

// Sidebands beyond this many past the index weigh less than 1e-5.
constexpr int kExtraSidebands = 7;
// The Bessel weights follow a moving index every this many samples.
constexpr std::size_t kIndexStep = 32;

double WaveSample(Wave wave, double phase, double dt) {
    switch (wave) {
    case Wave::Sine:
        return std::sin(kTwoPi * phase);
    case Wave::Triangle:
        // The slope turns by 8 per cycle at each corner: up at 0, down at 1/2.
        return 1.0 - 4.0 * std::fabs(phase - 0.5) + 8.0 * dt * PolyBlamp(phase, dt) -
               8.0 * dt * PolyBlamp(std::fmod(phase + 0.5, 1.0), dt);
    case Wave::Saw:
        // The saw drops by 2 at the wrap, so the residual is subtracted: at phase 0 the naive -1
        // becomes -1 - (-1) = 0, the middle of the jump.
        return 2.0 * phase - 1.0 - PolyBlep(phase, dt);
    case Wave::Square: {
        double value = phase < 0.5 ? 1.0 : -1.0;
        value += PolyBlep(phase, dt);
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

// Equal times multiply by equal ratios: 400 to 100 over 2 seconds passes 200 at 1 second. Both
// ends must be non-zero and share a sign.
Curve Glide(double from, double to, double seconds) {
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
        // Staying under half a cycle per sample keeps the correction windows before and after a
        // jump from overlapping.
        const double dt = std::clamp(frequency(ToSeconds(i)) / kSampleRate, 0.0, 0.49);
        out[i] = static_cast<float>(WaveSample(wave, phase, dt));
        phase += dt;
        phase -= std::floor(phase);
    }
    return out;
}

Samples FmTone(double seconds, const Curve& carrier, double ratio, const Curve& index) {
    Samples out(ToSamples(seconds));
    const double nyquist = 0.5 * kSampleRate;
    std::vector<double> weights;  // J_n(index) for n = -count..count
    int count = 0;
    double carrierPhase = 0.0;
    double modulatorPhase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = ToSeconds(i);
        if (i % kIndexStep == 0) {
            const double beta = std::fabs(index(t));
            // An index of 2.5 gives 3 + 7 = 10 sidebands on each side, so 21 weights with the
            // carrier's own at position count.
            count = static_cast<int>(std::ceil(beta)) + kExtraSidebands;
            weights.assign(static_cast<std::size_t>(2 * count + 1), 0.0);
            for (int n = 0; n <= count; ++n) {
                const double j = std::cyl_bessel_j(static_cast<double>(n), beta);
                weights[static_cast<std::size_t>(count + n)] = j;
                weights[static_cast<std::size_t>(count - n)] = n % 2 == 0 ? j : -j;  // J_-n = (-1)^n J_n
            }
        }
        const double f = carrier(t);
        const double fm = f * ratio;
        // sin(c + n m) for every n, from two rotations instead of a sine each.
        const std::complex<double> base = std::polar(1.0, kTwoPi * carrierPhase);
        const std::complex<double> step = std::polar(1.0, kTwoPi * modulatorPhase);
        double sum = weights[static_cast<std::size_t>(count)] * base.imag();
        std::complex<double> up = base;
        std::complex<double> down = base;
        for (int n = 1; n <= count; ++n) {
            up *= step;
            // step has length 1, so dividing by it turns back through the same angle.
            down /= step;
            if (std::fabs(f + n * fm) < nyquist) {
                sum += weights[static_cast<std::size_t>(count + n)] * up.imag();
            }
            // A lower sideband may pass below zero: a 1000 Hz carrier with a 3500 Hz modulator
            // gives -2500 Hz, which sounds at 2500 Hz, so the limit is tested on the magnitude.
            if (std::fabs(f - n * fm) < nyquist) {
                sum += weights[static_cast<std::size_t>(count - n)] * down.imag();
            }
        }
        out[i] = static_cast<float>(sum);
        carrierPhase += f / kSampleRate;
        modulatorPhase += fm / kSampleRate;
        // Sidebands use whole multiples of the modulator phase, so dropping whole cycles changes
        // none of them.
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
        // After decay * kSampleRate samples these factors multiply up to 10^-3, which is 60 dB
        // down.
        const double r = std::pow(10.0, -3.0 / (mode.decay * kSampleRate));
        const double c = 2.0 * r * std::cos(w);
        double current = 0.0;                              // y[n]
        double next = mode.gain * r * std::sin(w);         // y[n + 1]
        for (float& s : out) {
            s += static_cast<float>(current);
            const double after = c * next - r * r * current;
            current = next;
            next = after;
        }
    }
    return out;
}

}  // namespace brenmoor::soundgen

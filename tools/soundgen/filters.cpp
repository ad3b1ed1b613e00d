/*
 * Runs sample buffers through recursive filters, starting from silence and returning a new buffer
 * of the same length. The Filter functions create a Biquad for the call: Tune sets its
 * coefficients and Process carries its history from sample to sample, while the curve version
 * retunes it along the way. Smooth needs just its last output.
 */
#include "filters.h"

#include <algorithm>
#include <cmath>

namespace brenmoor::soundgen {

Biquad::Biquad(FilterType type, double frequency, double q) : type_(type) {
    Tune(frequency, q);
}

// Changes the coefficients but leaves the history alone, so a retune in mid-sound carries on from
// the last outputs.
void Biquad::Tune(double frequency, double q) {
    // Keeps w between 0 and pi, where the sine is positive; with a positive q, alpha is then
    // positive too and the filter stays stable.
    const double f = std::clamp(frequency, 10.0, 0.45 * kSampleRate);
    const double w = kTwoPi * f / kSampleRate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double cosw = std::cos(w);
    const double a0 = 1.0 + alpha;
    switch (type_) {
    case FilterType::LowPass:
        b0_ = (1.0 - cosw) / 2.0;
        b1_ = 1.0 - cosw;
        b2_ = b0_;
        break;
    case FilterType::HighPass:
        b0_ = (1.0 + cosw) / 2.0;
        b1_ = -(1.0 + cosw);
        b2_ = b0_;
        break;
    case FilterType::BandPass:  // constant 0 dB peak gain
        b0_ = alpha;
        b1_ = 0.0;
        b2_ = -alpha;
        break;
    }
    b0_ /= a0;
    b1_ /= a0;
    b2_ /= a0;
    a1_ = -2.0 * cosw / a0;
    a2_ = (1.0 - alpha) / a0;
}

float Biquad::Process(float x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return static_cast<float>(y);
}

Samples Filter(const Samples& in, FilterType type, const Curve& frequency, double q) {
    // Retuning every 32 samples is smooth to the ear and far cheaper than
    // recomputing the coefficients for every sample.
    constexpr std::size_t kRetune = 32;
    Biquad biquad(type, frequency(0.0), q);
    Samples out(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (i % kRetune == 0) {
            biquad.Tune(frequency(ToSeconds(i)), q);
        }
        out[i] = biquad.Process(in[i]);
    }
    return out;
}

Samples Filter(const Samples& in, FilterType type, double frequency, double q) {
    Biquad biquad(type, frequency, q);
    Samples out(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
        out[i] = biquad.Process(in[i]);
    }
    return out;
}

Samples Smooth(const Samples& in, double frequency) {
    // The weights 1 - a and a add up to 1, so a steady level passes at full strength once y has
    // risen to it.
    const double a = std::exp(-kTwoPi * frequency / kSampleRate);
    Samples out(in.size());
    double y = 0.0;
    for (std::size_t i = 0; i < in.size(); ++i) {
        y = (1.0 - a) * in[i] + a * y;
        out[i] = static_cast<float>(y);
    }
    return out;
}

}  // namespace brenmoor::soundgen

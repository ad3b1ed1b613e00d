// Filters that shape noise and tone: biquads from the audio EQ cookbook,
// fixed or following a curve, and a gentle one-pole.
#pragma once

#include "dsp.h"

namespace brenmoor::soundgen {

enum class FilterType { LowPass, HighPass, BandPass };

class Biquad {
public:
    Biquad(FilterType type, double frequency, double q);
    void Tune(double frequency, double q);
    float Process(float x);

private:
    FilterType type_;
    double b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Filters a whole buffer; the cutoff (Hz) may move over time, which is how
// whooshes sweep and roars open up.
Samples Filter(const Samples& in, FilterType type, const Curve& frequency, double q);
Samples Filter(const Samples& in, FilterType type, double frequency, double q);

// A soft first-order lowpass: takes the edge off without resonance.
Samples Smooth(const Samples& in, double frequency);

}  // namespace brenmoor::soundgen

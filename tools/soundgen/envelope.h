// Amplitude envelopes, as curves over time (seconds).
#pragma once

#include <initializer_list>
#include <utility>

#include "dsp.h"

namespace brenmoor::soundgen {

// A hit: linear rise over `attack`, then an exponential fall that loses
// 60 dB in `decay` seconds. The natural shape of anything struck.
Curve Percussive(double attack, double decay);

// Attack, decay to sustain, hold until `gate`, then release: held notes
// and voices. The release starts from wherever the level is at the gate.
struct Adsr {
    double attack;
    double decay;
    double sustain;
    double release;
};
Curve AdsrCurve(const Adsr& adsr, double gate);

// Straight lines through (time, level) points; holds the last level.
Curve Segments(std::initializer_list<std::pair<double, double>> points);

}  // namespace brenmoor::soundgen

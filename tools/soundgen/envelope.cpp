/*
 * Builds level curves as closures that hold copies of their settings and keep no running state, so
 * a curve may outlive its arguments and be read at times in whatever order.
 */
#include "envelope.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace brenmoor::soundgen {
namespace {

// ln(1000): an exponential that falls by this many time constants loses 60 dB.
constexpr double kSixtyDb = 6.907755;

double AdsrLevel(const Adsr& adsr, double t) {
    if (t < adsr.attack) {
        return t / adsr.attack;
    }
    const double sinceAttack = t - adsr.attack;
    // Nears sustain without quite landing: with sustain 0.8, one decay time past the attack gives
    // 0.8 + 0.2 * 0.001 = 0.8002.
    return adsr.sustain + (1.0 - adsr.sustain) * std::exp(-kSixtyDb * sinceAttack / adsr.decay);
}

}  // namespace

Curve Percussive(double attack, double decay) {
    return [=](double t) {
        if (t < attack) {
            return t / attack;
        }
        return std::exp(-kSixtyDb * (t - attack) / decay);
    };
}

Curve AdsrCurve(const Adsr& adsr, double gate) {
    // A gate inside the attack releases from a partial level: attack 0.18 with gate 0.09 starts
    // the release at 0.5.
    const double atGate = AdsrLevel(adsr, gate);
    return [=](double t) {
        if (t < gate) {
            return AdsrLevel(adsr, t);
        }
        return atGate * std::exp(-kSixtyDb * (t - gate) / adsr.release);
    };
}

// Needs at least one point, with times in rising order.
Curve Segments(std::initializer_list<std::pair<double, double>> points) {
    std::vector<std::pair<double, double>> list(points);
    return [list](double t) {
        if (t <= list.front().first) {
            return list.front().second;
        }
        for (std::size_t i = 1; i < list.size(); ++i) {
            if (t < list[i].first) {
                const auto [t0, v0] = list[i - 1];
                const auto [t1, v1] = list[i];
                return v0 + (v1 - v0) * (t - t0) / (t1 - t0);
            }
        }
        return list.back().second;
    };
}

}  // namespace brenmoor::soundgen

#include "loudness.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

namespace brenmoor::soundgen {
namespace {

struct MeterDeleter {
    void operator()(ebur128_state* state) const { ebur128_destroy(&state); }
};
using Meter = std::unique_ptr<ebur128_state, MeterDeleter>;

// A mono file is measured as one channel, as a plain R128 meter reads it;
// played from both speakers it sounds 3 LU louder, alike for every sound.
Meter OpenMeter(long rate, int channels, int mode) {
    Meter meter(ebur128_init(static_cast<unsigned>(channels), static_cast<unsigned long>(rate), mode));
    if (!meter) {
        throw std::runtime_error("cannot start the loudness meter");
    }
    return meter;
}

}  // namespace

double MaxMomentaryLoudness(std::span<const float> samples, long rate, int channels) {
    Meter meter = OpenMeter(rate, channels, EBUR128_MODE_M);
    // The momentary window is read every 10 ms, a step fine enough that
    // the loudest window of a short hit is not missed by more than a hair.
    const std::size_t step = static_cast<std::size_t>(rate / 100) * static_cast<std::size_t>(channels);
    double loudest = -std::numeric_limits<double>::infinity();
    for (std::size_t at = 0; at < samples.size(); at += step) {
        const std::size_t count = std::min(step, samples.size() - at);
        ebur128_add_frames_float(meter.get(), samples.data() + at, count / static_cast<std::size_t>(channels));
        double momentary = 0.0;
        if (ebur128_loudness_momentary(meter.get(), &momentary) == EBUR128_SUCCESS) {
            loudest = std::max(loudest, momentary);
        }
    }
    return loudest;
}

double IntegratedLoudness(std::span<const float> samples, long rate, int channels) {
    Meter meter = OpenMeter(rate, channels, EBUR128_MODE_I);
    ebur128_add_frames_float(meter.get(), samples.data(), samples.size() / static_cast<std::size_t>(channels));
    double loudness = 0.0;
    if (ebur128_loudness_global(meter.get(), &loudness) != EBUR128_SUCCESS) {
        throw std::runtime_error("cannot measure the loudness");
    }
    return loudness;
}

}  // namespace brenmoor::soundgen

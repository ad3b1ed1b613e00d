#include "levelling.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "loudness.h"

namespace brenmoor::soundgen {
namespace {

// How far ahead the limiter starts to lower the gain, and how fast it lets
// go again: short enough to keep a hit's punch, long enough not to buzz.
constexpr double kLookaheadSeconds = 0.002;
constexpr double kReleaseSeconds = 0.06;
constexpr int kLevellingRounds = 4;

// The smallest value of `values` within `reach` samples either side.
std::vector<float> WindowMinimum(const std::vector<float>& values, std::size_t reach) {
    std::vector<float> out(values.size());
    std::deque<std::size_t> candidates;  // indices with rising values
    std::size_t next = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        for (; next < values.size() && next <= i + reach; ++next) {
            while (!candidates.empty() && values[candidates.back()] >= values[next]) {
                candidates.pop_back();
            }
            candidates.push_back(next);
        }
        while (candidates.front() + reach < i) {
            candidates.pop_front();
        }
        out[i] = values[candidates.front()];
    }
    return out;
}

// The mean of `values` within `reach` samples either side (fewer at the ends).
std::vector<float> WindowMean(const std::vector<float>& values, std::size_t reach) {
    std::vector<double> sums(values.size() + 1, 0.0);
    for (std::size_t i = 0; i < values.size(); ++i) {
        sums[i + 1] = sums[i] + values[i];
    }
    std::vector<float> out(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::size_t from = i > reach ? i - reach : 0;
        const std::size_t to = std::min(values.size(), i + reach + 1);
        out[i] = static_cast<float>((sums[to] - sums[from]) / static_cast<double>(to - from));
    }
    return out;
}

template <typename Measure>
void Level(Samples& samples, double lufs, Measure measure) {
    for (int round = 0; round < kLevellingRounds; ++round) {
        const double loudness = measure(samples);
        if (!std::isfinite(loudness)) {
            return;  // silence stays silence
        }
        Scale(samples, std::pow(10.0, (lufs - loudness) / 20.0));
        LimitPeaks(samples, kCeilingDb);
    }
}

}  // namespace

void LimitPeaks(Samples& samples, double ceilingDb) {
    const float ceiling = static_cast<float>(std::pow(10.0, ceilingDb / 20.0));
    if (Peak(samples) <= ceiling) {
        return;
    }
    // The gain each sample needs on its own...
    std::vector<float> gain(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float level = std::fabs(samples[i]);
        gain[i] = level > ceiling ? ceiling / level : 1.0f;
    }
    // ...held over the lookahead on both sides, recovering slowly after...
    const std::size_t reach = ToSamples(kLookaheadSeconds);
    gain = WindowMinimum(gain, reach);
    const float release = static_cast<float>(1.0 - std::exp(-1.0 / (kReleaseSeconds * kSampleRate)));
    for (std::size_t i = 1; i < gain.size(); ++i) {
        gain[i] = std::min(gain[i], gain[i - 1] + (1.0f - gain[i - 1]) * release);
    }
    // ...and smoothed: a mean over the hold never exceeds what the peak at
    // its centre needs, because the hold covers the whole mean's window.
    gain = WindowMean(gain, reach);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = std::clamp(samples[i] * gain[i], -ceiling, ceiling);
    }
}

void LevelEffect(Samples& samples, double lufs) {
    Level(samples, lufs, [](const Samples& s) { return MaxMomentaryLoudness(s, kSampleRate); });
}

void LevelMusic(Samples& samples, double lufs) {
    Level(samples, lufs, [](const Samples& s) { return IntegratedLoudness(s, kSampleRate); });
}

}  // namespace brenmoor::soundgen

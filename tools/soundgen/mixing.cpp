/*
 * Converts between seconds and sample counts, and edits sample buffers in place: mixing, level,
 * fades, trimming and loop building. Times given in seconds pass through ToSamples, so edits land
 * on whole samples. Two routes turn a buffer into a loop: CrossfadeLoop blends the surplus into
 * the start, while WrapTail adds it on top.
 */
#include "dsp.h"

#include <algorithm>
#include <cmath>

namespace brenmoor::soundgen {

// Negative times count as zero, so the cast to an unsigned type never sees a negative number.
std::size_t ToSamples(double seconds) {
    return static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * kSampleRate));
}

double ToSeconds(std::size_t count) {
    return static_cast<double>(count) / kSampleRate;
}

void MixAt(Samples& dst, const Samples& src, std::size_t offset, double gain) {
    // The destination grows to hold the whole source but never shrinks, so sounds can be laid down
    // in any order.
    if (dst.size() < offset + src.size()) {
        dst.resize(offset + src.size(), 0.0f);
    }
    for (std::size_t i = 0; i < src.size(); ++i) {
        dst[offset + i] += static_cast<float>(src[i] * gain);
    }
}

void MixInto(Samples& dst, const Samples& src, double atSeconds, double gain) {
    MixAt(dst, src, ToSamples(atSeconds), gain);
}

void Scale(Samples& samples, double gain) {
    for (float& s : samples) {
        s = static_cast<float>(s * gain);
    }
}

float Peak(const Samples& samples) {
    float peak = 0.0f;
    for (float s : samples) {
        peak = std::max(peak, std::fabs(s));
    }
    return peak;
}

void NormalisePeak(Samples& samples, double peakDb) {
    const float peak = Peak(samples);
    // Silence has no peak to divide by and is left as it is. Otherwise a peak of 0.25 and a target
    // of 0 dB give a gain of 4.
    if (peak > 0.0f) {
        Scale(samples, std::pow(10.0, peakDb / 20.0) / peak);
    }
}

void Saturate(Samples& samples, double drive) {
    // Dividing by tanh(drive) keeps full scale at full scale: with drive 2, an input of 1 stays 1
    // while 0.5 rises to about 0.79.
    const double norm = std::tanh(drive);
    for (float& s : samples) {
        s = static_cast<float>(std::tanh(s * drive) / norm);
    }
}

void FadeIn(Samples& samples, double seconds) {
    const std::size_t n = std::min(samples.size(), ToSamples(seconds));
    for (std::size_t i = 0; i < n; ++i) {
        samples[i] *= static_cast<float>(i) / static_cast<float>(n);
    }
}

void FadeOut(Samples& samples, double seconds) {
    const std::size_t n = std::min(samples.size(), ToSamples(seconds));
    const std::size_t start = samples.size() - n;
    for (std::size_t i = 0; i < n; ++i) {
        // Counting from n - 1 makes the last sample exactly zero: four samples get 0.75, 0.5, 0.25
        // and 0.
        samples[start + i] *= static_cast<float>(n - 1 - i) / static_cast<float>(n);
    }
}

void PadEnd(Samples& samples, double seconds) {
    samples.resize(samples.size() + ToSamples(seconds), 0.0f);
}

void TrimSilence(Samples& samples, double thresholdDb) {
    // The threshold is relative to the buffer's own peak, so -60 means a thousandth of it. For
    // pure silence it is zero, and nothing is cut.
    const float threshold = static_cast<float>(Peak(samples) * std::pow(10.0, thresholdDb / 20.0));
    std::size_t end = samples.size();
    while (end > 0 && std::fabs(samples[end - 1]) < threshold) {
        --end;
    }
    // Up to 20 ms is kept after the last loud sample, giving the equally long fade below quiet
    // material to work on.
    samples.resize(std::min(samples.size(), end + ToSamples(0.02)));
    FadeOut(samples, 0.02);
}

void CrossfadeLoop(Samples& samples, std::size_t loopLength) {
    // Needs at least loopLength samples, since the unsigned subtraction would wrap. Ten samples
    // and a loop of eight leave an overlap of two.
    const std::size_t overlap = samples.size() - loopLength;
    // Equal-power weights: the material is noisy and uncorrelated, so the
    // loudness stays even through the fade. At i = 0 the start is silent and
    // the overlap, which follows the loop's last sample, is at full level.
    for (std::size_t i = 0; i < overlap; ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(overlap);
        const double in = std::sin(0.5 * kPi * x);
        const double out = std::cos(0.5 * kPi * x);
        samples[i] = static_cast<float>(samples[i] * in + samples[loopLength + i] * out);
    }
    samples.resize(loopLength);
}

void WrapTail(Samples& samples, std::size_t loopLength) {
    for (std::size_t i = loopLength; i < samples.size(); ++i) {
        // The modulo lets a tail longer than the loop wrap repeatedly: with a loop of 4, sample 9
        // lands on 1.
        samples[(i - loopLength) % loopLength] += samples[i];
    }
    samples.resize(loopLength);
}

void ApplyCurve(Samples& samples, const Curve& curve) {
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<float>(samples[i] * curve(ToSeconds(i)));
    }
}

}  // namespace brenmoor::soundgen

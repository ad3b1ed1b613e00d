/*
 * Mixes, scales, shapes and loops mono sample buffers, changing them in place. Times in seconds
 * become sample counts through one rounding helper, and decibels become factors as 10^(dB/20).
 * Saturation is the one step that works on a longer temporary copy, at four times the rate, and
 * filters it before and after the curve. The two loop helpers expect sound rendered past the loop
 * point and fold that excess back into the start, so they must run before anything cuts the buffer
 * to length.
 */
#include "dsp.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace brenmoor::soundgen {

// Rounds to the nearest sample, and negative times count as zero, so the cast to unsigned cannot
// wrap.
std::size_t ToSamples(double seconds) {
    return static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * kSampleRate));
}

double ToSeconds(std::size_t count) {
    return static_cast<double>(count) / kSampleRate;
}

// Grows dst with silence when src reaches past its end, so notes can be laid down in any order and
// none is cut off.
void MixAt(Samples& dst, const Samples& src, std::size_t offset, double gain) {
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
    // A silent buffer stays as it is, since its peak of zero would be a divisor.
    if (peak > 0.0f) {
        Scale(samples, std::pow(10.0, peakDb / 20.0) / peak);
    }
}

namespace {

// Saturation makes overtones far above what it is fed; it runs this many
// times faster than the file so that they can be filtered off before they
// fold back below the Nyquist frequency.
constexpr std::size_t kOversampling = 4;
constexpr std::size_t kKernelTaps = 129;  // odd: the delay is a whole number of samples
constexpr double kKernelCutoffHz = 20000.0;

// A windowed-sinc (Blackman) lowpass at the oversampled rate, scaled for
// unity gain.
std::vector<double> OversamplingKernel() {
    const double rate = static_cast<double>(kSampleRate * kOversampling);
    const double fc = kKernelCutoffHz / rate;
    std::vector<double> kernel(kKernelTaps);
    const double middle = (kKernelTaps - 1) / 2.0;
    double sum = 0.0;
    for (std::size_t k = 0; k < kKernelTaps; ++k) {
        const double x = static_cast<double>(k) - middle;
        // At the centre the quotient is 0/0, so its limit, 2 * fc, is used.
        const double sinc = x == 0.0 ? 2.0 * fc : std::sin(kTwoPi * fc * x) / (kPi * x);
        const double w = static_cast<double>(k) / (kKernelTaps - 1);
        kernel[k] = sinc * (0.42 - 0.5 * std::cos(kTwoPi * w) + 0.08 * std::cos(2.0 * kTwoPi * w));
        sum += kernel[k];
    }
    for (double& k : kernel) {
        k /= sum;
    }
    return kernel;
}

// out[n] = sum of kernel[k] * in[n + k - middle]: the filter without its delay.
std::vector<double> Convolve(const std::vector<double>& in, const std::vector<double>& kernel) {
    const std::ptrdiff_t middle = static_cast<std::ptrdiff_t>(kernel.size() / 2);
    const std::ptrdiff_t size = static_cast<std::ptrdiff_t>(in.size());
    std::vector<double> out(in.size(), 0.0);
    for (std::ptrdiff_t n = 0; n < size; ++n) {
        double sum = 0.0;
        for (std::ptrdiff_t k = 0; k < static_cast<std::ptrdiff_t>(kernel.size()); ++k) {
            const std::ptrdiff_t at = n + k - middle;
            if (at >= 0 && at < size) {
                sum += kernel[static_cast<std::size_t>(k)] * in[static_cast<std::size_t>(at)];
            }
        }
        out[static_cast<std::size_t>(n)] = sum;
    }
    return out;
}

}  // namespace

// Dividing by tanh(drive) keeps an input of 1 at 1 while quieter input is lifted: with drive 2,
// 0.5 becomes tanh(1) / tanh(2), about 0.79.
void Saturate(Samples& samples, double drive) {
    static const std::vector<double> kernel = OversamplingKernel();
    const double norm = std::tanh(drive);
    std::vector<double> fast(samples.size() * kOversampling, 0.0);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Three of every four fast samples are zero, which leaves a quarter of the level after the
        // unity-gain filter; the factor of four restores it.
        fast[i * kOversampling] = samples[i] * static_cast<double>(kOversampling);
    }
    fast = Convolve(fast, kernel);
    for (double& s : fast) {
        s = std::tanh(s * drive) / norm;
    }
    fast = Convolve(fast, kernel);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Both filter passes are free of delay, so fast sample 4 * i still lines up with sample i.
        samples[i] = static_cast<float>(fast[i * kOversampling]);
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
        // Ends on exactly zero: for n = 4 the factors are 0.75, 0.5, 0.25 and 0.
        samples[start + i] *= static_cast<float>(n - 1 - i) / static_cast<float>(n);
    }
}

void PadEnd(Samples& samples, double seconds) {
    samples.resize(samples.size() + ToSamples(seconds), 0.0f);
}

// The threshold is relative to the buffer's own peak: -60 dB means a thousandth of it. Up to 20 ms
// after the last louder sample is kept for the fade.
void TrimSilence(Samples& samples, double thresholdDb) {
    const float threshold = static_cast<float>(Peak(samples) * std::pow(10.0, thresholdDb / 20.0));
    std::size_t end = samples.size();
    while (end > 0 && std::fabs(samples[end - 1]) < threshold) {
        --end;
    }
    samples.resize(std::min(samples.size(), end + ToSamples(0.02)));
    FadeOut(samples, 0.02);
}

void CrossfadeLoop(Samples& samples, std::size_t loopLength) {
    // The buffer must hold at least loopLength samples, or this unsigned difference wraps.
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
        // The modulo lets a tail longer than the loop go round more than once: with a loop of 100,
        // sample 250 is added to sample 50.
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

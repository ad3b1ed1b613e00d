// Sample buffers and the mixing helpers every sound is built with.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace brenmoor::soundgen {

inline constexpr int kSampleRate = 44100;
inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kTwoPi = 2.0 * kPi;

// Mono samples in -1..1.
using Samples = std::vector<float>;

// A value that changes over time (seconds from the start of a sound):
// a frequency, a cutoff, an amplitude envelope.
using Curve = std::function<double(double)>;

std::size_t ToSamples(double seconds);
double ToSeconds(std::size_t count);

// Adds src * gain into dst starting at atSeconds, growing dst if needed.
void MixInto(Samples& dst, const Samples& src, double atSeconds, double gain = 1.0);
void MixAt(Samples& dst, const Samples& src, std::size_t offset, double gain);

void Scale(Samples& samples, double gain);
float Peak(const Samples& samples);
// Scales so that the loudest sample sits at peakDb below full scale.
void NormalisePeak(Samples& samples, double peakDb);
// Soft saturation: rounds off peaks, adds grit to growls and roars. Run
// oversampled, so that the overtones it adds do not alias.
void Saturate(Samples& samples, double drive);
void FadeIn(Samples& samples, double seconds);
void FadeOut(Samples& samples, double seconds);
// Appends silence so that a sound keeps room for its reverb tail.
void PadEnd(Samples& samples, double seconds);
// Drops the near-silent end of a sound (below thresholdDb), with a short
// fade so that the cut is not heard.
void TrimSilence(Samples& samples, double thresholdDb);

// Turns samples rendered loopLength + overlap long into a seamless loop of
// loopLength: the overlap is crossfaded into the start, so the last sample
// leads into the first as if the sound went on.
void CrossfadeLoop(Samples& samples, std::size_t loopLength);
// For material that is already continuous (music): adds everything past
// loopLength onto the start, so tails ring on after the loop point.
void WrapTail(Samples& samples, std::size_t loopLength);

// Sample-by-sample product with a curve (an envelope).
void ApplyCurve(Samples& samples, const Curve& curve);

}  // namespace brenmoor::soundgen

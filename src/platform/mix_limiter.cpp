#include "platform/mix_limiter.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float sampleRate = static_cast<float>(mixRate);
// Time constants: a peak is caught within a millisecond, and the gain
// takes a fifth of a second to come back, slower than a hit's decay.
constexpr float attackSeconds = 0.0005f, releaseSeconds = 0.2f;
constexpr float kneeStart = 0.8f;

float SoftKnee(float x) {
  const float level = std::fabs(x);
  if (level <= kneeStart) return x;
  const float room = limiterCeiling - kneeStart;
  return std::copysign(kneeStart + room * std::tanh((level - kneeStart) / room), x);
}
}  // namespace

void LimitMix(MixLimiter& limiter, float* samples, int frames, int channels) {
  const float attack = 1.0f - std::exp(-1.0f / (attackSeconds * sampleRate));
  const float release = 1.0f - std::exp(-1.0f / (releaseSeconds * sampleRate));
  for (int f = 0; f < frames; f++) {
    float* frame = samples + static_cast<long>(f) * channels;
    float peak = 0.0f;
    for (int c = 0; c < channels; c++) peak = std::max(peak, std::fabs(frame[c]));
    const float wanted = peak > limiterThreshold ? limiterThreshold / peak : 1.0f;
    limiter.gain += (wanted - limiter.gain) * (wanted < limiter.gain ? attack : release);
    for (int c = 0; c < channels; c++) frame[c] = SoftKnee(frame[c] * limiter.gain);
  }
}

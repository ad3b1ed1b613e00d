// The limiter at the end of the mix: however loud the sum of effects and
// music, nothing reaches full scale, while ordinary levels pass untouched.
#include "platform/mix_limiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
constexpr int rate = mixRate, channels = 2;

// Stereo frames of a 220 Hz tone at `level`, the left side leading.
std::vector<float> Tone(float level, double seconds) {
  std::vector<float> frames(static_cast<size_t>(seconds * rate) * channels);
  for (size_t i = 0; i < frames.size() / channels; i++) {
    const float s = level * static_cast<float>(std::sin(2.0 * M_PI * 220.0 * static_cast<double>(i) / rate));
    frames[i * channels] = s;
    frames[i * channels + 1] = 0.5f * s;
  }
  return frames;
}

float Peak(const std::vector<float>& samples, size_t from = 0) {
  float peak = 0.0f;
  for (size_t i = from; i < samples.size(); i++) peak = std::max(peak, std::fabs(samples[i]));
  return peak;
}

// The mixer hands the limiter blocks of 1024 frames, one after the other.
void LimitInBlocks(MixLimiter& limiter, std::vector<float>& samples) {
  const int frames = static_cast<int>(samples.size() / channels);
  for (int at = 0; at < frames; at += 1024)
    LimitMix(limiter, samples.data() + static_cast<size_t>(at) * channels, std::min(1024, frames - at), channels);
}
}  // namespace

TEST(MixLimiter, SumsFarAboveFullScaleStayBelowIt) {
  for (float level : {1.0f, 2.0f, 8.0f, 100.0f}) {
    MixLimiter limiter;
    std::vector<float> mix = Tone(level, 0.5);
    mix[0] = mix[1] = level;  // a full-level hit on the very first sample
    LimitInBlocks(limiter, mix);
    EXPECT_LE(Peak(mix), limiterCeiling) << level;
  }
}

TEST(MixLimiter, OrdinaryLevelsPassUntouched) {
  MixLimiter limiter;
  const std::vector<float> quiet = Tone(limiterThreshold, 0.5);
  std::vector<float> mix = quiet;
  LimitInBlocks(limiter, mix);
  EXPECT_EQ(mix, quiet);
}

// A loud moment turns the gain down; it comes back within a second, so the
// music after an explosion is not left quieter.
TEST(MixLimiter, RecoversAfterALoudMoment) {
  MixLimiter limiter;
  std::vector<float> loud = Tone(4.0f, 0.2);
  LimitInBlocks(limiter, loud);
  EXPECT_LT(limiter.gain, 0.5f);
  std::vector<float> after = Tone(0.5f, 1.5);
  LimitInBlocks(limiter, after);
  EXPECT_GT(limiter.gain, 0.99f);
  EXPECT_NEAR(Peak(after, after.size() / 2), 0.5f, 0.01f);
}

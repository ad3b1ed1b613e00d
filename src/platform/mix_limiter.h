// The last stage of the sound mix: however many effects and music add up,
// what reaches the sound card stays below full scale. A gain that rides
// down fast on a loud peak and recovers slowly keeps the mix under the
// threshold without pumping; a soft knee above it rounds what still gets
// through, so that no sample is ever clipped.
#pragma once

// The rate the game mixes its sound at, samples a second on each channel.
constexpr int mixRate = 44100;

struct MixLimiter {
  float gain = 1.0f;
};

// Where the gain starts to ride down, and the level the soft knee can
// approach but never reach (both of full scale).
constexpr float limiterThreshold = 0.7f;
constexpr float limiterCeiling = 0.97f;

// Limits interleaved frames in place; the limiter carries its gain from
// one block of the mix to the next.
void LimitMix(MixLimiter& limiter, float* samples, int frames, int channels);

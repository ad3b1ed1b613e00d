// The game's sound as the sound card gets it, captured with SDL's disk
// sound card: stereo, effects on the map heard from their side, and the
// loudest pile-up of effects over music never reaching full scale.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "assets/sounds.h"
#include "platform/display.h"
#include "platform/mix_limiter.h"
#include "runner/run_game.h"
#include "support/headless_platform.h"

namespace {
// Long enough for the sounds below to be mixed, short enough to keep the
// test quick: the disk sound card plays in real time.
constexpr Uint32 captureMs = 900;

struct Capture {
  std::vector<float> left, right;
};

class SoundOutputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(folder.path.empty());
    file = folder.path + "/output.f32";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    StartHeadlessPlatform(false);
    ASSERT_TRUE(AudioAvailable());
    LoadSounds();
  }
  void TearDown() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }

  // Lets the sounds play, closes the sound card and reads what it got:
  // 32-bit float stereo frames.
  Capture Record() {
    SDL_Delay(captureMs);
    PlatformShutdown();
    std::ifstream in(file, std::ios::binary);
    std::vector<float> frames;
    float pair[2];
    Capture capture;
    while (in.read(reinterpret_cast<char*>(pair), sizeof pair)) {
      capture.left.push_back(pair[0]);
      capture.right.push_back(pair[1]);
    }
    return capture;
  }

  ScratchFolder folder;
  std::string file;
};

float Peak(const std::vector<float>& samples) {
  float peak = 0.0f;
  for (float s : samples) peak = std::max(peak, std::fabs(s));
  return peak;
}

double Energy(const std::vector<float>& samples) {
  double sum = 0.0;
  for (float s : samples) sum += static_cast<double>(s) * s;
  return sum;
}
}  // namespace

TEST_F(SoundOutputTest, EffectsAndMusicAtFullVolumeNeverReachFullScale) {
  PlaySound(sounds.music[musicVashek], 1.0f, "musica");
  // The loudest pile-up play can make: cries, blows and an explosion at once.
  for (int row : {14, 15, 17, 18, 20, 36})
    for (int variant = 0; variant < 3; variant++) PlaySound(sounds.sndDeath[row][variant], 1.0f, "som");
  for (int entry : {3, 6, 12, 15}) PlaySound(sounds.sndAttack[entry], 1.0f, "som");
  const Capture out = Record();
  ASSERT_GT(out.left.size(), 4096u);
  EXPECT_GT(Peak(out.left), limiterThreshold);  // it was loud: the limiter had work
  EXPECT_LE(std::max(Peak(out.left), Peak(out.right)), limiterCeiling);
}

TEST_F(SoundOutputTest, AnEffectOnTheMapIsHeardFromItsSide) {
  PlaySound(sounds.sndDeath[15][0], 1.0f, "som", 0, 0);  // a rat dies in the leftmost column
  const Capture out = Record();
  ASSERT_GT(Energy(out.left), 0.0);
  EXPECT_GT(Energy(out.left), 8.0 * Energy(out.right));  // over 9 dB to the left
}

TEST_F(SoundOutputTest, AnInterfaceSoundIsHeardAlikeOnBothSides) {
  PlaySound(sounds.sndEffects[sndClick], 1.0f, "som");
  PlaySound(sounds.sndEffects[sndTrade], 1.0f, "som");
  const Capture out = Record();
  ASSERT_GT(Energy(out.left), 0.0);
  EXPECT_EQ(out.left, out.right);
}

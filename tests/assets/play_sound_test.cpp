// The three channels' rules, played through the real audio layer on SDL's
// dummy sound card.
#include <gtest/gtest.h>

#include "assets/sounds.h"
#include "platform/display.h"
#include "platform/paths.h"
#include "state/game_state.h"
#include "support/headless_platform.h"

// One platform and one set of loaded sounds serve the whole suite, while each test begins with its
// channels stopped.
class PlaySoundTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    StartHeadlessPlatform(false);
    LoadSounds();
  }
  static void TearDownTestSuite() { PlatformShutdown(); }
  void SetUp() override {
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without audio.
    ASSERT_TRUE(AudioAvailable());
    StopAllChannels();
  }
};

TEST_F(PlaySoundTest, EveryTableEntryIsLoaded) {
  for (int i = 0; i < 20; i++) EXPECT_NE(sounds.sndEffects[i], nullptr) << i;
  // Attack sounds are checked from index 1 to 20; entry 0 is left out.
  for (int i = 1; i < 21; i++) EXPECT_NE(sounds.sndAttack[i], nullptr) << i;
  for (Sound* s : sounds.sndEquip) EXPECT_NE(s, nullptr);
  for (Sound* s : sounds.music) EXPECT_NE(s, nullptr);
  for (auto& row : sounds.sndDeath)
    for (Sound* s : row) EXPECT_NE(s, nullptr);
  EXPECT_NE(sounds.sndDeath[3][1], sounds.sndDeath[3][0]);  // the orc's own cries...
  EXPECT_EQ(sounds.sndDeath[3][1], sounds.sndDeath[3][2]);  // ...the second being its third
  EXPECT_EQ(sounds.sndDeath[4][0], sounds.sndEffects[4]);   // no cry of its own: the blow
  EXPECT_EQ(sounds.sndDoor[1], sounds.sndDoor[2]);
}

TEST_F(PlaySoundTest, ASecondTrackReplacesTheFirstAtOnce) {
  PlaySound(sounds.music[musicIntro], 0.3f, "musica");
  // This copy goes on naming the first track after musicChannel has moved to the second, so both
  // can be asked about.
  Channel first = sounds.musicChannel;
  EXPECT_TRUE(ChannelPlaying(first));
  PlaySound(sounds.music[musicWorld], 0.3f, "musica");
  EXPECT_FALSE(ChannelPlaying(first));
  EXPECT_TRUE(ChannelPlaying(sounds.musicChannel));
}

TEST_F(PlaySoundTest, AnExclusiveEffectWaitsForTheExclusiveChannel) {
  // The final argument 1 asks for the exclusive channel, which soundChannel2 records.
  PlaySound(sounds.sndEffects[17], 0.5f, "som", 1);  // the campfire loop
  Channel fire = sounds.soundChannel2;
  ASSERT_TRUE(ChannelPlaying(fire));
  PlaySound(sounds.sndEffects[sndClick], 0.5f, "som", 1);
  // The serial tells one playing from another: unchanged means the click never started, and a
  // different one after the stop means it did.
  EXPECT_EQ(sounds.soundChannel2.serial, fire.serial);  // refused
  StopChannel(sounds.soundChannel2);
  PlaySound(sounds.sndEffects[sndClick], 0.5f, "som", 1);
  EXPECT_NE(sounds.soundChannel2.serial, fire.serial);
  EXPECT_TRUE(ChannelPlaying(sounds.soundChannel2));
}

TEST_F(PlaySoundTest, EffectsOverlapAndVolumeZeroSilencesOnlyThem) {
  PlaySound(sounds.music[musicWorld], 0.3f, "musica");
  // Volume 0 still starts the effect, so both silent effects must count as playing while the music
  // keeps its 0.3.
  PlaySound(sounds.sndAttack[6], 0.0f, "som");
  Channel first = sounds.soundChannel;
  PlaySound(sounds.sndAttack[9], 0.0f, "som");
  EXPECT_TRUE(ChannelPlaying(first));
  EXPECT_TRUE(ChannelPlaying(sounds.soundChannel));
  EXPECT_EQ(ChannelVolume(sounds.soundChannel), 0.0f);
  EXPECT_NEAR(ChannelVolume(sounds.musicChannel), 0.3f, 0.01f);
  PlaySound(nullptr, 0.5f, "som");  // a missing sound plays nothing
  EXPECT_FALSE(ChannelPlaying(sounds.soundChannel));
  // No check follows; the call only has to return without trouble.
  PlaySound(sounds.sndAttack[6], 0.5f, "nada");  // an unknown kind too
}

// Every sound file the game loads exists in the game folder, decodes as
// Ogg Vorbis, is audible, does not clip, has a fitting length, sits at its
// loudness (effects by their loudest 400 ms, music as a whole), and the
// looping ones (the campfire and every music track) loop without a click.
// Every music track keeps some brightness above 8 kHz rather than sounding
// muffled.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "../tools/soundgen/loudness.h"
#include "../tools/soundgen/ogg_reader.h"
#include "assets/sound_list.h"

namespace brenmoor::sounds {
// Failure messages name the file rather than dumping its bytes.
void PrintTo(const SoundFile& file, std::ostream* out) {
    *out << file.name;
}
}  // namespace brenmoor::sounds

namespace {

using brenmoor::sounds::kSoundFiles;
using brenmoor::sounds::SoundFile;
using brenmoor::sounds::SoundKind;

constexpr int kSampleRate = 44100;
constexpr double kSilenceRms = 0.01;      // -40 dBFS over the whole file
constexpr float kFullScale = 0.999f;
constexpr int kLongestFullScaleRun = 2;   // a lone touch of full scale is not clipping
constexpr float kSeamTolerance = 0.05f;   // largest step allowed from last to first sample
constexpr double kAirHz = 8000.0;
constexpr double kLeastAirDb = -45.0;     // energy above kAirHz against the whole track's
// How far the encoding may move a sound from the loudness it was levelled to.
constexpr double kLoudnessTolerance = 2.0;  // LU
// Between the loudest effect and the quietest, the intended quiet ones too.
constexpr double kLargestEffectSpread = 12.0;  // LU
constexpr std::size_t kMostQuietEffects = 6;

using Decoded = brenmoor::soundgen::DecodedSound;
using brenmoor::soundgen::DecodeOgg;

// Each file is decoded once and shared by the checks below.
const Decoded& DecodedFile(std::string_view name) {
    static std::map<std::string, Decoded, std::less<>> cache;
    auto found = cache.find(name);
    if (found == cache.end()) {
        found = cache.emplace(std::string(name),
                              DecodeOgg(std::string(BRENMOOR_GAME_DIR) + "/sounds/" + std::string(name))).first;
    }
    return found->second;
}

double Rms(const float* begin, const float* end) {
    double sum = 0.0;
    for (const float* s = begin; s != end; ++s) {
        sum += static_cast<double>(*s) * *s;
    }
    return end > begin ? std::sqrt(sum / static_cast<double>(end - begin)) : 0.0;
}

int LongestFullScaleRun(const std::vector<float>& samples) {
    int longest = 0;
    int run = 0;
    for (float s : samples) {
        run = std::fabs(s) >= kFullScale ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

// Share of the energy above `hz`, in dB: the samples pass twice through a
// second-order high-pass (RBJ cookbook), a fourth-order slope in all.
double EnergyAboveDb(const std::vector<float>& samples, double hz) {
    const double w = 2.0 * std::numbers::pi * hz / kSampleRate;
    const double alpha = std::sin(w) * std::numbers::sqrt2 / 2.0;  // q = 1/sqrt(2)
    const double a0 = 1.0 + alpha;
    const double b0 = (1.0 + std::cos(w)) / 2.0 / a0, b1 = -2.0 * b0, a1 = -2.0 * std::cos(w) / a0,
                 a2 = (1.0 - alpha) / a0;
    double x1[2] = {0, 0}, x2[2] = {0, 0}, y1[2] = {0, 0}, y2[2] = {0, 0};
    double all = 0.0, above = 0.0;
    for (float s : samples) {
        double x = s;
        for (int stage = 0; stage < 2; ++stage) {
            const double y = b0 * x + b1 * x1[stage] + b0 * x2[stage] - a1 * y1[stage] - a2 * y2[stage];
            x2[stage] = x1[stage];
            x1[stage] = x;
            y2[stage] = y1[stage];
            y1[stage] = y;
            x = y;
        }
        all += static_cast<double>(s) * s;
        above += x * x;
    }
    return 10.0 * std::log10(above / std::max(all, 1e-30) + 1e-30);
}

std::string CaseName(const testing::TestParamInfo<SoundFile>& info) {
    std::string name(info.param.name);
    std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

std::vector<SoundFile> LoopingFiles() {
    std::vector<SoundFile> loops;
    std::copy_if(kSoundFiles.begin(), kSoundFiles.end(), std::back_inserter(loops), brenmoor::sounds::Loops);
    return loops;
}

std::vector<SoundFile> MusicFiles() {
    std::vector<SoundFile> music;
    std::copy_if(kSoundFiles.begin(), kSoundFiles.end(), std::back_inserter(music),
                 [](const SoundFile& file) { return file.kind == brenmoor::sounds::SoundKind::Music; });
    return music;
}

class SoundFileTest : public testing::TestWithParam<SoundFile> {
protected:
    const Decoded& Sound() const { return DecodedFile(GetParam().name); }
};

TEST_P(SoundFileTest, DecodesAsMonoVorbis) {
    const Decoded& sound = Sound();
    ASSERT_TRUE(sound.opened) << "missing or damaged";
    EXPECT_EQ(sound.channels, 1);
    EXPECT_EQ(sound.rate, kSampleRate);
    EXPECT_FALSE(sound.samples.empty());
}

TEST_P(SoundFileTest, IsAudible) {
    const Decoded& sound = Sound();
    ASSERT_TRUE(sound.opened);
    EXPECT_GT(Rms(sound.samples.data(), sound.samples.data() + sound.samples.size()), kSilenceRms);
}

TEST_P(SoundFileTest, DoesNotClip) {
    const Decoded& sound = Sound();
    ASSERT_TRUE(sound.opened);
    EXPECT_LE(LongestFullScaleRun(sound.samples), kLongestFullScaleRun);
}

TEST_P(SoundFileTest, HasItsLength) {
    const Decoded& sound = Sound();
    ASSERT_TRUE(sound.opened);
    const double seconds = static_cast<double>(sound.samples.size()) / kSampleRate;
    EXPECT_GE(seconds, GetParam().minSeconds);
    EXPECT_LE(seconds, GetParam().maxSeconds);
}

// An effect is heard as loud as its loudest moment, a music track as its
// whole: each is levelled on the measure a listener goes by.
TEST_P(SoundFileTest, SitsAtItsLoudness) {
    const Decoded& sound = Sound();
    ASSERT_TRUE(sound.opened);
    const SoundFile& file = GetParam();
    if (file.kind == SoundKind::Music) {
        EXPECT_NEAR(brenmoor::soundgen::IntegratedLoudness(sound.samples, sound.rate),
                    brenmoor::sounds::kMusicLoudness, kLoudnessTolerance);
    } else {
        EXPECT_NEAR(brenmoor::soundgen::MaxMomentaryLoudness(sound.samples, sound.rate),
                    brenmoor::sounds::EffectLoudness(file), kLoudnessTolerance);
    }
}

INSTANTIATE_TEST_SUITE_P(EverySound, SoundFileTest, testing::ValuesIn(kSoundFiles), CaseName);

// The effects as the files hold them stay together: only a few sit back,
// and none so far that it is lost under the others.
TEST(EffectLevels, KeepTogether) {
    std::size_t quiet = 0;
    double loudest = -1e9;
    double quietest = 1e9;
    for (const SoundFile& file : kSoundFiles) {
        if (file.kind == SoundKind::Music) {
            continue;
        }
        quiet += file.quieterLu > 0.0 ? 1 : 0;
        const Decoded& sound = DecodedFile(file.name);
        ASSERT_TRUE(sound.opened) << file.name;
        const double loudness = brenmoor::soundgen::MaxMomentaryLoudness(sound.samples, sound.rate);
        loudest = std::max(loudest, loudness);
        quietest = std::min(quietest, loudness);
    }
    EXPECT_LE(quiet, kMostQuietEffects);
    EXPECT_LE(loudest - quietest, kLargestEffectSpread);
}

class LoopingSoundTest : public SoundFileTest {};

// The last sample leads into the first like any other neighbour: no step
// in the wave and no sudden bend in it at the loop point.
TEST_P(LoopingSoundTest, LoopsWithoutAClick) {
    const std::vector<float>& s = Sound().samples;
    ASSERT_GE(s.size(), 4u);
    const std::size_t n = s.size();
    EXPECT_NEAR(s[n - 1], s[0], kSeamTolerance) << "step at the loop point";
    const float slopeBefore = s[n - 1] - s[n - 2];
    const float slopeAfter = s[1] - s[0];
    EXPECT_NEAR(slopeBefore, slopeAfter, kSeamTolerance) << "bend at the loop point";
}

INSTANTIATE_TEST_SUITE_P(EveryLoop, LoopingSoundTest, testing::ValuesIn(LoopingFiles()), CaseName);

class MusicTrackTest : public SoundFileTest {};

TEST_P(MusicTrackTest, IsNotMuffled) {
    const Decoded& sound = Sound();
    ASSERT_TRUE(sound.opened);
    EXPECT_GE(EnergyAboveDb(sound.samples, kAirHz), kLeastAirDb);
}

INSTANTIATE_TEST_SUITE_P(EveryTrack, MusicTrackTest, testing::ValuesIn(MusicFiles()), CaseName);

}  // namespace

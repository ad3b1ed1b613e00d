// The generator's tone sources stay below the Nyquist frequency: a high
// note's overtones above it are left out rather than folded back down,
// where they would sound as false, unrelated tones.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../tools/soundgen/oscillators.h"
#include "../tools/soundgen/voice_synth.h"

namespace {
using namespace brenmoor::soundgen;

// Level (dB) of the component at `hz` relative to the one at `referenceHz`,
// read through a Hann window so that neighbours do not leak in.
double RelativeLevel(const Samples& s, double hz, double referenceHz) {
  auto power = [&s](double f) {
    double re = 0.0, im = 0.0;
    for (size_t i = 0; i < s.size(); i++) {
      const double w = 0.5 - 0.5 * std::cos(kTwoPi * static_cast<double>(i) / static_cast<double>(s.size() - 1));
      const double phase = kTwoPi * f * static_cast<double>(i) / kSampleRate;
      re += w * s[i] * std::cos(phase);
      im -= w * s[i] * std::sin(phase);
    }
    return re * re + im * im;
  };
  return 10.0 * std::log10(power(hz) / power(referenceHz));
}

// Where an overtone above the Nyquist frequency would fold back to.
double Folded(double hz) { return kSampleRate - hz; }

struct ToneCase {
  const char* name;
  Samples tone;
  double fundamental;
  double overtone;  // above the Nyquist frequency
  double mostDb;    // the loudest its fold-back may be, against the fundamental
};
}  // namespace

TEST(BandLimit, HighTonesDoNotFoldBack) {
  const double hz = 3100.0;  // about a rat's squeak
  const ToneCase cases[] = {
      // A naive saw's 9th harmonic folds back at -19 dB, a triangle's at -38 dB.
      {"saw", Oscillator(Wave::Saw, 0.5, Constant(hz)), hz, 9 * hz, -30.0},
      {"square", Oscillator(Wave::Square, 0.5, Constant(hz)), hz, 9 * hz, -30.0},
      {"triangle", Oscillator(Wave::Triangle, 0.5, Constant(hz)), hz, 9 * hz, -48.0},
      // A bat's chirp: sidebands at 5200 + n * 7800 Hz; the third would fold
      // back at -10 dB.
      {"fm", FmTone(0.5, Constant(5200.0), 1.5, Constant(1.8)), 5200.0, 5200.0 + 3 * 7800.0, -90.0},
  };
  for (const ToneCase& c : cases)
    EXPECT_LT(RelativeLevel(c.tone, Folded(c.overtone), c.fundamental), c.mostDb) << c.name;
}

// A goblin's squeal: the voice's buzzing source is band-limited too.
TEST(BandLimit, AHighVoiceDoesNotFoldBack) {
  const double hz = 1033.0;
  VoiceSpec spec{0.5, Constant(hz), VowelI(), VowelI(), Constant(1.0)};
  spec.breath = 0.0;
  const Samples voice = Voice(spec);
  EXPECT_LT(RelativeLevel(voice, Folded(25 * hz), 3 * hz), -60.0);  // -55 with a naive source
}

// An orc's growl driven into grit: the overtones the drive adds are
// filtered off above the Nyquist frequency instead of folding back.
TEST(BandLimit, SaturationDoesNotFoldBack) {
  const double hz = 5000.0;
  Samples tone = Oscillator(Wave::Sine, 0.5, Constant(hz));
  Saturate(tone, 3.0);
  EXPECT_LT(RelativeLevel(tone, Folded(5 * hz), hz), -60.0);
  EXPECT_LT(RelativeLevel(tone, Folded(7 * hz), hz), -60.0);
  EXPECT_GT(RelativeLevel(tone, 3 * hz, hz), -20.0);  // the grit it is for is there
}

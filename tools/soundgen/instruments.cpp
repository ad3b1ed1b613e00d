#include "instruments.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "envelope.h"
#include "filters.h"
#include "noise.h"
#include "oscillators.h"
#include "random.h"
#include "voice_synth.h"

namespace brenmoor::soundgen {
namespace {

struct InstrumentName {
    std::string_view name;
    Instrument instrument;
};
constexpr std::array<InstrumentName, 11> kNames = {{
    {"strings", Instrument::Strings}, {"pad", Instrument::Pad},       {"choir", Instrument::Choir},
    {"organ", Instrument::Organ},     {"pluck", Instrument::Pluck},   {"bass", Instrument::Bass},
    {"brass", Instrument::Brass},     {"flute", Instrument::Flute},   {"bell", Instrument::Bell},
    {"timpani", Instrument::Timpani}, {"drums", Instrument::Drums},
}};

// Vibrato that fades in after the attack, as a player's would.
Curve Vibrato(double hz, double rate, double depth, double delay) {
    return [=](double t) {
        // Depth grows from zero over 0.4 s once the delay has passed: with a delay of 0.25 the
        // pitch is steady until 0.25 s, at half depth by 0.45 s and at full depth from 0.65 s.
        const double amount = std::clamp((t - delay) / 0.4, 0.0, 1.0) * depth;
        return hz * (1.0 + amount * std::sin(kTwoPi * rate * t));
    };
}

// Several slightly detuned saws: the width of a section of players.
Samples Ensemble(double seconds, const Curve& pitch, std::initializer_list<double> detunes, Rng& rng) {
    Samples sum(ToSamples(seconds), 0.0f);
    // Equal shares keep the summed level from growing with the number of saws. Each saw also draws
    // its own random phase, so they do not all start in step.
    const double share = 1.0 / static_cast<double>(detunes.size());
    for (double detune : detunes) {
        const Samples saw = Oscillator(Wave::Saw, seconds, [&pitch, detune](double t) { return pitch(t) * detune; },
                                       rng.Uniform());
        MixAt(sum, saw, 0, share);
    }
    return sum;
}

// The hiss of bow hair, breath or wind in a pipe: noise from `from` Hz
// up to 13 kHz.
// It is quiet, but it is what carries a sound's sheen above 8 kHz.
Samples Air(double seconds, double from, Rng& rng) {
    const Samples hiss = Filter(WhiteNoise(seconds, rng), FilterType::HighPass, from, 0.7);
    return Filter(Filter(hiss, FilterType::HighPass, from, 0.7), FilterType::LowPass, 13000.0, 0.7);
}

Samples Strings(const NoteSpec& n, Rng& rng) {
    const Adsr adsr{0.18, 0.6, 0.8, 0.5};
    const double seconds = n.gate + adsr.release;
    Samples tone = Ensemble(seconds, Vibrato(n.hz, 5.2, 0.004, 0.25), {0.994, 1.0, 1.006}, rng);
    tone = Filter(tone, FilterType::LowPass, std::min(1400.0 + n.hz * 4.0, 9000.0) * (0.6 + 0.4 * n.velocity), 0.7);
    // The bow's rosin: strongest as the bow bites, then a steady sheen.
    Samples rosin = Air(seconds, 5000.0, rng);
    ApplyCurve(rosin, Segments({{0.0, 0.0}, {0.04, 1.0}, {0.3, 0.45}}));
    MixAt(tone, rosin, 0, 0.05 * (0.5 + n.velocity));
    ApplyCurve(tone, AdsrCurve(adsr, n.gate));
    return tone;
}

Samples Pad(const NoteSpec& n, Rng& rng) {
    const Adsr adsr{0.7, 1.0, 0.85, 1.2};
    const double seconds = n.gate + adsr.release;
    Samples tone = Ensemble(seconds, Vibrato(n.hz, 0.3, 0.003, 0.0), {0.996, 1.004}, rng);
    MixAt(tone, Oscillator(Wave::Triangle, seconds, Constant(n.hz * 0.5)), 0, 0.4);
    tone = Filter(tone, FilterType::LowPass, 700.0 + n.hz * 1.5, 0.7);
    ApplyCurve(tone, AdsrCurve(adsr, n.gate));
    return tone;
}

Samples Choir(const NoteSpec& n, Rng& rng) {
    const Adsr adsr{0.35, 0.6, 0.85, 0.7};
    const double seconds = n.gate + adsr.release;
    const Samples source = Ensemble(seconds, Vibrato(n.hz, 5.0, 0.006, 0.2), {0.991, 1.0, 1.009}, rng);
    Samples tone(source.size(), 0.0f);
    for (const Formant& f : VowelA()) {
        MixAt(tone, Filter(source, FilterType::BandPass, f.frequency, f.q * 0.6), 0, f.gain * 1.6);
    }
    MixAt(tone, Filter(source, FilterType::LowPass, n.hz * 2.0, 0.7), 0, 0.35);
    // The singers' breath and sibilance.
    MixAt(tone, Air(seconds, 6000.0, rng), 0, 0.03);
    ApplyCurve(tone, AdsrCurve(adsr, n.gate));
    return tone;
}

Samples Organ(const NoteSpec& n, Rng& rng) {
    const Adsr adsr{0.03, 0.1, 1.0, 0.15};
    const double seconds = n.gate + adsr.release;
    constexpr std::array<std::pair<double, double>, 6> kDrawbars = {
        {{0.5, 0.5}, {1.0, 1.0}, {2.0, 0.6}, {3.0, 0.3}, {4.0, 0.25}, {6.0, 0.1}}};
    Samples tone(ToSamples(seconds), 0.0f);
    for (const auto& [ratio, gain] : kDrawbars) {
        if (n.hz * ratio < 10000.0) {
            MixAt(tone, Oscillator(Wave::Sine, seconds, Constant(n.hz * ratio)), 0, gain * 0.4);
        }
    }
    ApplyCurve(tone, [](double t) { return 1.0 - 0.05 * (1.0 + std::sin(kTwoPi * 6.0 * t)); });
    // The pipe's chiff as the wind first speaks, then a faint hiss of wind.
    Samples wind = Air(seconds, 4000.0, rng);
    ApplyCurve(wind, Segments({{0.0, 1.0}, {0.06, 0.15}}));
    MixAt(tone, wind, 0, 0.06);
    ApplyCurve(tone, AdsrCurve(adsr, n.gate));
    return tone;
}

// Karplus-Strong: a burst of noise circulating in a delay line one period
// long, averaged each pass, becomes a plucked string that darkens and dies.
Samples Pluck(const NoteSpec& n, Rng& rng) {
    // Long gates count as 1.5 s: a gate of 4 s gives a 2.7 s buffer damped from 2.1 s, which
    // leaves 0.6 s for the damped tail.
    const double seconds = std::min(n.gate, 1.5) + 1.2;
    // At least two samples, so that pos and next differ. Rounding to whole samples shifts the
    // pitch slightly, more so for high notes.
    const std::size_t period = std::max<std::size_t>(2, static_cast<std::size_t>(std::lround(kSampleRate / n.hz)));
    std::vector<float> line(period);
    float previous = 0.0f;
    for (float& s : line) {
        // A softer pluck starts with a duller burst.
        const float raw = static_cast<float>(rng.Bipolar());
        previous = previous + static_cast<float>(0.3 + 0.5 * n.velocity) * (raw - previous);
        s = previous;
    }
    Samples tone(ToSamples(seconds));
    const std::size_t muteAt = ToSamples(std::min(n.gate, 1.5) + 0.6);
    std::size_t pos = 0;
    for (std::size_t i = 0; i < tone.size(); ++i) {
        const std::size_t next = (pos + 1) % period;
        const float decay = i < muteAt ? 0.996f : 0.95f;  // a hand damps the string
        tone[i] = line[pos];
        // Averaging neighbours wears away high harmonics faster than low ones, pass after pass.
        line[pos] = decay * 0.5f * (line[pos] + line[next]);
        pos = next;
    }
    // A finger or quill never moves the string instantly: a 3 ms rise
    // keeps the pluck from clicking.
    FadeIn(tone, 0.003);
    // Low notes may still sound here: at 110 Hz the damped tail gets about 66 passes, and 0.95 to
    // the 66th is still about 0.03.
    FadeOut(tone, 0.05);
    return tone;
}

Samples Bass(const NoteSpec& n, Rng& rng) {
    const Adsr adsr{0.01, 0.4, 0.7, 0.15};
    const double seconds = n.gate + adsr.release;
    Samples tone = Oscillator(Wave::Saw, seconds, Constant(n.hz), rng.Uniform());
    MixAt(tone, Oscillator(Wave::Sine, seconds, Constant(n.hz)), 0, 0.8);
    // At 100 Hz and velocity 0.5 this is 250 + 300 = 550 Hz; the filter starts at twice that,
    // which gives the note a firm front.
    const double open = 250.0 + n.hz * 3.0 * (0.5 + n.velocity);
    tone = Filter(tone, FilterType::LowPass, Glide(open * 2.0, open, 0.25), 0.9);
    ApplyCurve(tone, AdsrCurve(adsr, n.gate));
    return tone;
}

Samples Brass(const NoteSpec& n, Rng& rng) {
    const Adsr adsr{0.07, 0.4, 0.75, 0.25};
    const double seconds = n.gate + adsr.release;
    Samples tone = Ensemble(seconds, Vibrato(n.hz, 5.0, 0.005, 0.3), {0.997, 1.003}, rng);
    // The horn brightens as breath pressure builds, then settles.
    const double bright = std::min(600.0 + n.hz * 6.0 * (0.5 + n.velocity), 10000.0);
    tone = Filter(tone, FilterType::LowPass,
                  Segments({{0.0, 300.0}, {0.08, bright}, {0.5, bright * 0.6}}), 1.1);
    ApplyCurve(tone, AdsrCurve(adsr, n.gate));
    return tone;
}

Samples Flute(const NoteSpec& n, Rng& rng) {
    const Adsr adsr{0.08, 0.3, 0.85, 0.2};
    const double seconds = n.gate + adsr.release;
    Samples tone = Oscillator(Wave::Triangle, seconds, Vibrato(n.hz, 5.0, 0.006, 0.2));
    MixAt(tone, Oscillator(Wave::Sine, seconds, Constant(n.hz * 2.0)), 0, 0.15);
    Samples breath = Filter(WhiteNoise(seconds, rng), FilterType::BandPass, n.hz * 2.0, 2.0);
    MixAt(tone, breath, 0, 0.25);
    ApplyCurve(tone, AdsrCurve(adsr, n.gate));
    return tone;
}

// A church bell: hum an octave below, the strike note, a minor third, a
// fifth and the octave above, each ringing for its own time.
Samples Bell(const NoteSpec& n, Rng&) {
    const double seconds = 4.0;
    // The upper partials shimmer briefly after the strike.
    const std::array<Mode, 9> modes = {{
        {n.hz * 0.5, 0.6, 4.0}, {n.hz, 1.0, 3.0}, {n.hz * 1.19, 0.5, 2.2},
        {n.hz * 1.5, 0.35, 1.8}, {n.hz * 2.0, 0.4, 1.5}, {n.hz * 2.74, 0.2, 0.8},
        {n.hz * 4.1, 0.12, 0.5}, {n.hz * 6.3, 0.08, 0.3}, {n.hz * 9.2, 0.05, 0.2},
    }};
    Samples tone = Modal(seconds, modes);
    FadeOut(tone, 0.1);
    return tone;
}

// Ignores the gate as well. The seed changes just the mallet noise, since pitch alone sets the
// modes.
Samples Timpani(const NoteSpec& n, Rng& rng) {
    const double seconds = 2.0;
    const std::array<Mode, 4> modes = {{
        {n.hz, 1.0, 1.6}, {n.hz * 1.5, 0.5, 1.0}, {n.hz * 1.98, 0.3, 0.7}, {n.hz * 2.44, 0.2, 0.5},
    }};
    Samples tone = Modal(seconds, modes);
    Samples mallet = Filter(WhiteNoise(0.06, rng), FilterType::LowPass, 600.0, 0.7);
    ApplyCurve(mallet, Percussive(0.001, 0.05));
    MixAt(tone, mallet, 0, 0.5);
    FadeOut(tone, 0.1);
    return tone;
}

}  // namespace

std::optional<Instrument> InstrumentNamed(std::string_view name) {
    for (const InstrumentName& entry : kNames) {
        if (entry.name == name) {
            return entry.instrument;
        }
    }
    return std::nullopt;
}

Samples PlayNote(Instrument instrument, const NoteSpec& note) {
    // A fresh generator for each note makes the result depend on the note alone, not on what was
    // played before it.
    Rng rng(note.seed);
    Samples tone;
    switch (instrument) {
    case Instrument::Strings: tone = Strings(note, rng); break;
    case Instrument::Pad: tone = Pad(note, rng); break;
    case Instrument::Choir: tone = Choir(note, rng); break;
    case Instrument::Organ: tone = Organ(note, rng); break;
    case Instrument::Pluck: tone = Pluck(note, rng); break;
    case Instrument::Bass: tone = Bass(note, rng); break;
    case Instrument::Brass: tone = Brass(note, rng); break;
    case Instrument::Flute: tone = Flute(note, rng); break;
    case Instrument::Bell: tone = Bell(note, rng); break;
    case Instrument::Timpani: tone = Timpani(note, rng); break;
    // Leaves the buffer empty, so a drum note comes back with no samples.
    case Instrument::Drums: break;
    }
    Scale(tone, note.velocity);
    return tone;
}

}  // namespace brenmoor::soundgen

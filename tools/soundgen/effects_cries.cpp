// Death cries of the hero and of every creature family, and the witch's
// laughs. Voiced creatures go through the formant voice; the others (bat,
// rat, insects, skeleton, slime, elemental) are built from what makes
// their sound: chirps, clicks, rattles, squelches, a dying roar of wind.
// The three variants of a family shift pitch and length but keep its voice.
#include <array>
#include <cmath>

#include "effects.h"
#include "envelope.h"
#include "filters.h"
#include "noise.h"
#include "reverb.h"
#include "sound_parts.h"
#include "voice_synth.h"

namespace brenmoor::soundgen {
namespace {

struct Variation {
    double pitch;
    double length;
};
constexpr std::array<Variation, 3> kVariations = {{{1.0, 1.0}, {0.88, 1.12}, {1.13, 0.86}}};

Variation VariationOf(int variant) {
    return kVariations[static_cast<std::size_t>(variant) % kVariations.size()];
}

// A cry's loudness: a fast onset, a held middle, and a fading end.
Curve CryShape(double seconds) {
    return Segments({{0.0, 0.0}, {0.04, 1.0}, {seconds * 0.55, 0.8}, {seconds, 0.0}});
}

// Pitch contour of a cry: a jump up, then a fall as the breath runs out.
Curve CryPitch(double start, double peak, double end, double seconds) {
    return Segments({{0.0, start}, {seconds * 0.15, peak}, {seconds, end}});
}

// The three vowels a family's variants pick from (start and end).
struct VowelPair {
    Vowel from;
    Vowel to;
};

// The hero: a man's pain cry, "aargh".
Samples Human(int variant) {
    const Variation v = VariationOf(variant);
    const double s = 0.9 * v.length;
    const std::array<VowelPair, 3> vowels = {{{VowelA(), VowelO()}, {VowelE(), VowelA()}, {VowelA(), VowelU()}}};
    const VowelPair& vowel = vowels[static_cast<std::size_t>(variant) % vowels.size()];
    VoiceSpec spec{s, CryPitch(170 * v.pitch, 235 * v.pitch, 105 * v.pitch, s), vowel.from, vowel.to,
                   CryShape(s)};
    spec.breath = 0.15;
    spec.roughness = 0.25;
    spec.roughRate = 40;
    spec.jitter = 0.3;
    spec.seed = SeedFor("humano", variant);
    return AddRoom(Voice(spec), {0.3, 0.5, 0.1}, 0.2);
}

// A goblin: a high, nasal squeal with a fast quaver, cut short by a chirp.
Samples Goblin(int variant) {
    const Variation v = VariationOf(variant);
    const double s = 0.5 * v.length;
    VoiceSpec spec{s, CryPitch(650 * v.pitch, 980 * v.pitch, 520 * v.pitch, s), ScaleVowel(VowelI(), 1.35),
                   ScaleVowel(VowelE(), 1.35), CryShape(s)};
    spec.breath = 0.1;
    spec.jitter = 0.4;
    spec.vibratoRate = 11;
    spec.vibratoDepth = 0.04;
    spec.seed = SeedFor("goblin", variant);
    Samples sound = Voice(spec);
    VoiceSpec chirp = spec;
    chirp.seconds = 0.12;
    chirp.pitch = Glide(900 * v.pitch, 600 * v.pitch, 0.12);
    chirp.loudness = CryShape(0.12);
    MixInto(sound, Voice(chirp), s + 0.04, 0.8);
    return sound;
}

// A vampire: a hiss through the fangs, then a shriek falling into a hall.
Samples Vampire(int variant) {
    const Variation v = VariationOf(variant);
    const std::uint64_t seed = SeedFor("vampiro", variant);
    Rng rng(seed);
    Samples sound = Filter(WhiteNoise(0.3, rng), FilterType::HighPass, 3000.0, 0.7);
    ApplyCurve(sound, Segments({{0.0, 0.0}, {0.05, 1.0}, {0.3, 0.0}}));
    Scale(sound, 0.2);
    const double s = 0.9 * v.length;
    VoiceSpec spec{s, CryPitch(380 * v.pitch, 460 * v.pitch, 170 * v.pitch, s), ScaleVowel(VowelA(), 1.1),
                   VowelO(), CryShape(s)};
    spec.breath = 0.25;
    spec.jitter = 0.2;
    spec.vibratoRate = 6;
    spec.vibratoDepth = 0.03;
    spec.seed = seed + 1;
    Samples shriek = Voice(spec);
    NormalisePeak(shriek, 0.0);
    MixInto(sound, shriek, 0.18, 1.0);
    return AddRoom(sound, {0.7, 0.4, 0.35}, 0.4);
}

// An orc: a low, rough growl from a big chest, driven into grit.
Samples Orc(int variant) {
    const Variation v = VariationOf(variant);
    const double s = 1.0 * v.length;
    VoiceSpec spec{s, CryPitch(95 * v.pitch, 110 * v.pitch, 55 * v.pitch, s), ScaleVowel(VowelO(), 0.85),
                   ScaleVowel(VowelU(), 0.85), CryShape(s)};
    spec.breath = 0.2;
    spec.roughness = 0.8;
    spec.roughRate = 32;
    spec.jitter = 0.5;
    spec.seed = SeedFor("orc", variant);
    Samples sound = Voice(spec);
    NormalisePeak(sound, 0.0);
    Saturate(sound, 2.5);
    return sound;
}

// A bat: a few very high, quick FM chirps, the last one falling longer.
Samples Bat(int variant) {
    const Variation v = VariationOf(variant);
    Samples sound;
    const int chirps = 3 + variant % 2;
    for (int i = 0; i < chirps; ++i) {
        const bool last = i == chirps - 1;
        const double len = last ? 0.16 : 0.06;
        const double top = (5200.0 - 250.0 * i) * v.pitch;
        Samples chirp = FmTone(len, Glide(top, top * (last ? 0.45 : 0.6), len), 1.5, Constant(1.8));
        ApplyCurve(chirp, Percussive(0.003, len));
        MixInto(sound, chirp, 0.085 * i * v.length, last ? 1.0 : 0.8);
    }
    return Filter(sound, FilterType::HighPass, 1500.0, 0.7);
}

// A zombie: a slow, breathy moan that gurgles as it sinks.
Samples Zombie(int variant) {
    const Variation v = VariationOf(variant);
    const double s = 1.4 * v.length;
    VoiceSpec spec{s, CryPitch(115 * v.pitch, 125 * v.pitch, 68 * v.pitch, s), VowelU(), VowelA(),
                   Segments({{0.0, 0.0}, {0.2, 1.0}, {s * 0.6, 0.8}, {s, 0.0}})};
    spec.breath = 0.35;
    spec.roughness = 0.45;
    spec.roughRate = 14;
    spec.jitter = 0.6;
    spec.seed = SeedFor("zumbi", variant);
    return Voice(spec);
}

// A mummy: a dry whisper of a last breath, then dust crumbling.
Samples Mummy(int variant) {
    const Variation v = VariationOf(variant);
    const std::uint64_t seed = SeedFor("mumia", variant);
    const double s = 1.2 * v.length;
    VoiceSpec spec{s, Constant(90 * v.pitch), VowelA(), ScaleVowel(VowelO(), 0.9),
                   Segments({{0.0, 0.0}, {0.35, 1.0}, {s, 0.0}})};
    spec.breath = 0.85;
    spec.seed = seed;
    Samples sound = Voice(spec);
    Rng rng(seed + 1);
    Samples dust = Filter(Crackles({0.6, 70.0, 0.006, 0.2, 1.0}, rng), FilterType::BandPass, 3000.0, 1.0);
    ApplyCurve(dust, Percussive(0.05, 0.6));
    MixInto(sound, dust, s * 0.55, 0.5);
    return sound;
}

// A train of small clicks at `perSecond`, slowing down: dying insect legs.
Samples Chitter(double seconds, double perSecond, double centreHz, double clickSeconds, std::uint64_t seed) {
    Samples sound;
    double at = 0.0;
    int i = 0;
    Rng rng(seed);
    while (at < seconds) {
        const double gain = 1.0 - 0.7 * at / seconds;
        MixInto(sound, Click(centreHz * rng.Range(0.85, 1.15), clickSeconds, seed + i), at, gain);
        at += (1.0 / perSecond) * (1.0 + 1.5 * at / seconds) * rng.Range(0.7, 1.3);
        ++i;
    }
    return sound;
}

// A scorpion: a rattle of hard chitin clicks and a short hiss.
Samples Scorpion(int variant) {
    const Variation v = VariationOf(variant);
    const std::uint64_t seed = SeedFor("escorpiao", variant);
    Samples sound = Chitter(0.6 * v.length, 30.0, 3500.0 * v.pitch, 0.008, seed);
    Rng rng(seed + 100);
    Samples hiss = Filter(WhiteNoise(0.25, rng), FilterType::BandPass, 5000.0, 1.0);
    ApplyCurve(hiss, Percussive(0.02, 0.25));
    MixAt(sound, hiss, 0, 0.3);
    return sound;
}

// An elemental: its tone roars down as it breaks apart into wind.
Samples Elemental(int variant) {
    const Variation v = VariationOf(variant);
    const std::uint64_t seed = SeedFor("elemental", variant);
    Rng rng(seed);
    const double s = 1.4 * v.length;
    Samples sound = Filter(BrownNoise(s, rng), FilterType::LowPass, Glide(1500.0, 200.0, s), 0.7);
    Scale(sound, 4.0);
    Samples tone = FmTone(s, Glide(220 * v.pitch, 55 * v.pitch, s), 0.5, Glide(3.0, 0.2, s));
    MixAt(sound, tone, 0, 0.5);
    Samples wind = Filter(WhiteNoise(s, rng), FilterType::BandPass, Glide(800.0, 3000.0, s), 4.0);
    MixAt(sound, wind, 0, 0.8);
    ApplyCurve(sound, Segments({{0.0, 0.0}, {0.06, 1.0}, {s * 0.4, 0.7}, {s, 0.0}}));
    return AddRoom(sound, {0.7, 0.4, 0.3}, 0.4);
}

// A rat: two or three thin squeaks, the last one falling.
Samples Rat(int variant) {
    const Variation v = VariationOf(variant);
    Samples sound;
    const int squeaks = 2 + variant % 2;
    for (int i = 0; i < squeaks; ++i) {
        const bool last = i == squeaks - 1;
        const double len = last ? 0.2 : 0.08;
        const double f = 2800.0 * v.pitch * (1.0 + 0.06 * i);
        const Curve pitch = [f, len, last](double t) {
            const double shape = last ? 1.0 - 0.3 * t / len : 1.0 + 0.25 * std::sin(kPi * t / len);
            return f * shape * (1.0 + 0.02 * std::sin(kTwoPi * 30.0 * t));
        };
        Samples squeak = Oscillator(Wave::Triangle, len, pitch);
        ApplyCurve(squeak, Segments({{0.0, 0.0}, {0.01, 1.0}, {len * 0.7, 0.7}, {len, 0.0}}));
        MixInto(sound, squeak, 0.13 * i * v.length, 1.0);
    }
    return sound;
}

// A spider: a long wet hiss with fast, fine clicks and a squelch.
Samples Spider(int variant) {
    const Variation v = VariationOf(variant);
    const std::uint64_t seed = SeedFor("aranha", variant);
    Rng rng(seed);
    const double s = 0.6 * v.length;
    Samples sound = Filter(WhiteNoise(s, rng), FilterType::BandPass, 6000.0 * v.pitch, 1.0);
    ApplyCurve(sound, Segments({{0.0, 0.0}, {0.04, 1.0}, {s, 0.0}}));
    // The hiss chatters, breaking up as the mandibles work.
    ApplyCurve(sound, [](double t) { return 0.3 + 0.7 * std::fabs(std::sin(kPi * 14.0 * t)); });
    Scale(sound, 0.35);
    Samples clicks = Filter(Chitter(s * 0.8, 45.0, 5000.0, 0.003, seed + 1), FilterType::HighPass, 4000.0, 0.7);
    MixAt(sound, clicks, 0, 0.8);
    Samples squelch = Oscillator(Wave::Sine, 0.15, Glide(320.0 * v.pitch, 110.0, 0.15));
    ApplyCurve(squelch, Percussive(0.005, 0.15));
    MixInto(sound, squelch, s * 0.5, 0.6);
    return sound;
}

// A beholder: an eerie warbling tone sinking under a deep gurgling voice.
Samples Beholder(int variant) {
    const Variation v = VariationOf(variant);
    const std::uint64_t seed = SeedFor("beholder", variant);
    Rng rng(seed);
    const double s = 1.3 * v.length;
    const Curve base = Glide(330.0 * v.pitch, 110.0 * v.pitch, s);
    Samples sound = FmTone(s, [base](double t) { return base(t) * (1.0 + 0.08 * std::sin(kTwoPi * 7.0 * t)); },
                           1.41, Constant(4.0));
    ApplyCurve(sound, CryShape(s));
    Scale(sound, 0.5);
    VoiceSpec spec{s, Glide(75.0 * v.pitch, 55.0 * v.pitch, s), ScaleVowel(VowelO(), 0.8),
                   ScaleVowel(VowelU(), 0.8), CryShape(s)};
    spec.roughness = 0.4;
    spec.roughRate = 9;
    spec.breath = 0.2;
    spec.seed = seed;
    MixAt(sound, Voice(spec), 0, 1.0);
    for (int i = 0; i < 8; ++i) {
        MixInto(sound, Bubble(rng.Range(200.0, 600.0), 0.06), rng.Range(0.1, s * 0.8), 0.3);
    }
    return AddRoom(sound, {0.6, 0.4, 0.3}, 0.4);
}

// A dark knight: a deep groan inside the helm, then the armour crashing down.
Samples DarkKnight(int variant) {
    const Variation v = VariationOf(variant);
    const std::uint64_t seed = SeedFor("darkknight", variant);
    const double s = 0.95 * v.length;
    VoiceSpec spec{s, CryPitch(120 * v.pitch, 130 * v.pitch, 65 * v.pitch, s), ScaleVowel(VowelA(), 0.9),
                   ScaleVowel(VowelU(), 0.9), CryShape(s)};
    spec.breath = 0.15;
    spec.roughness = 0.3;
    spec.roughRate = 35;
    spec.jitter = 0.3;
    spec.seed = seed;
    Samples sound = Voice(spec);
    // The helm makes the voice boxy: a resonance around 900 Hz.
    MixAt(sound, Filter(sound, FilterType::BandPass, 900.0, 4.0), 0, 0.6);
    NormalisePeak(sound, 0.0);
    Rng rng(seed + 1);
    Samples fall = Strike(420.0, {1.0, 2.69, 4.88, 7.85}, 0.45, 0.5);
    MixAt(fall, Thud(80.0, 0.3, seed + 2), 0, 1.0);
    Samples links = Filter(Crackles({0.3, 150.0, 0.004, 0.3, 1.0}, rng), FilterType::BandPass, 4000.0, 1.5);
    ApplyCurve(links, Percussive(0.01, 0.3));
    MixAt(fall, links, 0, 0.8);
    NormalisePeak(fall, 0.0);
    MixInto(sound, fall, s * 0.8, 0.6);
    return sound;
}

// A demon: a huge distorted roar, doubled a fifth up, in a deep hall.
Samples Demon(int variant) {
    const Variation v = VariationOf(variant);
    const double s = 1.3 * v.length;
    VoiceSpec spec{s, CryPitch(70 * v.pitch, 92 * v.pitch, 48 * v.pitch, s), ScaleVowel(VowelA(), 0.75),
                   ScaleVowel(VowelO(), 0.75), CryShape(s)};
    spec.breath = 0.3;
    spec.roughness = 0.9;
    spec.roughRate = 27;
    spec.jitter = 0.4;
    spec.seed = SeedFor("demonio", variant);
    Samples sound = Voice(spec);
    VoiceSpec fifth = spec;
    fifth.pitch = CryPitch(105 * v.pitch, 138 * v.pitch, 72 * v.pitch, s);
    fifth.seed += 1;
    MixAt(sound, Voice(fifth), 0, 0.5);
    NormalisePeak(sound, 0.0);
    Saturate(sound, 3.0);
    return AddRoom(sound, {0.8, 0.5, 0.25}, 0.5);
}

// A slime: a wet squelch closing down, bubbles, and a last plop.
Samples Slime(int variant) {
    const Variation v = VariationOf(variant);
    const std::uint64_t seed = SeedFor("slime", variant);
    Rng rng(seed);
    const double s = 0.7 * v.length;
    Samples sound = Filter(WhiteNoise(s, rng), FilterType::BandPass, Glide(900.0 * v.pitch, 150.0, s), 6.0);
    ApplyCurve(sound, Segments({{0.0, 0.0}, {0.03, 1.0}, {s, 0.0}}));
    Scale(sound, 2.0);
    for (int i = 0; i < 5; ++i) {
        MixInto(sound, Bubble(rng.Range(200.0, 500.0) * v.pitch, 0.08), rng.Range(0.0, s * 0.8), 0.5);
    }
    MixInto(sound, Bubble(140.0 * v.pitch, 0.15), s, 0.9);
    return Smooth(sound, 2500.0);
}

// A skeleton: its bones rattle apart, then the pieces knock to the floor.
Samples Skeleton(int variant) {
    const Variation v = VariationOf(variant);
    Rng rng(SeedFor("esqueleto", variant));
    const double s = 0.6 * v.length;
    Samples sound;
    for (double at = 0.0; at < s; at += rng.Range(0.015, 0.04) * (1.0 + 2.0 * at / s)) {
        const double base = rng.Range(1200.0, 1700.0) * v.pitch;
        MixInto(sound, Strike(base, {1.0, 2.05}, 0.045, 0.06), at, rng.Range(0.4, 1.0));
    }
    for (int i = 0; i < 4; ++i) {
        MixInto(sound, Strike(rng.Range(650.0, 800.0) * v.pitch, {1.0, 2.3}, 0.09, 0.12),
                s + 0.07 * i + rng.Range(0.0, 0.03), 0.8 - 0.12 * i);
    }
    return sound;
}

// The witch: a piercing, wavering shriek ringing through the room.
Samples WitchDies(int variant) {
    const Variation v = VariationOf(variant);
    const double s = 1.2 * v.length;
    VoiceSpec spec{s, CryPitch(560 * v.pitch, 740 * v.pitch, 300 * v.pitch, s), ScaleVowel(VowelI(), 1.2),
                   ScaleVowel(VowelA(), 1.2), CryShape(s)};
    spec.breath = 0.2;
    spec.jitter = 0.3;
    spec.vibratoRate = 7;
    spec.vibratoDepth = 0.06;
    spec.seed = SeedFor("bruxa", variant);
    return AddRoom(Voice(spec), {0.6, 0.4, 0.25}, 0.4);
}

// A cyclops: a huge roar from a giant's chest, then its body hits the ground.
Samples Cyclops(int variant) {
    const Variation v = VariationOf(variant);
    const std::uint64_t seed = SeedFor("ciclope", variant);
    const double s = 1.2 * v.length;
    VoiceSpec spec{s, CryPitch(85 * v.pitch, 105 * v.pitch, 45 * v.pitch, s), ScaleVowel(VowelA(), 0.7),
                   ScaleVowel(VowelO(), 0.7), CryShape(s)};
    spec.breath = 0.25;
    spec.roughness = 0.6;
    spec.roughRate = 22;
    spec.jitter = 0.4;
    spec.seed = seed;
    Samples sound = Voice(spec);
    NormalisePeak(sound, 0.0);
    Saturate(sound, 2.0);
    Rng rng(seed + 1);
    Samples fall = Thud(45.0, 0.45, seed + 2);
    Samples dirt = Filter(BrownNoise(0.4, rng), FilterType::LowPass, 400.0, 0.7);
    ApplyCurve(dirt, Percussive(0.005, 0.4));
    MixAt(fall, dirt, 0, 4.0);
    MixInto(sound, fall, s * 0.95, 1.0);
    return sound;
}

// The witch laughing: a cackle of short aspirated "heh" syllables, each a
// little lower, in a reverberant room.
Samples WitchLaughs(int variant) {
    struct Laugh {
        int syllables;
        double interval;
        double pitch;
    };
    const std::array<Laugh, 3> laughs = {{{7, 0.13, 620.0}, {9, 0.105, 700.0}, {6, 0.16, 540.0}}};
    const Laugh& laugh = laughs[static_cast<std::size_t>(variant) % laughs.size()];
    Samples sound;
    double pitch = laugh.pitch;
    for (int i = 0; i < laugh.syllables; ++i) {
        const double len = laugh.interval * 0.75;
        VoiceSpec spec{len, Glide(pitch * 1.08, pitch * 0.92, len), ScaleVowel(VowelE(), 1.15),
                       ScaleVowel(VowelA(), 1.15), Segments({{0.0, 0.0}, {0.01, 1.0}, {len * 0.7, 0.6}, {len, 0.0}})};
        spec.breath = 0.3;
        spec.jitter = 0.2;
        spec.seed = SeedFor("bruxa_rindo", variant) + i;
        MixInto(sound, Voice(spec), laugh.interval * i, 1.0 - 0.04 * i);
        pitch *= 0.965;
    }
    return AddRoom(sound, {0.6, 0.4, 0.3}, 0.4);
}

constexpr std::array kRecipes = {
    EffectRecipe{"humano_morrendo", Human},
    EffectRecipe{"goblin_morrendo", Goblin},
    EffectRecipe{"vampiro_morrendo", Vampire},
    EffectRecipe{"orc_morrendo", Orc},
    EffectRecipe{"morcego_morrendo", Bat},
    EffectRecipe{"zumbi_morrendo", Zombie},
    EffectRecipe{"mumia_morrendo", Mummy},
    EffectRecipe{"escorpiao_morrendo", Scorpion},
    EffectRecipe{"elemental_morrendo", Elemental},
    EffectRecipe{"rato_morrendo", Rat},
    EffectRecipe{"aranha_morrendo", Spider},
    EffectRecipe{"beholder_morrendo", Beholder},
    EffectRecipe{"darkknight_morrendo", DarkKnight},
    EffectRecipe{"demonio_morrendo", Demon},
    EffectRecipe{"slime_morrendo", Slime},
    EffectRecipe{"esqueleto_morrendo", Skeleton},
    EffectRecipe{"bruxa_morrendo", WitchDies},
    EffectRecipe{"ciclope_morrendo", Cyclops},
    EffectRecipe{"bruxa_rindo", WitchLaughs},
};

}  // namespace

std::span<const EffectRecipe> CryEffects() {
    return kRecipes;
}

}  // namespace brenmoor::soundgen

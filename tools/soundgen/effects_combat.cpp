// Sounds of combat: blows and misses, the weapon families (club, knife,
// hammer, axe, magic), explosions, arrows and fire. Each weapon family has
// its own character; its three variants shift pitch and timing.
#include <array>
#include <cmath>

#include "effects.h"
#include "envelope.h"
#include "filters.h"
#include "noise.h"
#include "reverb.h"
#include "sound_parts.h"

namespace brenmoor::soundgen {
namespace {

// How the three variants of a weapon differ: pitch and the length of the
// swing before the hit.
struct Variation {
    double pitch;
    double swing;
};
constexpr std::array<Variation, 3> kVariations = {{{1.0, 1.0}, {0.87, 1.25}, {1.14, 0.8}}};

Variation VariationOf(int variant) {
    return kVariations[static_cast<std::size_t>(variant) % kVariations.size()];
}

// A blow landing on a body: a punchy thud with a slap on top.
Samples Blow(int) {
    const std::uint64_t seed = SeedFor("golpeando", 0);
    Samples sound = Thud(110.0, 0.25, seed);
    Samples slap = Filter(Click(1200.0, 0.06, seed + 1), FilterType::LowPass, 3000.0, 0.7);
    MixAt(sound, slap, 0, 1.2);
    MixAt(sound, Click(4000.0, 0.01, seed + 2), 0, 0.3);
    return sound;
}

// A blow that cuts only air.
Samples Miss(int) {
    return Whoosh(0.32, 300.0, 1500.0, 1.5, SeedFor("miss", 0));
}

// A plain attack: a quick swing and a hit.
Samples Attack(int variant) {
    const Variation v = VariationOf(variant);
    const std::uint64_t seed = SeedFor("ataque", variant);
    const double swing = 0.16 * v.swing;
    Samples sound = Whoosh(swing, 400.0 * v.pitch, 1400.0 * v.pitch, 1.3, seed);
    Scale(sound, 0.5);
    MixInto(sound, Thud(130.0 * v.pitch, 0.2, seed + 1), swing * 0.9, 1.0);
    MixInto(sound, Click(1800.0 * v.pitch, 0.04, seed + 2), swing * 0.9, 0.6);
    return sound;
}

// An explosion: a crack, a roar of noise closing down, a falling sub boom
// and debris, driven hard for weight.
Samples Explosion(int) {
    const std::uint64_t seed = SeedFor("explosao", 0);
    Rng rng(seed);
    Samples sound = Filter(WhiteNoise(1.5, rng), FilterType::LowPass, Glide(5000.0, 150.0, 1.1), 0.8);
    ApplyCurve(sound, Percussive(0.004, 1.5));
    Samples boom = Oscillator(Wave::Sine, 1.2, Glide(75.0, 30.0, 0.8));
    ApplyCurve(boom, Percussive(0.003, 1.2));
    MixAt(sound, boom, 0, 1.2);
    Samples debris = Crackles({1.3, 25.0, 0.015, 0.2, 1.0}, rng);
    debris = Filter(debris, FilterType::BandPass, 1800.0, 1.0);
    ApplyCurve(debris, Percussive(0.2, 1.3));
    MixInto(sound, debris, 0.15, 0.8);
    Saturate(sound, 2.0);
    return AddRoom(sound, {0.6, 0.6, 0.15}, 0.3);
}

// An arrow: a short whistle through the air, then a thunk into wood and
// the shaft's quivering.
Samples ArrowHit(int) {
    const std::uint64_t seed = SeedFor("flechada", 0);
    const double flight = 0.15;
    Samples sound = Oscillator(Wave::Sine, flight, Glide(2600.0, 1500.0, flight));
    ApplyCurve(sound, Segments({{0.0, 0.0}, {0.12, 0.4}, {flight, 0.2}}));
    MixAt(sound, Whoosh(flight, 2000.0, 4000.0, 1.5, seed), 0, 0.5);
    Samples thunk = Strike(190.0, {1.0, 2.2, 4.8}, 0.14, 0.2);
    MixAt(thunk, Click(3000.0, 0.01, seed + 1), 0, 0.6);
    Samples quiver = Strike(330.0, {1.0, 2.7}, 0.3, 0.35);
    ApplyCurve(quiver, [](double t) { return 0.5 + 0.5 * std::sin(kTwoPi * 28.0 * t); });
    MixAt(thunk, quiver, 0, 0.4);
    MixInto(sound, thunk, flight, 1.0);
    return sound;
}

// Fire catching a body: a rushing flame, a hot hiss and crackles.
Samples FireDamage(int) {
    const std::uint64_t seed = SeedFor("dano_fogo", 0);
    Rng rng(seed);
    const double seconds = 0.8;
    Samples sound = Filter(WhiteNoise(seconds, rng), FilterType::BandPass,
                           Segments({{0.0, 300.0}, {0.15, 1600.0}, {seconds, 500.0}}), 0.9);
    ApplyCurve(sound, Segments({{0.0, 0.0}, {0.05, 1.0}, {0.3, 0.6}, {seconds, 0.0}}));
    Samples hiss = Filter(WhiteNoise(seconds, rng), FilterType::HighPass, 4500.0, 0.7);
    ApplyCurve(hiss, Percussive(0.02, seconds));
    MixAt(sound, hiss, 0, 0.35);
    Samples crackle = Crackles({seconds, 30.0, 0.004, 0.3, 1.0}, rng);
    MixAt(sound, Filter(crackle, FilterType::BandPass, 2500.0, 1.0), 0, 0.8);
    Samples roar = Filter(BrownNoise(seconds, rng), FilterType::LowPass, 300.0, 0.7);
    ApplyCurve(roar, Percussive(0.03, seconds));
    MixAt(sound, roar, 0, 3.0);
    return sound;
}

// A club: a short low swing and a dull, dead thud. Nothing bright at all.
Samples Club(int variant) {
    const Variation v = VariationOf(variant);
    const std::uint64_t seed = SeedFor("clava", variant);
    const double swing = 0.11 * v.swing;
    Samples sound = Whoosh(swing, 200.0, 700.0, 1.0, seed);
    Scale(sound, 0.3);
    Rng rng(seed + 2);
    Samples hit = Thud(80.0 * v.pitch, 0.3, seed + 1);
    Samples body = Filter(WhiteNoise(0.1, rng), FilterType::LowPass, 600.0 * v.pitch, 0.7);
    ApplyCurve(body, Percussive(0.002, 0.08));
    MixAt(hit, body, 0, 1.0);
    MixInto(sound, hit, swing, 1.0);
    return Smooth(sound, 1400.0);
}

// A knife: a thin, fast swish and the bright ring of a blade slicing.
Samples Knife(int variant) {
    const Variation v = VariationOf(variant);
    const std::uint64_t seed = SeedFor("faca", variant);
    const double swing = 0.1 * v.swing;
    Samples sound = Whoosh(swing, 2500.0 * v.pitch, 7500.0 * v.pitch, 1.3, seed);
    Samples shing = Strike(3300.0 * v.pitch, {1.0, 1.52, 2.23, 2.81}, 0.18, 0.2);
    MixInto(sound, shing, swing * 0.8, 0.35);
    MixInto(sound, Click(6000.0, 0.006, seed + 1), swing * 0.8, 0.5);
    return Filter(sound, FilterType::HighPass, 900.0, 0.7);
}

// A hammer: a heavy metallic clang with a body blow under it. The modes of
// a free bar (1 : 2.76 : 5.40 : 8.93) make the anvil-like ring.
Samples Hammer(int variant) {
    const Variation v = VariationOf(variant);
    const std::uint64_t seed = SeedFor("martelo", variant);
    const double swing = 0.08 * v.swing;
    Samples sound = Whoosh(swing, 300.0, 900.0, 1.0, seed);
    Scale(sound, 0.15);
    Samples hit = Strike(250.0 * v.pitch, {1.0, 2.76, 5.40, 8.93}, 0.75, 0.8);
    MixAt(hit, Strike(2100.0 * v.pitch, {1.0, 1.33}, 0.3, 0.4), 0, 0.3);
    MixAt(hit, Thud(70.0 * v.pitch, 0.3, seed + 1), 0, 1.0);
    MixAt(hit, Click(5000.0, 0.012, seed + 2), 0, 0.8);
    MixInto(sound, hit, swing, 1.0);
    Saturate(sound, 1.5);
    return AddRoom(sound, {0.4, 0.4, 0.12}, 0.3);
}

// An axe: a swing, then the chop of a blade biting wood.
Samples Axe(int variant) {
    const Variation v = VariationOf(variant);
    const std::uint64_t seed = SeedFor("machado", variant);
    Rng rng(seed);
    const double swing = 0.14 * v.swing;
    Samples sound = Whoosh(swing, 400.0 * v.pitch, 1500.0 * v.pitch, 1.2, seed);
    Scale(sound, 0.5);
    Samples chop = Filter(WhiteNoise(0.1, rng), FilterType::BandPass, 750.0 * v.pitch, 2.0);
    ApplyCurve(chop, Percussive(0.001, 0.09));
    Scale(chop, 2.0);
    MixAt(chop, Strike(160.0 * v.pitch, {1.0, 2.4, 6.5}, 0.13, 0.2), 0, 0.8);
    MixAt(chop, Strike(2900.0 * v.pitch, {1.0, 1.41}, 0.06, 0.08), 0, 0.25);
    MixAt(chop, Click(2500.0, 0.015, seed + 1), 0, 0.8);
    MixInto(sound, chop, swing, 1.0);
    return sound;
}

// Magic: shimmering detuned FM voices sweeping (up, down or wavering by
// variant) with sparkles, in a wide reverb.
Samples Magic(int variant) {
    const std::uint64_t seed = SeedFor("magia", variant);
    Rng rng(seed);
    const double seconds = 0.8;
    const std::array<Curve, 3> sweeps = {
        Glide(400.0, 1200.0, seconds),
        Glide(1200.0, 450.0, seconds),
        [](double t) { return 620.0 * (1.0 + 0.06 * std::sin(kTwoPi * 8.0 * t)); },
    };
    const Curve& sweep = sweeps[static_cast<std::size_t>(variant) % sweeps.size()];
    Samples sound;
    for (double detune : {0.993, 1.0, 1.007}) {
        Samples voice = FmTone(seconds, [&sweep, detune](double t) { return sweep(t) * detune; }, 2.0,
                               Glide(2.0, 0.5, seconds));
        MixAt(sound, voice, 0, 0.33);
    }
    ApplyCurve(sound, Segments({{0.0, 0.0}, {0.08, 1.0}, {0.4, 0.7}, {seconds, 0.0}}));
    for (int i = 0; i < 10; ++i) {
        MixInto(sound, Bell(rng.Range(2000.0, 5500.0), 0.25, 0.3), rng.Range(0.0, 0.6), 0.12);
    }
    return AddRoom(sound, {0.75, 0.3, 0.4}, 0.6);
}

constexpr std::array kRecipes = {
    EffectRecipe{"golpeando", Blow},
    EffectRecipe{"miss", Miss},
    EffectRecipe{"ataque", Attack},
    EffectRecipe{"explosao", Explosion},
    EffectRecipe{"flechada", ArrowHit},
    EffectRecipe{"dano_fogo", FireDamage},
    EffectRecipe{"clava", Club},
    EffectRecipe{"faca", Knife},
    EffectRecipe{"martelo", Hammer},
    EffectRecipe{"machado", Axe},
    EffectRecipe{"magia", Magic},
};

}  // namespace

std::span<const EffectRecipe> CombatEffects() {
    return kRecipes;
}

}  // namespace brenmoor::soundgen

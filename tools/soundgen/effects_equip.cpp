// Sounds of putting on worn items: one per kind, each telling its material
// (metal, leather, cloth, wood) at a glance.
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

// A ring slipped on: one tiny high ting and a fainter touch after it.
Samples Ring(int) {
    Samples sound = Strike(2637.0, {1.0, 2.76, 5.40}, 0.6, 0.7);
    MixInto(sound, Strike(3136.0, {1.0, 2.76}, 0.3, 0.35), 0.08, 0.3);
    return sound;
}

// A weapon taken up: the scrape of a blade along its sheath, then its ring.
Samples Weapon(int) {
    const std::uint64_t seed = SeedFor("arma", 0);
    Rng rng(seed);
    const double scrape = 0.35;
    Samples sound = Filter(WhiteNoise(scrape, rng), FilterType::BandPass, Glide(2000.0, 5200.0, scrape), 7.0);
    ApplyCurve(sound, Segments({{0.0, 0.0}, {0.25, 1.0}, {scrape, 0.3}}));
    Scale(sound, 2.0);
    MixInto(sound, Strike(1250.0, {1.0, 2.48, 4.23}, 0.5, 0.55), scrape - 0.03, 0.6);
    return sound;
}

// Armour: the jingle of chain links with a plate knock and a leather thump.
Samples Armour(int) {
    const std::uint64_t seed = SeedFor("armadura", 0);
    Rng rng(seed);
    Samples sound = Crackles({0.4, 220.0, 0.004, 0.3, 1.0}, rng);
    sound = Filter(sound, FilterType::BandPass, 4200.0, 1.5);
    ApplyCurve(sound, Segments({{0.0, 0.2}, {0.08, 1.0}, {0.4, 0.0}}));
    Scale(sound, 1.5);
    MixAt(sound, Thud(120.0, 0.15, seed + 1), 0, 0.8);
    MixInto(sound, Strike(900.0, {1.0, 2.35, 3.9}, 0.2, 0.25), 0.03, 0.35);
    MixInto(sound, Strike(1350.0, {1.0, 2.35}, 0.15, 0.2), 0.15, 0.25);
    return sound;
}

// Boots: two stomps of leather soles.
Samples Boots(int) {
    const std::uint64_t seed = SeedFor("bota", 0);
    Samples sound;
    for (int i = 0; i < 2; ++i) {
        Samples stomp = Thud(95.0 + 10.0 * i, 0.12, seed + i);
        MixAt(stomp, Click(900.0, 0.05, seed + 5 + i), 0, 0.6);
        MixInto(sound, stomp, 0.18 * i, 1.0 - 0.2 * i);
    }
    return sound;
}

// A helmet: the hollow "tonk" of a metal dome.
Samples Helmet(int) {
    Samples sound = Strike(520.0, {1.0, 2.48, 4.25, 6.56}, 0.5, 0.6);
    MixAt(sound, Click(3500.0, 0.01, SeedFor("capacete", 0)), 0, 0.5);
    return sound;
}

// A belt: the leather pulled through, then the buckle clicking shut.
Samples Belt(int) {
    const std::uint64_t seed = SeedFor("cinto", 0);
    Samples sound = Whoosh(0.13, 600.0, 1500.0, 2.0, seed);
    Scale(sound, 0.6);
    MixInto(sound, Strike(1900.0, {1.0, 2.42}, 0.08, 0.1), 0.12, 0.7);
    MixInto(sound, Strike(2300.0, {1.0, 2.42}, 0.1, 0.12), 0.2, 0.8);
    return sound;
}

// A necklace: a fine chain trickling, tiny tinkles close together.
Samples Necklace(int) {
    Rng rng(SeedFor("colar", 0));
    Samples sound;
    for (int i = 0; i < 7; ++i) {
        MixInto(sound, Strike(rng.Range(3500.0, 6000.0), {1.0, 2.1}, 0.2, 0.25),
                0.04 * i + rng.Range(0.0, 0.03), rng.Range(0.4, 0.9));
    }
    return sound;
}

// A shield: a wooden board knocked, its metal rim ringing after.
Samples Shield(int) {
    const std::uint64_t seed = SeedFor("escudo", 0);
    Samples sound = Thud(100.0, 0.25, seed);
    MixAt(sound, Strike(180.0, {1.0, 2.3, 4.2}, 0.15, 0.2), 0, 0.8);
    MixAt(sound, Strike(640.0, {1.0, 2.53, 4.53}, 0.45, 0.5), 0, 0.35);
    return AddRoom(sound, {0.3, 0.5, 0.1}, 0.2);
}

// Gloves: soft leather pulled on, ending in a small snap.
Samples Gloves(int) {
    const std::uint64_t seed = SeedFor("luva", 0);
    Samples sound = Whoosh(0.09, 1200.0, 2000.0, 1.5, seed);
    MixInto(sound, Whoosh(0.09, 1300.0, 2200.0, 1.5, seed + 1), 0.12, 0.8);
    MixInto(sound, Click(2500.0, 0.012, seed + 2), 0.22, 0.6);
    return sound;
}

// A cloak: a broad sweep of heavy cloth, fluttering a little.
Samples Cloak(int) {
    const double seconds = 0.45;
    Samples sound = Whoosh(seconds, 300.0, 1400.0, 0.5, SeedFor("mantocapa", 0));
    ApplyCurve(sound, [](double t) { return 0.75 + 0.25 * std::sin(kTwoPi * 23.0 * t); });
    return sound;
}

// Trousers: two short rustles of fabric.
Samples Trousers(int) {
    const std::uint64_t seed = SeedFor("calca", 0);
    Samples sound = Whoosh(0.12, 1500.0, 3000.0, 0.7, seed);
    MixInto(sound, Whoosh(0.12, 1400.0, 2600.0, 0.7, seed + 1), 0.16, 0.8);
    return sound;
}

constexpr std::array kRecipes = {
    EffectRecipe{"anel", Ring},
    EffectRecipe{"arma", Weapon},
    EffectRecipe{"armadura", Armour},
    EffectRecipe{"bota", Boots},
    EffectRecipe{"capacete", Helmet},
    EffectRecipe{"cinto", Belt},
    EffectRecipe{"colar", Necklace},
    EffectRecipe{"escudo", Shield},
    EffectRecipe{"luva", Gloves},
    EffectRecipe{"mantocapa", Cloak},
    EffectRecipe{"calca", Trousers},
};

}  // namespace

std::span<const EffectRecipe> EquipEffects() {
    return kRecipes;
}

}  // namespace brenmoor::soundgen

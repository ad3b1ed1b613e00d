// Sounds of the screens and of small rewards: the button click, buying,
// taking and collecting items, the studio logo and the level up.
#include <array>

#include "effects.h"
#include "envelope.h"
#include "filters.h"
#include "noise.h"
#include "reverb.h"
#include "sound_parts.h"

namespace brenmoor::soundgen {
namespace {

// A crisp, dry tick: a tiny wooden key struck, with a bright edge.
Samples ButtonClick(int) {
    Samples click = Strike(1850.0, {1.0, 1.72, 2.61}, 0.035, 0.06);
    MixAt(click, Click(6000.0, 0.008, SeedFor("clique", 0)), 0, 0.5);
    return click;
}

// The merchant's till: two bright chimes over a small fall of coins.
Samples Buying(int) {
    Samples sound = Bell(1318.5, 0.7, 0.9);
    MixInto(sound, Bell(1760.0, 0.8, 0.9), 0.09, 0.9);
    for (int i = 0; i < 4; ++i) {
        const double base = 3900.0 + 380.0 * i;
        MixInto(sound, Strike(base, {1.0, 1.47, 2.09}, 0.18, 0.25), 0.02 + 0.06 * i, 0.3);
    }
    return AddRoom(sound, {0.4, 0.5, 0.25}, 0.5);
}

// Grabbing an item in the bag: a short leather rustle and a soft bump.
Samples TakingItem(int) {
    const std::uint64_t seed = SeedFor("pega_item_inventario", 0);
    Samples sound = Whoosh(0.14, 900.0, 2600.0, 0.8, seed);
    Scale(sound, 0.6);
    MixInto(sound, Thud(170.0, 0.09, seed + 1), 0.11, 0.8);
    MixInto(sound, Click(3200.0, 0.012, seed + 2), 0.11, 0.3);
    return sound;
}

// Picking something up from the floor: a happy two-note blip with sparkle.
Samples CollectingItem(int) {
    Samples sound;
    const std::array<double, 2> notes = {783.99, 1174.66};  // G5 then D6
    const std::array<double, 2> lengths = {0.09, 0.3};
    double at = 0.0;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        Samples note = Oscillator(Wave::Triangle, lengths[i], Constant(notes[i]));
        MixAt(note, Oscillator(Wave::Sine, lengths[i], Constant(notes[i] * 2.0)), 0, 0.3);
        ApplyCurve(note, Percussive(0.004, lengths[i]));
        MixInto(sound, note, at, 1.0);
        at += 0.07;
    }
    return AddRoom(sound, {0.3, 0.4, 0.2}, 0.3);
}

// The studio logo slides in: a rising rush of air into a deep boom under a
// dark low chord.
Samples LogoEnters(int) {
    const std::uint64_t seed = SeedFor("logo_entrada", 0);
    Samples sound = Whoosh(0.7, 180.0, 3200.0, 1.2, seed);
    Scale(sound, 0.6);
    MixInto(sound, Thud(48.0, 0.9, seed + 1), 0.62, 1.0);
    const std::array<double, 4> chord = {73.42, 110.0, 146.83, 174.61};  // D2 A2 D3 F3
    for (double hz : chord) {
        Samples voice = Oscillator(Wave::Saw, 1.2, Constant(hz));
        voice = Filter(voice, FilterType::LowPass, Glide(1800.0, 300.0, 1.2), 0.8);
        ApplyCurve(voice, Percussive(0.01, 1.2));
        MixInto(sound, voice, 0.62, 0.22);
    }
    return AddRoom(sound, {0.8, 0.5, 0.35}, 0.6);
}

// The logo shines: a quick ascent of small bells over glittering air.
Samples LogoShines(int) {
    const std::uint64_t seed = SeedFor("logo_brilho", 0);
    const std::array<double, 5> notes = {1174.66, 1479.98, 1760.0, 2349.32, 2959.96};
    Samples sound;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        MixInto(sound, Bell(notes[i], 0.8, 0.8), 0.055 * static_cast<double>(i), 0.5);
    }
    Rng rng(seed);
    Samples glitter = Crackles({0.9, 60.0, 0.01, 0.2, 1.0}, rng);
    glitter = Filter(glitter, FilterType::HighPass, 6000.0, 0.7);
    ApplyCurve(glitter, Segments({{0.0, 0.0}, {0.25, 1.0}, {0.9, 0.0}}));
    MixAt(sound, glitter, 0, 0.4);
    return AddRoom(sound, {0.7, 0.3, 0.35}, 0.6);
}

// Level up: a bright arpeggio climbing two octaves, ending on a ringing chord.
Samples LevelUp(int) {
    const std::array<double, 5> arpeggio = {523.25, 659.26, 783.99, 1046.5, 1318.51};
    Samples sound;
    for (std::size_t i = 0; i < arpeggio.size(); ++i) {
        const double at = 0.075 * static_cast<double>(i);
        Samples note = Oscillator(Wave::Square, 0.9, Constant(arpeggio[i]));
        note = Filter(note, FilterType::LowPass, 3500.0, 0.7);
        ApplyCurve(note, Percussive(0.003, 0.9));
        MixInto(sound, note, at, 0.3);
        MixInto(sound, Bell(arpeggio[i] * 2.0, 0.9, 0.9), at, 0.25);
    }
    const std::array<double, 3> chord = {523.25, 659.26, 783.99};
    for (double hz : chord) {
        Samples held = Oscillator(Wave::Saw, 0.9, Constant(hz));
        held = Filter(held, FilterType::LowPass, 2500.0, 0.7);
        ApplyCurve(held, Segments({{0.0, 0.0}, {0.05, 0.6}, {0.9, 0.0}}));
        MixInto(sound, held, 0.38, 0.15);
    }
    return AddRoom(sound, {0.6, 0.4, 0.3}, 0.5);
}

constexpr std::array kRecipes = {
    EffectRecipe{"clique", ButtonClick},
    EffectRecipe{"comprando_item", Buying},
    EffectRecipe{"pega_item_inventario", TakingItem},
    EffectRecipe{"coletando_item", CollectingItem},
    EffectRecipe{"logo_entrada", LogoEnters},
    EffectRecipe{"logo_brilho", LogoShines},
    EffectRecipe{"level_up", LevelUp},
};

}  // namespace

std::span<const EffectRecipe> InterfaceEffects() {
    return kRecipes;
}

}  // namespace brenmoor::soundgen

// Sounds of the world: chests, doors, stairs, stones, the campfire, coins,
// potions and the heartbeat of a hero near death.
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

// A chest: the latch snaps, the small lid creaks up and knocks back.
Samples ChestOpens(int) {
    const std::uint64_t seed = SeedFor("bau_abrindo", 0);
    Samples sound = Strike(2200.0, {1.0, 1.59, 2.33}, 0.06, 0.1);
    MixAt(sound, Click(4500.0, 0.01, seed), 0, 0.6);
    MixInto(sound, Creak({0.62, 190.0, 260.0, 720.0, seed + 1}), 0.09, 0.7);
    MixInto(sound, Thud(210.0, 0.12, seed + 2), 0.74, 0.5);
    return AddRoom(sound, {0.3, 0.6, 0.15}, 0.3);
}

// A lock that will not give: the latch rattles three times.
Samples Locked(int) {
    const std::uint64_t seed = SeedFor("bau_trancado", 0);
    const std::array<double, 3> times = {0.0, 0.09, 0.17};
    const std::array<double, 3> pitches = {930.0, 860.0, 990.0};
    Samples sound;
    for (std::size_t i = 0; i < times.size(); ++i) {
        Samples clack = Strike(pitches[i], {1.0, 2.4, 3.9, 5.6}, 0.09, 0.14);
        MixAt(clack, Thud(230.0, 0.07, seed + i), 0, 0.7);
        MixAt(clack, Click(3800.0, 0.008, seed + 10 + i), 0, 0.5);
        MixInto(sound, clack, times[i], i == 1 ? 0.8 : 1.0);
    }
    return AddRoom(sound, {0.3, 0.6, 0.12}, 0.2);
}

// A heavy door: a long, low creak of big hinges, then the door's weight
// thumping against the wall.
struct DoorSpec {
    double creakSeconds;
    double fromRate;
    double toRate;
    double bodyHz;
    double thudHz;
    std::uint64_t seed;
};

Samples HeavyDoor(const DoorSpec& door) {
    Samples sound = Creak({door.creakSeconds, door.fromRate, door.toRate, door.bodyHz, door.seed});
    Scale(sound, 0.6);
    MixInto(sound, Thud(door.thudHz, 0.45, door.seed + 1), door.creakSeconds - 0.05, 1.1);
    MixInto(sound, Click(900.0, 0.04, door.seed + 2), door.creakSeconds - 0.05, 0.4);
    return sound;
}

Samples Door(int) {
    Samples sound = HeavyDoor({0.95, 70.0, 115.0, 330.0, 72.0, SeedFor("porta", 0)});
    return AddRoom(sound, {0.5, 0.5, 0.2}, 0.4);
}

// A door opening somewhere else in the castle: muffled by the walls and
// carried by a large stone room.
Samples DistantDoor(int variant) {
    const std::array<DoorSpec, 2> doors = {{
        {0.85, 80.0, 130.0, 360.0, 80.0, SeedFor("porta_abrindo_distancia", 0)},
        {1.05, 55.0, 85.0, 290.0, 64.0, SeedFor("porta_abrindo_distancia", 1)},
    }};
    Samples sound = HeavyDoor(doors[static_cast<std::size_t>(variant) % doors.size()]);
    sound = Filter(sound, FilterType::LowPass, 1100.0, 0.7);
    return AddRoom(sound, {0.85, 0.6, 0.6}, 0.7);
}

// Footsteps on stone stairs, four steps going down and away.
Samples Stairs(int) {
    const std::uint64_t seed = SeedFor("escadas", 0);
    const std::array<double, 4> times = {0.0, 0.31, 0.64, 0.93};
    Samples sound;
    for (std::size_t i = 0; i < times.size(); ++i) {
        Samples step = Thud(105.0 - 6.0 * i, 0.13, seed + i);
        Samples scuff = Whoosh(0.07, 1800.0, 1100.0, 1.0, seed + 20 + i);
        MixInto(step, scuff, 0.01, 0.5);
        MixAt(step, Click(2800.0, 0.012, seed + 40 + i), 0, 0.4);
        MixInto(sound, step, times[i], 1.0 - 0.15 * i);
    }
    return AddRoom(sound, {0.6, 0.5, 0.25}, 0.4);
}

// A stone breaking: a sharp crack, a low knock and crumbling grit.
Samples StoneBreaks(int) {
    const std::uint64_t seed = SeedFor("pedra_quebrando", 0);
    Rng rng(seed);
    Samples sound = Click(2500.0, 0.03, seed);
    Scale(sound, 1.5);
    MixAt(sound, Thud(90.0, 0.3, seed + 1), 0, 1.0);
    Samples grit = Crackles({0.9, 70.0, 0.012, 0.2, 1.0}, rng);
    grit = Filter(grit, FilterType::BandPass, 2200.0, 0.9);
    ApplyCurve(grit, Percussive(0.01, 0.9));
    MixInto(sound, grit, 0.02, 1.2);
    Samples rumble = Filter(BrownNoise(0.7, rng), FilterType::LowPass, 250.0, 0.7);
    ApplyCurve(rumble, Percussive(0.01, 0.7));
    MixAt(sound, rumble, 0, 3.0);
    return AddRoom(sound, {0.4, 0.5, 0.15}, 0.3);
}

// Stones rolling: a rumble with the knocks of the stones against each other.
Samples StonesRoll(int) {
    const std::uint64_t seed = SeedFor("pedras_rolando", 0);
    Rng rng(seed);
    const double seconds = 1.7;
    Samples sound = Filter(BrownNoise(seconds, rng), FilterType::LowPass, 320.0, 0.7);
    Scale(sound, 4.0);
    Samples knocks = Crackles({seconds, 22.0, 0.025, 0.3, 1.0}, rng);
    MixAt(sound, Filter(knocks, FilterType::LowPass, 1300.0, 0.7), 0, 1.0);
    for (int i = 0; i < 6; ++i) {
        MixInto(sound, Thud(rng.Range(75.0, 120.0), 0.15, seed + i), 0.1 + 0.25 * i, 0.5);
    }
    ApplyCurve(sound, Segments({{0.0, 0.0}, {0.25, 1.0}, {1.2, 0.9}, {seconds, 0.0}}));
    return sound;
}

// The campfire: a soft roar of flames, a hiss, and crackles and pops.
// Rendered a little long and crossfaded so the loop has no seam.
Samples Campfire(int) {
    const double loopSeconds = 3.0;
    const double overlapSeconds = 0.5;
    const double seconds = loopSeconds + overlapSeconds;
    Rng rng(SeedFor("fogueira", 0));
    Samples sound = Filter(BrownNoise(seconds, rng), FilterType::LowPass, 500.0, 0.7);
    Scale(sound, 2.5);
    Samples hiss = Filter(WhiteNoise(seconds, rng), FilterType::BandPass, 3500.0, 0.8);
    MixAt(sound, hiss, 0, 0.05);
    Samples crackle = Crackles({seconds, 14.0, 0.003, 0.2, 1.0}, rng);
    MixAt(sound, Filter(crackle, FilterType::BandPass, 2600.0, 1.0), 0, 3.0);
    Samples pops = Crackles({seconds, 3.0, 0.012, 0.5, 1.0}, rng);
    MixAt(sound, Filter(pops, FilterType::LowPass, 1000.0, 0.7), 0, 2.0);
    sound = Filter(sound, FilterType::HighPass, 30.0, 0.7);
    CrossfadeLoop(sound, ToSamples(loopSeconds));
    return sound;
}

// Coins falling: each coin strikes and bounces, faster and softer each time.
// A coin's modes sit at disc ratios, so each one rings like thin metal.
Samples CoinsFall(int variant) {
    Rng rng(SeedFor("moedas_caindo", variant));
    const int coins = variant == 0 ? 5 : 8;
    Samples sound;
    for (int c = 0; c < coins; ++c) {
        const double base = rng.Range(3200.0, 4800.0);
        double at = c == 0 ? 0.0 : rng.Range(0.0, 0.25);  // the first lands at once
        double interval = rng.Range(0.12, 0.2);
        double gain = rng.Range(0.6, 1.0);
        for (int bounce = 0; bounce < 5; ++bounce) {
            MixInto(sound, Strike(base, {1.0, 1.47, 2.09, 2.56}, 0.25, 0.35), at, gain);
            at += interval;
            interval *= 0.6;
            gain *= 0.55;
        }
    }
    return AddRoom(sound, {0.3, 0.5, 0.15}, 0.3);
}

// Drinking a potion: the cork pops, three gulps, and bubbles rising.
Samples Potion(int) {
    const std::uint64_t seed = SeedFor("usando_pocao", 0);
    Rng rng(seed);
    Samples sound = Oscillator(Wave::Sine, 0.06, Glide(600.0, 180.0, 0.05));
    ApplyCurve(sound, Percussive(0.001, 0.06));
    MixAt(sound, Click(2000.0, 0.01, seed), 0, 0.6);
    for (int gulp = 0; gulp < 3; ++gulp) {
        Samples throat = Filter(WhiteNoise(0.16, rng), FilterType::BandPass, 380.0 + 40.0 * gulp, 3.0);
        ApplyCurve(throat, Segments({{0.0, 0.0}, {0.03, 1.0}, {0.16, 0.0}}));
        MixInto(sound, throat, 0.22 + 0.26 * gulp, 1.6);
        MixInto(sound, Bubble(150.0 + 20.0 * gulp, 0.12), 0.24 + 0.26 * gulp, 0.8);
    }
    for (int b = 0; b < 12; ++b) {
        MixInto(sound, Bubble(rng.Range(500.0, 1300.0), rng.Range(0.03, 0.07)),
                rng.Range(0.15, 1.05), rng.Range(0.15, 0.35));
    }
    return sound;
}

// The heart of a hero near death: two low thumps, "lub-dub".
Samples Heartbeat(int) {
    const std::uint64_t seed = SeedFor("coracao_batendo", 0);
    Samples sound = Thud(48.0, 0.28, seed);
    Samples second = Thud(58.0, 0.22, seed + 1);
    MixInto(sound, second, 0.27, 0.75);
    PadEnd(sound, 0.3);
    return Smooth(sound, 260.0);
}

constexpr std::array kRecipes = {
    EffectRecipe{"bau_abrindo", ChestOpens},
    EffectRecipe{"bau_trancado", Locked},
    EffectRecipe{"porta", Door},
    EffectRecipe{"porta_abrindo_distancia", DistantDoor},
    EffectRecipe{"escadas", Stairs},
    EffectRecipe{"pedra_quebrando", StoneBreaks},
    EffectRecipe{"pedras_rolando", StonesRoll},
    EffectRecipe{"fogueira", Campfire, true},
    EffectRecipe{"moedas_caindo", CoinsFall},
    EffectRecipe{"usando_pocao", Potion},
    EffectRecipe{"coracao_batendo", Heartbeat},
};

}  // namespace

std::span<const EffectRecipe> WorldEffects() {
    return kRecipes;
}

}  // namespace brenmoor::soundgen

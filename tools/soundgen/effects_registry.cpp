/*
 * Turns an effect's file name into finished samples. The name is split into a family and a
 * variant, the family picks a recipe from the lists of the effect groups, and the recipe renders
 * that variant. One-shot sounds are then trimmed and faded, and every sound is levelled last.
 */
#include "effects.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "filters.h"
#include "levelling.h"

namespace brenmoor::soundgen {
namespace {

// The game's players expect effects to be short; anything longer is faded.
constexpr double kMaxEffectSeconds = 1.95;

// The result points into a recipe table, not into the local array of spans, so those tables must
// outlive the call. The first match wins.
const EffectRecipe* FindRecipe(std::string_view family) {
    const std::array families = {InterfaceEffects(), WorldEffects(), CombatEffects(),
                                 EquipEffects(), CryEffects()};
    for (std::span<const EffectRecipe> recipes : families) {
        for (const EffectRecipe& recipe : recipes) {
            if (recipe.family == family) {
                return &recipe;
            }
        }
    }
    return nullptr;
}

// Removes rumble below hearing (and any offset the noise left), trims the
// silent end, keeps the length in bounds and smooths the very first sample.
void Finish(Samples& samples) {
    samples = Filter(samples, FilterType::HighPass, 25.0, 0.7);
    TrimSilence(samples, -60.0);
    if (samples.size() > ToSamples(kMaxEffectSeconds)) {
        // A hard cut could end mid-wave and click, hence the fade over the new end.
        samples.resize(ToSamples(kMaxEffectSeconds));
        FadeOut(samples, 0.15);
    }
    FadeIn(samples, 0.001);
}

}  // namespace

// "porta_v2.wav" gives {"porta", 1}; without digits after the last "_v", the whole stem is the
// family, variant 0.
EffectName SplitEffectName(std::string_view fileName) {
    std::string_view stem = fileName.substr(0, fileName.rfind('.'));
    const std::size_t mark = stem.rfind("_v");
    if (mark == std::string_view::npos || mark + 2 >= stem.size() ||
        !std::all_of(stem.begin() + mark + 2, stem.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return {std::string(stem), 0};
    }
    const int number = std::stoi(std::string(stem.substr(mark + 2)));
    return {std::string(stem.substr(0, mark)), number - 1};
}

std::uint64_t SeedFor(std::string_view family, int variant) {
    std::uint64_t hash = 1469598103934665603ULL;  // FNV-1a
    for (char c : family) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    }
    // Variants sit 7919 apart, so the small offsets recipes add to a seed don't run into the next
    // variant's.
    return hash + 7919ULL * static_cast<std::uint64_t>(variant);
}

Samples MakeEffect(std::string_view fileName, double lufs) {
    const EffectName name = SplitEffectName(fileName);
    const EffectRecipe* recipe = FindRecipe(name.family);
    if (recipe == nullptr) {
        throw std::runtime_error("no recipe makes this sound");
    }
    Samples samples = recipe->make(name.variant);
    // Trimming or fading a loop would break its seam.
    if (!recipe->loops) {
        Finish(samples);
    }
    LevelEffect(samples, lufs);
    return samples;
}

}  // namespace brenmoor::soundgen

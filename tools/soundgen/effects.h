// Sound effect recipes. A recipe makes one family of sounds ("clava" makes
// the three club blows); the variant comes from the file's _vN suffix.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "dsp.h"

namespace brenmoor::soundgen {

struct EffectRecipe {
    std::string_view family;       // file name without _vN and .ogg
    Samples (*make)(int variant);  // variant 0 for _v1, 1 for _v2, ...
    bool loops = false;            // the recipe makes its own seamless loop
};

std::span<const EffectRecipe> InterfaceEffects();
std::span<const EffectRecipe> WorldEffects();
std::span<const EffectRecipe> CombatEffects();
std::span<const EffectRecipe> EquipEffects();
std::span<const EffectRecipe> CryEffects();

struct EffectName {
    std::string family;
    int variant;
};
// "clava_v2.ogg" -> {"clava", 1}; "logo_entrada.ogg" -> {"logo_entrada", 0}.
EffectName SplitEffectName(std::string_view fileName);

// The finished effect for a file name: made, cleaned up and levelled to a
// max momentary loudness of `lufs`. Throws std::runtime_error when no
// recipe makes it.
Samples MakeEffect(std::string_view fileName, double lufs);

// A seed for a sound's noise, different for every family and variant.
std::uint64_t SeedFor(std::string_view family, int variant);

}  // namespace brenmoor::soundgen

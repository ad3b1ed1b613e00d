// Every sound file the game loads from its sounds/ folder, in one place.
// The generator writes exactly these files and the tests check each of them.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace brenmoor::sounds {

enum class SoundKind {
    Effect,         // played once
    LoopingEffect,  // restarts at its end until stopped (the campfire)
    Music,          // a looping music track, rendered from content/music
};

struct SoundFile {
    std::string_view name;  // file name inside sounds/
    SoundKind kind;
    double minSeconds;      // allowed length of the decoded file
    double maxSeconds;
    double quieterLu = 0.0; // an effect meant to sit back: this far below the rest
};

// Every effect's loudest 400 ms (max momentary loudness, LUFS, the mono
// file as R128 reads it) is levelled to this, less its quieterLu; each music
// track's integrated loudness to kMusicLoudness. The music plays alone on
// the title and the effects come on top of it in play, so it is set a
// little higher: the two screens then sound about as loud.
inline constexpr double kEffectLoudness = -18.0;
inline constexpr double kMusicLoudness = -16.0;

// The few effects heard in the background or at every click.
constexpr SoundFile Quiet(SoundFile file, double lu) {
    file.quieterLu = lu;
    return file;
}
constexpr double EffectLoudness(const SoundFile& file) {
    return kEffectLoudness - file.quieterLu;
}

constexpr SoundFile Effect(std::string_view name) {
    return {name, SoundKind::Effect, 0.05, 2.0};
}
constexpr SoundFile Loop(std::string_view name) {
    return {name, SoundKind::LoopingEffect, 2.0, 6.0};
}
// A track plays for a long stretch of the game: two and a half minutes at
// least before it comes round again.
constexpr SoundFile Track(std::string_view name) {
    return {name, SoundKind::Music, 150.0, 240.0};
}
// The hero's death lament is allowed to be short.
constexpr SoundFile Lament(std::string_view name) {
    return {name, SoundKind::Music, 15.0, 30.0};
}

constexpr bool Loops(const SoundFile& file) {
    return file.kind != SoundKind::Effect;
}

// The general effects, in the order of the game's effect table.
inline constexpr std::array kEffectFiles = {
    Effect("bau_abrindo_v1.ogg"),
    Effect("usando_pocao_v1.ogg"),
    Quiet(Effect("clique_v1.ogg"), 8.0),  // every button of every screen
    Effect("coracao_batendo_v4.ogg"),
    Effect("golpeando_v2.ogg"),
    Effect("comprando_item_v1.ogg"),
    Quiet(Effect("pega_item_inventario_v1.ogg"), 4.0),  // every item moved in the bag
    Effect("coletando_item_v1.ogg"),
    Effect("miss_v1.ogg"),
    Effect("bau_trancado_v1.ogg"),
    Effect("pedra_quebrando_v2.ogg"),
    Effect("pedras_rolando_v2.ogg"),
    Effect("bruxa_rindo_v1.ogg"),
    Effect("bruxa_rindo_v2.ogg"),
    Effect("bruxa_rindo_v3.ogg"),
    Quiet(Effect("porta_abrindo_distancia_v1.ogg"), 6.0),  // far away in the castle
    Quiet(Effect("porta_abrindo_distancia_v2.ogg"), 6.0),
    Quiet(Loop("fogueira_v1.ogg"), 6.0),  // burns on under everything while on screen
    Effect("logo_entrada.ogg"),
    Effect("logo_brilho.ogg"),
};

// The attacks, entries 1 on of the attack table.
inline constexpr std::array kAttackFiles = {
    Effect("ataque_v1.ogg"),
    Effect("ataque_v2.ogg"),
    Effect("explosao_v1.ogg"),
    Effect("flechada_v1.ogg"),
    Effect("dano_fogo_v1.ogg"),
    Effect("clava_v1.ogg"),
    Effect("clava_v2.ogg"),
    Effect("clava_v3.ogg"),
    Effect("faca_v1.ogg"),
    Effect("faca_v2.ogg"),
    Effect("faca_v3.ogg"),
    Effect("martelo_v1.ogg"),
    Effect("martelo_v2.ogg"),
    Effect("martelo_v3.ogg"),
    Effect("machado_v1.ogg"),
    Effect("machado_v2.ogg"),
    Effect("machado_v3.ogg"),
    Effect("magia_v1.ogg"),
    Effect("magia_v2.ogg"),
    Effect("magia_v3.ogg"),
};

// Putting on worn items, one for each slot.
inline constexpr std::array kEquipFiles = {
    Effect("anel_v1.ogg"),
    Effect("arma_v1.ogg"),
    Effect("armadura_v1.ogg"),
    Effect("bota_v1.ogg"),
    Effect("capacete_v1.ogg"),
    Effect("cinto_v1.ogg"),
    Effect("colar_v1.ogg"),
    Effect("escudo_v1.ogg"),
    Effect("luva_v1.ogg"),
    Effect("mantocapa_v1.ogg"),
    Effect("calca_v1.ogg"),
};

// Coins falling, two variants.
inline constexpr std::array kCoinFiles = {
    Effect("moedas_caindo_v1.ogg"),
    Effect("moedas_caindo_v2.ogg"),
};
inline constexpr SoundFile kDoorFile = Effect("porta_v1.ogg");
inline constexpr SoundFile kStairsFile = Effect("escadas_v1.ogg");
inline constexpr SoundFile kLevelUpFile = Effect("level_up_v1.ogg");

// The music, in the order of the game's music table.
inline constexpr std::array kMusicFiles = {
    Track("intro.ogg"),
    Track("world.ogg"),
    Track("castle_1.ogg"),
    Lament("morte_player.ogg"),
    Track("castle_2.ogg"),
    Track("castle_3.ogg"),
    Track("castle_4.ogg"),
    Track("castle_5.ogg"),
    Track("vashek.ogg"),
    Track("final_v1.ogg"),
};

// Death cries: three variants, _v1 to _v3, for the hero and each creature
// family.
inline constexpr std::array kDeathCryFiles = {
    Effect("humano_morrendo_v1.ogg"),
    Effect("humano_morrendo_v2.ogg"),
    Effect("humano_morrendo_v3.ogg"),
    Effect("goblin_morrendo_v1.ogg"),
    Effect("goblin_morrendo_v2.ogg"),
    Effect("goblin_morrendo_v3.ogg"),
    Effect("vampiro_morrendo_v1.ogg"),
    Effect("vampiro_morrendo_v2.ogg"),
    Effect("vampiro_morrendo_v3.ogg"),
    Effect("orc_morrendo_v1.ogg"),
    Effect("orc_morrendo_v2.ogg"),
    Effect("orc_morrendo_v3.ogg"),
    Effect("morcego_morrendo_v1.ogg"),
    Effect("morcego_morrendo_v2.ogg"),
    Effect("morcego_morrendo_v3.ogg"),
    Effect("zumbi_morrendo_v1.ogg"),
    Effect("zumbi_morrendo_v2.ogg"),
    Effect("zumbi_morrendo_v3.ogg"),
    Effect("mumia_morrendo_v1.ogg"),
    Effect("mumia_morrendo_v2.ogg"),
    Effect("mumia_morrendo_v3.ogg"),
    Effect("escorpiao_morrendo_v1.ogg"),
    Effect("escorpiao_morrendo_v2.ogg"),
    Effect("escorpiao_morrendo_v3.ogg"),
    Effect("elemental_morrendo_v1.ogg"),
    Effect("elemental_morrendo_v2.ogg"),
    Effect("elemental_morrendo_v3.ogg"),
    Effect("rato_morrendo_v1.ogg"),
    Effect("rato_morrendo_v2.ogg"),
    Effect("rato_morrendo_v3.ogg"),
    Effect("aranha_morrendo_v1.ogg"),
    Effect("aranha_morrendo_v2.ogg"),
    Effect("aranha_morrendo_v3.ogg"),
    Effect("beholder_morrendo_v1.ogg"),
    Effect("beholder_morrendo_v2.ogg"),
    Effect("beholder_morrendo_v3.ogg"),
    Effect("darkknight_morrendo_v1.ogg"),
    Effect("darkknight_morrendo_v2.ogg"),
    Effect("darkknight_morrendo_v3.ogg"),
    Effect("demonio_morrendo_v1.ogg"),
    Effect("demonio_morrendo_v2.ogg"),
    Effect("demonio_morrendo_v3.ogg"),
    Effect("slime_morrendo_v1.ogg"),
    Effect("slime_morrendo_v2.ogg"),
    Effect("slime_morrendo_v3.ogg"),
    Effect("esqueleto_morrendo_v1.ogg"),
    Effect("esqueleto_morrendo_v2.ogg"),
    Effect("esqueleto_morrendo_v3.ogg"),
    Effect("bruxa_morrendo_v1.ogg"),
    Effect("bruxa_morrendo_v2.ogg"),
    Effect("bruxa_morrendo_v3.ogg"),
    Effect("ciclope_morrendo_v1.ogg"),
    Effect("ciclope_morrendo_v2.ogg"),
    Effect("ciclope_morrendo_v3.ogg"),
};

// The three death cries of a family ("goblin"), first to third.
constexpr std::array<std::string_view, 3> DeathCries(std::string_view family) {
    std::array<std::string_view, 3> cries{};
    std::size_t found = 0;
    for (const SoundFile& file : kDeathCryFiles)
        if (found < cries.size() && file.name.starts_with(family) && file.name.substr(family.size()).starts_with("_morrendo_v"))
            cries[found++] = file.name;
    return cries;
}

template <std::size_t... N>
constexpr auto Joined(const std::array<SoundFile, N>&... lists) {
    std::array<SoundFile, (N + ...)> all{};
    std::size_t at = 0;
    ((std::copy(lists.begin(), lists.end(), all.begin() + at), at += N), ...);
    return all;
}

// Every file, each once.
inline constexpr auto kSoundFiles =
    Joined(kEffectFiles, kAttackFiles, kEquipFiles, kCoinFiles,
           std::array{kDoorFile, kStairsFile, kLevelUpFile}, kMusicFiles, kDeathCryFiles);

}  // namespace brenmoor::sounds

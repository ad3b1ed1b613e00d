// Which file fills which entry of the sound tables, and their loading.
#include <map>
#include <string>
#include <vector>

#include "assets/sounds.h"
#include "platform/fatal.h"
#include "platform/paths.h"

namespace {
// The tables are filled in two passes: the first only gathers the files
// they name, which are then decoded together; the second hands them out.
// Each file is loaded once; tables that name it again share it.
struct SoundLoading {
  bool gathering = true;
  std::vector<SoundRequest> requests;
  std::map<std::string, Sound*> loaded;
} loading;

Sound* Load(const std::string& name, bool looping = false, bool streamed = false) {
  if (loading.gathering) {
    if (!loading.loaded.count(name)) {
      loading.loaded[name] = nullptr;
      loading.requests.push_back({name, looping, streamed});
    }
    return nullptr;
  }
  return loading.loaded[name];
}

// A missing or damaged sound is a damaged game: it stops with one line
// naming the first such file, as a missing picture does.
void DecodeGathered() {
  std::vector<SoundRequest> requests = loading.requests;
  for (SoundRequest& request : requests) request.path = ContentPath("sounds\\" + request.path);
  std::vector<std::string> errors;
  std::vector<Sound*> sounds = LoadSoundBatch(requests, errors);
  for (size_t i = 0; i < sounds.size(); i++) {
    if (!sounds[i]) FatalError(errors[i]);
    loading.loaded[loading.requests[i].path] = sounds[i];
  }
}

const char* const effectFiles[20] = {
    "bau_abrindo_v1.ogg",        "usando_pocao_v1.ogg",     "clique_v1.ogg",
    "coracao_batendo_v4.ogg",    "golpeando_v2.ogg",        "comprando_item_v1.ogg",
    "pega_item_inventario_v1.ogg", "coletando_item_v1.ogg", "miss_v1.ogg",
    "bau_trancado_v1.ogg",       "pedra_quebrando_v2.ogg",  "pedras_rolando_v2.ogg",
    "bruxa_rindo_v1.ogg",        "bruxa_rindo_v2.ogg",      "bruxa_rindo_v3.ogg",
    "porta_abrindo_distancia_v1.ogg", "porta_abrindo_distancia_v2.ogg", "fogueira_v1.ogg",
    "logo_entrada.ogg",          "logo_brilho.ogg"};
constexpr int campfireEntry = 17;

const char* const attackFiles[21] = {
    nullptr,           "ataque_v1.ogg",   "ataque_v2.ogg",   "explosao_v1.ogg", "flechada_v1.ogg",
    "dano_fogo_v1.ogg", "clava_v1.ogg",   "clava_v2.ogg",    "clava_v3.ogg",    "faca_v1.ogg",
    "faca_v2.ogg",     "faca_v3.ogg",     "martelo_v1.ogg",  "martelo_v2.ogg",  "martelo_v3.ogg",
    "machado_v1.ogg",  "machado_v2.ogg",  "machado_v3.ogg",  "magia_v1.ogg",    "magia_v2.ogg",
    "magia_v3.ogg"};

const char* const equipFiles[11] = {"anel_v1.ogg",    "arma_v1.ogg",  "armadura_v1.ogg", "bota_v1.ogg",
                                    "capacete_v1.ogg", "cinto_v1.ogg", "colar_v1.ogg",    "escudo_v1.ogg",
                                    "luva_v1.ogg",    "mantocapa_v1.ogg", "calca_v1.ogg"};

const char* const musicFiles[10] = {"intro.ogg",    "world.ogg",    "castle_1.ogg", "morte_player.ogg",
                                    "castle_2.ogg", "castle_3.ogg", "castle_4.ogg", "castle_5.ogg",
                                    "vashek.ogg",   "final_v1.ogg"};

// Rows of the death-cry table (the size of a monster's kind code) and the
// creature whose cries they take; row 0 is the hero.
const struct {
  int row;
  const char* name;
} deathCries[] = {{0, "humano"},      {1, "goblin"},    {19, "goblin"},     {33, "goblin"},   {2, "vampiro"},
                  {3, "orc"},         {30, "orc"},      {6, "morcego"},     {32, "morcego"},  {7, "zumbi"},
                  {8, "zumbi"},       {10, "mumia"},    {35, "mumia"},      {13, "escorpiao"}, {14, "elemental"},
                  {15, "rato"},       {16, "aranha"},   {17, "beholder"},   {18, "darkknight"}, {20, "demonio"},
                  {31, "demonio"},    {23, "slime"},    {27, "esqueleto"},  {28, "esqueleto"}, {34, "esqueleto"},
                  {29, "bruxa"},      {36, "ciclope"}};
}  // namespace

static void FillTables() {
  sounds.sndCoins[0] = Load("moedas_caindo_v1.ogg");
  sounds.sndCoins[1] = Load("moedas_caindo_v2.ogg");
  sounds.sndDoor[1] = Load("porta_v1.ogg");
  sounds.sndDoor[2] = Load("porta_v1.ogg");
  sounds.sndDoor[3] = Load("escadas_v1.ogg");
  sounds.sndLevelUp = Load("level_up_v1.ogg");
  for (int i = 0; i < 20; i++) sounds.sndEffects[i] = Load(effectFiles[i], i == campfireEntry);
  for (int i = 1; i < 21; i++) sounds.sndAttack[i] = Load(attackFiles[i]);
  for (int i = 0; i < 11; i++) sounds.sndEquip[i] = Load(equipFiles[i]);
  for (int i = 0; i < 10; i++) sounds.music[i] = Load(musicFiles[i], true, true);
  for (auto& row : sounds.sndDeath)
    for (Sound*& cell : row) cell = Load("golpeando_v2.ogg");
  for (const auto& cry : deathCries) {
    const std::string base = std::string(cry.name) + "_morrendo_v";
    Sound** row = sounds.sndDeath[cry.row];
    row[0] = Load(base + "1.ogg");
    // The orcs' second variant is their third cry.
    const bool orc = std::string(cry.name) == "orc";
    row[1] = Load(base + (orc ? "3.ogg" : "2.ogg"));
    row[2] = Load(base + "3.ogg");
  }
}

void LoadSounds() {
  loading = SoundLoading{};
  FillTables();
  DecodeGathered();
  loading.gathering = false;
  FillTables();
}

// Which file fills which entry of the sound tables, and their loading.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "assets/sound_list.h"
#include "assets/sounds.h"
#include "platform/fatal.h"
#include "platform/paths.h"

using namespace brenmoor::sounds;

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

// Rows of the death-cry table (the size of a monster's kind code) and the
// creature whose cries they take; row 0 is the hero.
constexpr struct {
  int row;
  const char* name;
} deathCries[] = {{0, "humano"},      {1, "goblin"},    {19, "goblin"},     {33, "goblin"},   {2, "vampiro"},
                  {3, "orc"},         {30, "orc"},      {6, "morcego"},     {32, "morcego"},  {7, "zumbi"},
                  {8, "zumbi"},       {10, "mumia"},    {35, "mumia"},      {13, "escorpiao"}, {14, "elemental"},
                  {15, "rato"},       {16, "aranha"},   {17, "beholder"},   {18, "darkknight"}, {20, "demonio"},
                  {31, "demonio"},    {23, "slime"},    {27, "esqueleto"},  {28, "esqueleto"}, {34, "esqueleto"},
                  {29, "bruxa"},      {36, "ciclope"}};
Sound* Load(const SoundFile& file) {
  // Music streams as it plays; a looping effect (the campfire) is held whole.
  return Load(std::string(file.name), Loops(file), file.kind == SoundKind::Music);
}

template <size_t N>
void Fill(Sound** table, const std::array<SoundFile, N>& files) {
  for (size_t i = 0; i < N; i++) table[i] = Load(files[i]);
}

// A row naming a family the list has no three cries for stops the build.
constexpr bool EveryFamilyCries() {
  for (const auto& cry : deathCries)
    for (std::string_view file : DeathCries(cry.name))
      if (file.empty()) return false;
  return true;
}
static_assert(EveryFamilyCries(), "a death-cry row names a family without three cries in the sound list");
}  // namespace

static void FillTables() {
  Fill(sounds.sndCoins, kCoinFiles);
  sounds.sndDoor[1] = Load(kDoorFile);
  sounds.sndDoor[2] = Load(kDoorFile);
  sounds.sndDoor[3] = Load(kStairsFile);
  sounds.sndLevelUp = Load(kLevelUpFile);
  Fill(sounds.sndEffects, kEffectFiles);
  Fill(sounds.sndAttack + 1, kAttackFiles);
  Fill(sounds.sndEquip, kEquipFiles);
  Fill(sounds.music, kMusicFiles);
  for (auto& row : sounds.sndDeath)
    for (Sound*& cell : row) cell = Load(kEffectFiles[sndBlow]);
  for (const auto& cry : deathCries) {
    const auto files = DeathCries(cry.name);
    Sound** row = sounds.sndDeath[cry.row];
    row[0] = Load(std::string(files[0]));
    // The orcs' second variant is their third cry.
    row[1] = Load(std::string(files[std::string(cry.name) == "orc" ? 2 : 1]));
    row[2] = Load(std::string(files[2]));
  }
}

void LoadSounds() {
  loading = SoundLoading{};
  FillTables();
  DecodeGathered();
  loading.gathering = false;
  FillTables();
}

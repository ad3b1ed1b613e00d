// A saved game comes back whole: for games of every shape (new, halfway up
// the castle, a full bag, every door open, values at their limits) a load
// gives the same state report, and the loaded game saves the same file.
#include <gtest/gtest.h>

#include "support/saves_test_base.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "items/item_ids.h"
#include "items/inventory.h"
#include "items/item_lookup.h"
#include "items/line_encoding.h"
#include "items/player_slots.h"
#include "persistence/save_fields.h"
#include "persistence/save_game.h"
#include "persistence/save_sections.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "screens/floor_fade.h"
#include "state/utility.h"
#include "state_json.h"
#include "story/quests.h"
#include "units/effects.h"
#include "units/loot.h"
#include "units/progression.h"
#include "world/mini_map.h"
#include "world/occupancy.h"

namespace {
constexpr int mostStack = 1000000;  // the most a saved slot may count
constexpr unsigned loadSeed = 5;  // each load draws its coins' glints from the same dice

// The first quest, as the game loop gives it to a new game.
void FirstQuest() {
  AddQuest("Find Vashek's key, necklace and ring.", "Encontre a chave, o colar e o anel de Vashek.", vashekNecklaceId,
           vashekRingId, vashekKeyId);
}

// A new game in the camp, as the game loop starts one, with a mini-map of
// the rooms about the great stair; entering a room marks its cell visited.
void NewGame() {
  const struct {
    int floor, map;
    float x, y;
  } rooms[] = {{1, 1, 3, 9}, {1, 3, 5, 9}, {1, 4, 7, 9}, {2, 20, 7, 7.5f}, {2, 21, 7, 5.5f}, {2, 22, 5, 7.5f}};
  for (const auto& room : rooms) {
    auto cell = std::make_shared<TminiMapCell>();
    cell->floor = room.floor;
    cell->map = room.map;
    cell->x = room.x;
    cell->y = room.y;
    world.miniMapCells.Add(cell);
  }
  SavesTest::StartInCamp(7);
  FirstQuest();
}

// Walks into (map, sub) as a door does: the level loader builds it.
void Enter(int map, int sub = 0) {
  flow.previousMap = flow.currentMap;
  flow.currentMap = map;
  flow.currentSub = sub;
  LoadMap(2);
  RunAskedFade();  // as the game loop does after a room change
}

// Gives the hero experience as fights do, earning every level it is worth.
void GainExperience(int xp) {
  progress.player->xp = xp;
  while (progress.player->xp >= progress.nextLevelXp) EarnLevelIfDue();
}

// The castle's ten scripted values, as a save keeps them.
std::vector<int*> ScriptValues() {
  return {&flags.mechanismFlag47, &flags.mechanismFlag58, &flags.mechanismFlag78, &flags.mechanismFlag89,
          &flags.mechanismFlag97, &flags.mechanismFlag104, &flags.map103Pick,     &flags.mechanismFlag111,
          &flags.randomKeyMap,    &flags.greenDoorPaid};
}

std::shared_ptr<Tunit> FirstMonsterOf(int map) {
  for (const auto& u : world.unitList.items)
    if (u && u->mapNumber == map && (u->type == unitMelee || u->type == unitRanged)) return u;
  return nullptr;
}

void Wear(int slot, const std::shared_ptr<const tItem>& item, int quantity) {
  auto entry = std::make_shared<tInventario>();
  entry->item = item;
  entry->quantity = quantity;
  entry->slot = slot;
  progress.player->inventory[static_cast<size_t>(slot)] = entry;
}

// From the camp up the great stair to the tapestry gallery: the rooms on
// the way keep their monsters, one of the landing hurt and carrying a
// potion, one of the gallery dead and another carrying a ring; the pedlar
// of the landing sold one of his wares, loot and stains lie about, a door
// is open, a level waits, the hero is poisoned and an elixir runs.
void MidCastle() {
  NewGame();
  for (int map : {2, 3, 4, 20}) Enter(map);
  auto hurt = FirstMonsterOf(20);
  ASSERT_NE(hurt, nullptr);
  hurt->energy = 1;
  hurt->carriedItem = ItemById(45);
  for (const auto& u : world.unitList.items)
    if (u && u->type == unitMerchant) {
      for (auto& entry : u->inventory)
        if (entry) {
          entry->quantity = std::max(1, entry->quantity - 1);
          break;
        }
    }
  Enter(21);
  auto dead = FirstMonsterOf(21);
  ASSERT_NE(dead, nullptr);
  auto remains = std::make_shared<Tremains>();
  remains->x = dead->tileCentreX;
  remains->y = dead->tileCentreY;
  remains->frame = 3;
  remains->mapNumber = 21;
  world.remainsList.Add(remains);
  PlaceInOccupancy(dead, true);
  world.unitList.Remove(dead.get());
  auto carrier = FirstMonsterOf(21);
  ASSERT_NE(carrier, nullptr);
  carrier->carriedItem = ItemById(1208);
  DropItem(200, 250, ItemById(49)->number, 3);
  DropCoin(300.5f, 310.25f);
  auto splash = std::make_shared<TbloodSplash>();
  splash->x = 410;
  splash->y = 222.5f;
  splash->alpha = 0.5f;
  splash->kind = "sangue";
  world.bloodList.Add(splash);
  maps.mapTileState[21][8][0] = 1;
  Tunit& hero = *progress.player;
  GainExperience(1400);
  hero.energy = 17;
  hero.gold = 143;
  hero.poisoned = 1;
  hero.attackBuffLeft = 95;
  hero.attackBuff = 4;
  AddQuest("Find the Gem key.", "Encontre a chave de gemas.", 606);
}

// Every slot of the bag and the quick bar holds a stack, and the hero wears
// his starting equipment and, in every other worn slot, the first item the
// table makes for it.
void FullBag() {
  NewGame();
  std::vector<std::shared_ptr<const tItem>> any;
  world.itemDefs.Walk([&](const std::shared_ptr<const tItem>& item) {
    if (item->equipSlot >= generalSlots && item->equipSlot < slotCount && !PlayerSlot(item->equipSlot))
      Wear(item->equipSlot, item, 1);
    any.push_back(item);
  });
  for (int slot = 0; slot < generalSlots; slot++) Wear(slot, any[static_cast<size_t>(slot * 7) % any.size()], slot + 1);
}

// Every door tile of every map remembered open, every mechanism worked and
// every deed done, then the camp entered again.
void EveryDoorOpen() {
  NewGame();
  for (auto& map : maps.mapTileState)
    for (auto& column : map)
      for (int& cell : column) cell = 1;
  for (int* value : ScriptValues()) *value = 1;
  Enter(1);
}

// The most gold and experience a loadable game's hero holds, a stack of the
// most a slot counts, elixirs at the longest a load keeps, quests whose
// first need is a deed's code, and the castle's ten scripted values near
// the ends of their range, no two alike (so two read in each other's place
// show).
void ValuesAtTheirLimits() {
  NewGame();
  int end = 0;
  for (int* value : ScriptValues())
    *value = (end % 2 ? 1000 : -1000) + (end % 2 ? -end : end), end++;
  Enter(1);
  Tunit& hero = *progress.player;
  GainExperience(mostHeroXp);
  hero.gold = mostHeroGold;
  hero.maxEnergy = 9999;
  hero.barScale = 100.0f / 9999.0f;
  hero.energy = 9999;
  hero.attackBuffLeft = hero.defenceBuffLeft = 180;
  hero.attackBuff = hero.defenceBuff = 99;
  Wear(0, ItemById(49), mostStack);
  AddQuest("Find seven green diamonds.", "Encontre sete diamantes verdes.", deedSevenGreenDiamonds);
  AddQuest("Work the mechanism.", "Acione o mecanismo: é ação.", deedMechanismOf111);
  world.questList.items.back()->done = 1;
  world.questList.items.back()->doneNoticed = 1;
}

struct PreparedGame {
  const char* name;
  std::function<void()> prepare;
};

// The file's data lines, decoded, by section; the end line is left out.
std::map<std::string, std::vector<std::string>> Sections(const std::string& bytes) {
  std::map<std::string, std::vector<std::string>> sections;
  std::string current;
  std::vector<std::string> lines = SplitFileLines(bytes);
  if (!lines.empty()) lines.pop_back();
  for (const std::string& raw : lines) {
    const std::string text = DecodeLine(raw, lineShift);
    if (FindSaveSection(text)) current = text, sections[current];
    else sections[current].push_back(text);
  }
  return sections;
}

std::string WithFieldsBlank(const std::string& line, std::initializer_list<int> blank) {
  std::string kept;
  const int fields = static_cast<int>(std::count(line.begin(), line.end(), '|')) + 1;
  for (int field = 1; field <= fields; field++)
    kept += (field > 1 ? "|" : "") + (std::find(blank.begin(), blank.end(), field) != blank.end()
                                          ? std::string("-")
                                          : SplitField(line, "|", field));
  return kept;
}

// What a loaded game writes of the file it was loaded from: the units of
// the rooms not on screen wait as their lines until it enters them, so it
// writes those after the room's own, each unit's clocks and hurt state
// (fields 14, 16, 18) start afresh, the hero is always object 1, and the
// blood splashed over the view goes with the room the level loader leaves.
std::map<std::string, std::vector<std::string>> AsALoadWritesIt(const std::string& bytes) {
  auto sections = Sections(bytes);
  for (std::string& unit : sections["UNITS"]) unit = WithFieldsBlank(unit, {14, 16, 18});
  std::sort(sections["UNITS"].begin(), sections["UNITS"].end());
  for (std::string& hero : sections["PLAYER"]) hero = WithFieldsBlank(hero, {1});
  sections["PLAYERHIT"].clear();
  return sections;
}

void UncompareTile(nlohmann::json& report, const nlohmann::json& at) {
  report["blockGrid"][at["tileY"].get<size_t>()].get_ref<std::string&>()[at["tileX"].get<size_t>()] = '-';
}

// The state report less what a load starts afresh by design: the choice
// that began the game, the floating texts and the view's blood, the room
// the hero came from, the hero's object number, the loader's running id
// and the count of live units (the rooms not on screen wait as lines).
// Two tiles of the walk grid differ too: a restored save point or merchant
// blocks its tile, which a first visit leaves open, and loot lying in the
// room blocks its tile only until the level loader builds the room again,
// on a load as on a return; neither is compared here.
nlohmann::json AsALoadKeepsIt(nlohmann::json report) {
  for (const char* key : {"menuChoice", "messages", "previousMap", "unitIdSeq", "unitCount"}) report.erase(key);
  report["player"].erase("objectId");
  report["effects"].erase("blood");
  for (const auto& unit : report["units"])
    if (unit["type"] != unitMelee && unit["type"] != unitRanged) UncompareTile(report, unit);
  for (const char* loot : {"coins", "groundItems"})
    for (const auto& lying : report[loot])
      if (lying["map"] == report["currentMap"] && lying["sub"] == report["currentSub"]) UncompareTile(report, lying);
  return report;
}

class SaveRoundTrip : public SavesTest, public ::testing::WithParamInterface<PreparedGame> {
 protected:
  std::string SaveInto(int slot) {
    std::string error, bytes;
    EXPECT_TRUE(SaveGame(slot, &error)) << error;
    EXPECT_TRUE(ReadWholeFile(SaveFilePath(slot), bytes));
    return bytes;
  }
  // Loads the slot into a game that knows nothing of it.
  void LoadIntoAFreshGame(int slot) {
    ResetAllState();  // keeps the item table
    SeedRnd(loadSeed);
    std::string error;
    ASSERT_TRUE(LoadGame(slot, &error)) << error;
  }
};

TEST_P(SaveRoundTrip, LoadingGivesTheSameGameAndItSavesTheSameFile) {
  GetParam().prepare();
  ASSERT_FALSE(HasFatalFailure());
  const nlohmann::json played = AsALoadKeepsIt(GameStateJson());
  const std::string first = SaveInto(1);

  ASSERT_NO_FATAL_FAILURE(LoadIntoAFreshGame(1));
  const nlohmann::json loaded = GameStateJson();
  EXPECT_EQ(AsALoadKeepsIt(loaded), played) << nlohmann::json::diff(played, AsALoadKeepsIt(loaded)).dump(1);
  const std::string second = SaveInto(2);
  auto was = AsALoadWritesIt(first), is = AsALoadWritesIt(second);
  ASSERT_EQ(is.size(), 14u);
  for (const auto& [name, lines] : was) EXPECT_EQ(is[name], lines) << name;

  // Loaded again, the game is the same and writes its file byte for byte.
  ASSERT_NO_FATAL_FAILURE(LoadIntoAFreshGame(2));
  EXPECT_EQ(GameStateJson(), loaded) << nlohmann::json::diff(loaded, GameStateJson()).dump(1);
  EXPECT_TRUE(SaveInto(3) == second) << "the third save differs from the second";
}

INSTANTIATE_TEST_SUITE_P(PreparedGames, SaveRoundTrip,
                         ::testing::Values(PreparedGame{"NewGame", NewGame}, PreparedGame{"MidCastle", MidCastle},
                                           PreparedGame{"FullBag", FullBag}, PreparedGame{"EveryDoorOpen", EveryDoorOpen},
                                           PreparedGame{"ValuesAtTheirLimits", ValuesAtTheirLimits}),
                         [](const ::testing::TestParamInfo<PreparedGame>& info) { return info.param.name; });
}  // namespace

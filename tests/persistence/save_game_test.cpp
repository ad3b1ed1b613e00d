// Saved games: a game written into a slot comes back field by field, the
// file keeps its byte format, and damaged files never harm the running game.
#include <gtest/gtest.h>

#include "support/real_items_test_base.h"
#include "support/save_file_bytes.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <sys/stat.h>
#include <vector>

#include "frame/new_player.h"
#include "items/item_lookup.h"
#include "items/line_encoding.h"
#include "persistence/save_game.h"
#include "world/unit_line.h"
#include "runner/run_game.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "screens/floor_fade.h"
#include "state/random.h"
#include "state/utility.h"
#include "story/quests.h"
#include "units/create_unit.h"
#include "units/effects.h"
#include "units/loot.h"
#include "world/map_loader.h"
#include "world/mini_map.h"

namespace {
constexpr int campMap = 1;  // the game's first room

class SaveGameTest : public RealItemsTest {
 protected:
  ScratchFolder scratch;
  std::string home = scratch.path;

  void SetUp() override {
    RealItemsTest::SetUp();
    ASSERT_FALSE(home.empty());
    SetUserHome(home);
    SetGameDir(BRENMOOR_GAME_DIR);
    SeedRnd(3);
  }
  void TearDown() override { RealItemsTest::TearDown(); }

  // A new game in the camp, as the game loop starts one.
  void StartInCamp() {
    ResetGame();
    flow.menuChoice = 1;
    flow.currentMap = campMap;
    flow.currentSub = 0;
    CreateNewPlayer();
    LoadMap(2);
    RunAskedFade();
  }

  // A slot file made of these lines, encoded as the game writes them.
  void WriteSlot(int slot, const std::vector<std::string>& lines) { WriteRaw(slot, SaveFileOf(lines)); }
  void WriteRaw(int slot, const std::string& bytes) {
    std::string error;
    ASSERT_TRUE(WriteFileAtomic(DataFile("progress_" + std::to_string(slot) + ".dat"), bytes, error)) << error;
  }
  std::string ReadRaw(int slot) {
    std::string bytes;
    EXPECT_TRUE(ReadWholeFile(SaveFilePath(slot), bytes));
    return bytes;
  }
};

// A unit's line without the clocks and the hurt state, which a restored unit
// starts afresh.
std::string WithoutClocks(const std::string& line) {
  std::string kept;
  for (int field = 1; field <= 36; field++)
    kept += (field == 14 || field == 16 || field == 18 ? "-" : SplitField(line, "|", field)) + "|";
  return kept;
}

std::vector<std::string> UnitsHere() {
  std::vector<std::string> lines;
  world.unitList.Walk([&](const std::shared_ptr<Tunit>& u) {
    if (u->moveMode != 1 && u->mapNumber == flow.currentMap && u->mapSub == flow.currentSub)
      lines.push_back(WithoutClocks(UnitLine(*u)));
  });
  return lines;
}

std::shared_ptr<Tunit> UnitWithId(int objectId) {
  for (const auto& u : world.unitList.items)
    if (u && u->objectId == objectId) return u;
  return nullptr;
}

void Carry(Tunit& unit, int slot, int id, int quantity) {
  auto entry = std::make_shared<tInventario>();
  entry->item = ItemById(id);
  ASSERT_NE(entry->item, nullptr) << "item id " << id;
  entry->quantity = quantity;
  entry->slot = slot;
  unit.inventory[static_cast<size_t>(slot)] = entry;
}

const std::string heroLine = "1|3|5000|60|41|9|8|12|0|0|0|0|0|0";
}  // namespace

TEST_F(SaveGameTest, ASavedGameComesBackFieldByField) {
  StartInCamp();
  Tunit& hero = *progress.player;
  hero.level = 4;
  hero.xp = 2500;
  hero.maxEnergy = 70;
  hero.energy = 33;
  hero.attack = 12;
  hero.defence = 14;
  hero.gold = 321;
  hero.poisoned = 1;
  hero.attackBuffLeft = 500;  // longer than an elixir may last after a load
  hero.attackBuff = 3;
  hero.defenceBuffLeft = 42;
  hero.defenceBuff = 2;
  hero.levelUpState = levelUpAvailable;
  Carry(hero, 0, 49, 3);   // a quick slot
  Carry(hero, 12, 45, 2);  // the bag
  Carry(hero, 30, 602, 1);
  auto goblin = CreateUnit(901, 3, nullptr, 96, 144, 1, unitMelee, 0, -1);
  goblin->energy = 5;
  goblin->carriedItem = ItemById(1208);
  auto trader = CreateUnit(902, 0, nullptr, 240, 240, 0, unitMerchant, 0, 0);
  Carry(*trader, 0, 45, 4);
  Carry(*trader, 17, 500, 1);
  auto elsewhere = CreateUnit(0, 3, nullptr, 48, 48, 1, unitRanged, 0, -1);
  elsewhere->mapNumber = 77;  // a live monster of a room visited before
  elsewhere->mapSub = 2;
  Tunit stored;
  stored.mapNumber = 40;
  stored.mapSub = 1;
  stored.type = unitMerchant;
  stored.x = 0.1f;
  const std::string storedLine = UnitLine(stored);
  maps.storedUnits[40][1] = {{"0", storedLine}};
  maps.merchantStock[40][3] = "49|7";
  AddQuest("Find the crown.", "Encontre a coroa: é ação", 705, 606);
  world.questList.items.back()->done = 1;
  world.questList.items.back()->doneNoticed = 1;
  world.questList.items.back()->needCount = 2;
  world.questList.items.back()->page = 2;
  maps.mapTileState[30][4][5] = 1;
  maps.mapTileState[149][16][11] = 1;
  maps.mapCounters[77][2] = 1;
  world.miniMapCells.Clear();
  for (int visited : {0, 1}) {
    auto cell = std::make_shared<TminiMapCell>();
    cell->floor = 3;
    cell->map = 40 + visited;
    cell->x = 12;
    cell->y = 7.5f;
    cell->visited = visited;
    world.miniMapCells.Add(cell);
  }
  DropItem(100, 200, ItemById(550)->number, 2);
  DropCoin(12.25f, 30.5f);
  auto remains = std::make_shared<Tremains>();
  remains->x = 310.75f;
  remains->frame = 2;
  remains->mapNumber = 9;
  remains->isHead = 1;
  world.remainsList.Add(remains);
  int value = 1;
  for (int* flag : {&flags.mechanismFlag47, &flags.mechanismFlag58, &flags.mechanismFlag78, &flags.mechanismFlag89,
                    &flags.mechanismFlag97, &flags.mechanismFlag104, &flags.map103Pick, &flags.mechanismFlag111,
                    &flags.randomKeyMap, &flags.greenDoorPaid})
    *flag = value++;

  const std::vector<std::string> unitsBefore = UnitsHere();
  const auto coinBefore = *world.coinList.items.back();
  const int floorBefore = flow.miniMapFloor;
  std::vector<std::shared_ptr<tInventario>> bagBefore(hero.inventory.begin(), hero.inventory.end());
  std::string error;
  ASSERT_TRUE(SaveGame(2, &error)) << error;
  EXPECT_EQ(ui.saveSlotTable[1][menuLabel], "P.LVL. 4 / XP. 2500");

  ResetAllState();  // keeps the item table
  flow.currentMap = 5;
  ASSERT_TRUE(LoadGame(2, &error)) << error;

  EXPECT_EQ(flow.currentMap, campMap);
  EXPECT_EQ(flow.currentSub, 0);
  EXPECT_EQ(flow.miniMapFloor, floorBefore);
  ASSERT_NE(progress.player, nullptr);
  const Tunit& back = *progress.player;
  EXPECT_EQ(back.objectId, 1);
  for (auto [got, want] : {std::pair{back.level, 4}, {back.xp, 2500}, {back.maxEnergy, 70}, {back.energy, 33},
                           {back.attack, 12}, {back.defence, 14}, {back.gold, 321}, {back.poisoned, 1},
                           {back.attackBuffLeft, 180}, {back.attackBuff, 3}, {back.defenceBuffLeft, 42},
                           {back.defenceBuff, 2}, {back.levelUpState, levelUpAvailable}})
    EXPECT_EQ(got, want);
  EXPECT_FLOAT_EQ(back.barScale, 100.0f / 70.0f);
  EXPECT_EQ(back.attackBuffTick, Millisecs() + 1000);
  EXPECT_EQ(progress.earnedLevel, 4);
  EXPECT_EQ(progress.nextLevelXp, 3450);
  for (size_t slot = 0; slot < inventorySize; slot++) {
    const auto& was = bagBefore[slot];
    const auto& is = back.inventory[slot];
    ASSERT_EQ(is == nullptr, was == nullptr) << "slot " << slot;
    if (!is) continue;
    EXPECT_EQ(is->item->number, was->item->number) << "slot " << slot;
    EXPECT_EQ(is->quantity, was->quantity) << "slot " << slot;
    EXPECT_EQ(is->slot, was->slot) << "slot " << slot;
  }

  EXPECT_EQ(UnitsHere(), unitsBefore);  // the goblin, the merchant and the camp's own units
  auto goblinBack = UnitWithId(901);
  ASSERT_NE(goblinBack, nullptr);
  ASSERT_NE(goblinBack->carriedItem, nullptr);
  EXPECT_EQ(goblinBack->carriedItem->id, 1208);
  auto traderBack = UnitWithId(902);
  ASSERT_NE(traderBack, nullptr);
  ASSERT_NE(traderBack->inventory[17], nullptr);
  EXPECT_EQ(traderBack->inventory[17]->item->id, 500);
  EXPECT_EQ(traderBack->inventory[0]->quantity, 4);
  ASSERT_EQ(maps.storedUnits[77][2].size(), 1u);
  ASSERT_EQ(maps.storedUnits[40][1].size(), 1u);
  EXPECT_EQ(maps.storedUnits[77][2][0][0], "0");
  EXPECT_EQ(WithoutClocks(maps.storedUnits[77][2][0][1]), WithoutClocks(UnitLine(*elsewhere)));
  EXPECT_EQ(maps.storedUnits[40][1][0][1], storedLine);
  EXPECT_EQ(maps.merchantStock[40][3], "49|7");
  EXPECT_EQ(maps.merchantStock[campMap][17], "500|1");

  ASSERT_EQ(world.questList.Count(), 1u);
  const Tquest& quest = *world.questList.items[0];
  EXPECT_EQ(quest.textEng, "Find the crown.");
  EXPECT_EQ(quest.textPor, "Encontre a coroa: é ação");
  for (auto [got, want] : {std::pair{quest.page, 2}, {quest.done, 1}, {quest.need1, 705}, {quest.need2, 606},
                           {quest.need3, 0}, {quest.needCount, 2}, {quest.doneNoticed, 1}, {quest.seenCount, 0}})
    EXPECT_EQ(got, want);

  EXPECT_EQ(maps.mapTileState[30][4][5], 1);
  EXPECT_EQ(maps.mapTileState[149][16][11], 1);
  EXPECT_EQ(maps.mapCounters[77][2], 1);
  EXPECT_EQ(maps.mapCounters[campMap][0], 1);
  ASSERT_EQ(world.miniMapCells.Count(), 2u);
  EXPECT_EQ(world.miniMapCells.items[1]->map, 41);
  EXPECT_EQ(world.miniMapCells.items[1]->floor, 3);
  EXPECT_FLOAT_EQ(world.miniMapCells.items[1]->y, 7.5f);
  EXPECT_EQ(world.miniMapCells.items[1]->visited, 1);

  ASSERT_EQ(world.groundItemList.Count(), 1u);
  const TgroundItem& ground = *world.groundItemList.items[0];
  EXPECT_EQ(ground.item->id, 550);
  for (auto [got, want] : {std::pair{ground.x, 100}, {ground.y, 200}, {ground.dropY, 200}, {ground.quantity, 2},
                           {ground.mapNumber, campMap}, {ground.mapSub, 0}})
    EXPECT_EQ(got, want);
  ASSERT_EQ(world.coinList.Count(), 1u);
  const Tcoin& coin = *world.coinList.items[0];
  EXPECT_EQ(coin.x, coinBefore.x);
  EXPECT_EQ(coin.y, coinBefore.y);
  EXPECT_EQ(coin.floorY, coinBefore.floorY);
  EXPECT_EQ(coin.vx, coinBefore.vx);
  EXPECT_EQ(coin.vy, coinBefore.vy);
  EXPECT_EQ(coin.mapNumber, campMap);
  ASSERT_NE(coin.shine, nullptr);
  EXPECT_GE(coin.shine->nextTime, Millisecs() + 300);
  ASSERT_EQ(world.remainsList.Count(), 1u);
  EXPECT_EQ(world.remainsList.items[0]->x, 310.75f);
  EXPECT_EQ(world.remainsList.items[0]->mapNumber, 9);
  EXPECT_EQ(world.remainsList.items[0]->isHead, 1);

  value = 1;
  for (int got : {flags.mechanismFlag47, flags.mechanismFlag58, flags.mechanismFlag78, flags.mechanismFlag89,
                  flags.mechanismFlag97, flags.mechanismFlag104, flags.map103Pick, flags.mechanismFlag111,
                  flags.randomKeyMap, flags.greenDoorPaid})
    EXPECT_EQ(got, value++);
}

TEST_F(SaveGameTest, TheFileIsEncodedLinesEndingInCrLfWithRealsToNineDigits) {
  StartInCamp();
  DropCoin(12.25f, 0.1f);
  auto splash = std::make_shared<TbloodSplash>();
  splash->x = 50;
  splash->y = -2.5f;
  splash->frame = 4;
  splash->alpha = 0.75f;
  splash->alphaFloor = 1e-20f;
  splash->kind = "marca";
  world.bloodList.Add(splash);
  ASSERT_TRUE(SaveGame(1));
  const std::string bytes = ReadRaw(1);
  ASSERT_GE(bytes.size(), 2u);
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  size_t lineFeeds = 0, crLfs = 0;
  for (size_t i = 0; i < bytes.size(); i++)
    if (bytes[i] == '\n') lineFeeds++, crLfs += i > 0 && bytes[i - 1] == '\r';
  EXPECT_EQ(crLfs, lineFeeds);
  EXPECT_EQ(bytes.substr(0, 6), "QVNV\r\n");  // "JOGO", every byte moved up by 7

  std::vector<std::string> names;
  std::map<std::string, std::vector<std::string>> sections;
  const std::set<std::string> known{"JOGO",       "UNITS", "PLAYER",    "INVENTARIO", "INVENTARIO_MERCADOR",
                                    "MANCHASSANGUE", "MOEDAS", "MINIMAP", "FASES",      "ITENSFASE",
                                    "PLAYERHIT", "OBJETIVOS", "PORTAS_VISITADAS", "VARIAVEIS"};
  std::vector<std::string> lines = SplitFileLines(bytes);
  // The last line counts the lines before it and holds the CRC-32 of their bytes.
  const std::string body = bytes.substr(0, bytes.rfind('\n', bytes.size() - 2) + 1);
  EXPECT_EQ(DecodeLine(lines.back(), lineShift),
            "FIM|" + std::to_string(lines.size() - 1) + "|" + std::to_string(SaveChecksum(body)));
  lines.pop_back();
  for (const std::string& raw : lines) {
    const std::string text = DecodeLine(raw, lineShift);
    if (known.count(text)) names.push_back(text);
    else sections[names.back()].push_back(text);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"JOGO", "UNITS", "PLAYER", "INVENTARIO", "INVENTARIO_MERCADOR",
                                             "MANCHASSANGUE", "MOEDAS", "MINIMAP", "FASES", "ITENSFASE", "PLAYERHIT",
                                             "OBJETIVOS", "PORTAS_VISITADAS", "VARIAVEIS"}));
  EXPECT_EQ(sections["FASES"].size(), 1250u);
  EXPECT_EQ(sections["FASES"].front(), "0|0|0");
  EXPECT_EQ(sections["FASES"][5], "1|0|1");  // the camp, visited
  EXPECT_EQ(sections["FASES"].back(), "249|4|0");
  ASSERT_EQ(sections["MOEDAS"].size(), 1u);
  EXPECT_EQ(SplitField(sections["MOEDAS"][0], "|", 1, 3), "12.2500000|0.100000001|0.100000001");
  EXPECT_EQ(sections["PLAYERHIT"], std::vector<std::string>{"50.0000000|-2.50000000|4|0.750000000|marca|9.99999968e-21"});
  ASSERT_EQ(sections["PLAYER"].size(), 1u);
  EXPECT_EQ(SplitField(sections["PLAYER"][0], "|", 2, 3), "1|0");
  EXPECT_EQ(sections["VARIAVEIS"], std::vector<std::string>{"0|0|0|0|0|0|0|0|0|0"});
}

TEST_F(SaveGameTest, ExperiencePastTheThresholdLeavesTheLevelsWaiting) {
  WriteSlot(1, {"JOGO", "1|0|0", "PLAYER", heroLine});
  ASSERT_TRUE(LoadGame(1));
  EXPECT_EQ(progress.player->level, 3);
  EXPECT_EQ(progress.earnedLevel, 5);      // 5000 is past 2050 and 3450
  EXPECT_EQ(progress.nextLevelXp, 5200);
  EXPECT_EQ(progress.player->levelUpState, levelUpAvailable);
}

TEST_F(SaveGameTest, EveryUnitLineWaitsForItsLocationHoweverMany) {
  Tunit unit;
  unit.mapNumber = campMap;
  unit.type = unitMelee;
  unit.kind = kindGoblin;
  unit.moveMode = 3;
  unit.objectId = 7;
  const std::string noItem = UnitLine(unit);
  ASSERT_EQ(SplitField(noItem, "|", 33), "");
  std::vector<std::string> lines{"JOGO", "1|0|0", "UNITS", noItem};
  unit.mapNumber = 60;
  unit.mapSub = 1;
  for (int i = 0; i < 45; i++) {
    unit.objectId = 100 + i;
    lines.push_back(UnitLine(unit));
  }
  lines.insert(lines.end(), {"PLAYER", heroLine});
  WriteSlot(1, lines);
  ASSERT_TRUE(LoadGame(1));

  auto restored = UnitWithId(7);
  ASSERT_NE(restored, nullptr);  // the camp's unit is alive again
  EXPECT_EQ(restored->carriedItem, nullptr);
  ASSERT_EQ(maps.storedUnits[campMap][0].size(), 1u);
  EXPECT_EQ(maps.storedUnits[campMap][0][0][0], "1");
  ASSERT_EQ(maps.storedUnits[60][1].size(), 45u);
  for (size_t place = 0; place < 45; place++)
    EXPECT_EQ(ToInt(SplitField(maps.storedUnits[60][1][place][1], "|", 1)), 100 + static_cast<int>(place));

  // Saved again, all 45 are still there.
  ASSERT_TRUE(SaveGame(2));
  ASSERT_TRUE(LoadGame(2));
  EXPECT_EQ(maps.storedUnits[60][1].size(), 45u);
}

// Damaged files: each is read as far as it makes sense, or refused whole.
TEST_F(SaveGameTest, DamagedFilesNeverHarmTheRunningGame) {
  const std::string location = "1|0|0";
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    bool loads;
    std::function<void()> check;
  };
  const std::vector<Case> cases{
      {"lines before the first section are ignored",
       {"9|9|9", "", "JOGO", location, "PLAYER", heroLine},
       true,
       [] {
         EXPECT_EQ(flow.currentMap, campMap);
         EXPECT_EQ(progress.player->gold, 12);
       }},
      {"a section name inside another section switches to it",
       {"JOGO", location, "OBJETIVOS", "PLAYER", heroLine},
       true,
       [] {
         EXPECT_EQ(world.questList.Count(), 0u);
         EXPECT_EQ(progress.player->xp, 5000);
       }},
      {"an item number the table lacks is skipped",
       {"JOGO", location, "PLAYER", heroLine, "INVENTARIO", "7|99999|1|7", "8|1|2|8", "ITENSFASE", "0|5|5|5|1|1|0"},
       true,
       [] {
         EXPECT_EQ(progress.player->inventory[7], nullptr);
         ASSERT_NE(progress.player->inventory[8], nullptr);
         EXPECT_EQ(progress.player->inventory[8]->quantity, 2);
         EXPECT_EQ(world.groundItemList.Count(), 0u);
       }},
      {"a game saved before the check sum loads and is saved with it",
       {},
       true,
       [&] {
         ASSERT_TRUE(SaveGame(3));
         const std::string bytes = ReadRaw(3);
         EXPECT_EQ(SaveFileProblem(bytes), "");
         EXPECT_NE(DecodeLine(SplitFileLines(bytes).back(), lineShift).find('|', 4), std::string::npos);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetAllState();
    if (c.lines.empty()) WriteRaw(3, OldSaveFileOf({"JOGO", location, "PLAYER", heroLine}));
    else WriteSlot(3, c.lines);
    std::string error;
    EXPECT_EQ(LoadGame(3, &error), c.loads) << error;
    if (c.loads) c.check();
  }
}

// Every way a slot file can be damaged gives a message naming it, and the
// running game stays as it was: a save cut short anywhere is never loaded
// with part of the game missing.
TEST_F(SaveGameTest, AFileThatCannotBeLoadedLeavesTheRunningGameAsItWas) {
  StartInCamp();
  progress.player->gold = 777;
  ASSERT_TRUE(SaveGame(4));
  const std::string good = ReadRaw(4);
  const std::string path = SaveFilePath(5);
  const char junk[] = "\x01\xff\n\0\r\r\n zz|9";
  auto cut = [&](size_t size) { return [&, size] { WriteRaw(5, good.substr(0, size)); }; };
  auto withoutLine = [&](size_t index) {
    std::vector<std::string> lines = SplitFileLines(good);
    lines.erase(lines.begin() + static_cast<long>(index));
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    return bytes;
  };
  struct Case {
    const char* what;
    std::function<void()> make;
    const char* says;
  };
  const std::vector<Case> cases{
      {"a missing file", [] {}, "no saved game"},
      {"an empty file", [&] { WriteRaw(5, ""); }, "empty"},
      {"bytes that are no saved game", [&] { WriteRaw(5, std::string(junk, sizeof junk - 1)); }, "end line is missing"},
      {"cut to 100 bytes", cut(100), "cut short"},
      {"cut before its hero", cut(good.find("WSH`LY")), "cut short"},
      {"cut to a quarter", cut(good.size() / 4), "cut short"},
      {"cut to a half", cut(good.size() / 2), "cut short"},
      {"cut to three quarters", cut(good.size() * 3 / 4), "cut short"},
      {"100 bytes short", cut(good.size() - 100), "cut short"},
      {"cut inside the end line's check sum", cut(good.size() - 3), "check sum"},
      {"one byte changed", [&] { std::string bad = good; bad[bad.size() / 2] ^= 4; WriteRaw(5, bad); }, "check sum"},
      {"a line lost in the middle", [&] { WriteRaw(5, withoutLine(SplitFileLines(good).size() / 2)); }, "counts"},
      {"an older save without the end line", [&] { WriteRaw(5, good.substr(0, good.rfind(EncodeLine("FIM|", lineShift)))); },
       "end line is missing"},
      {"a location that is no room", [&] { WriteSlot(5, {"JOGO", "248|0|0", "PLAYER", heroLine}); }, "location"},
      {"a whole file without a hero", [&] { WriteSlot(5, {"JOGO", "1|0|0"}); }, "no hero"},
      {"a folder in its place", [&] { std::filesystem::create_directories(path); }, "cannot read"},
      {"a pipe in its place, never waited on", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }, "cannot read"},
      {"oversized", [&] { WriteRaw(5, good + std::string(maxSaveBytes, 'x')); }, "cannot read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(path);
    c.make();
    const auto hero = progress.player;
    const size_t units = world.unitList.Count();
    std::string error;
    EXPECT_FALSE(LoadGame(5, &error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
    EXPECT_EQ(progress.player, hero);
    EXPECT_EQ(progress.player->gold, 777);
    EXPECT_EQ(world.unitList.Count(), units);
    EXPECT_EQ(flow.currentMap, campMap);
  }

  // Only the last line break lost: the game is whole and loads.
  std::filesystem::remove_all(path);
  WriteRaw(5, good.substr(0, good.size() - 1));
  ASSERT_TRUE(LoadGame(5));
  EXPECT_EQ(progress.player->gold, 777);
  EXPECT_EQ(ReadRaw(4), good);  // loading never writes
}

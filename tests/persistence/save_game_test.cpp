// Saved games: what a load starts afresh, the file's byte format, and
// damaged files never harm the running game.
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
#include "units/effects.h"
#include "units/loot.h"
#include "world/map_loader.h"

namespace {
constexpr int campMap = 1;  // the game's first room

// Each test gets a home folder of its own, so slot files from one never reach another. Tests
// either start a game with StartInCamp and save it, or write a slot by hand with WriteSlot or
// WriteRaw and load that.
class SaveGameTest : public RealItemsTest {
 protected:
  // The folder must stay declared above home: members are initialised in the order of declaration,
  // and home copies the folder's path.
  ScratchFolder scratch;
  std::string home = scratch.path;

  void SetUp() override {
    RealItemsTest::SetUp();
    // A fatal failure in SetUp makes the test body be skipped, so no test runs with an empty home.
    ASSERT_FALSE(home.empty());
    SetUserHome(home);
    SetGameDir(BRENMOOR_GAME_DIR);
    SeedRnd(3);
  }
  void TearDown() override { RealItemsTest::TearDown(); }

  // A new game in the camp, as the game loop starts one.
  void StartInCamp() {
    // The location has to be set between the reset and LoadMap. The 2 passed to LoadMap is not the
    // room, which comes from flow.currentMap and flow.currentSub.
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
  // Puts the bytes in the slot just as given, with no end line or encoding added, so a test can
  // damage them at will. A failed ASSERT only leaves this helper; the calling test goes on, with
  // the failure recorded.
  void WriteRaw(int slot, const std::string& bytes) {
    std::string error;
    ASSERT_TRUE(WriteFileAtomic(DataFile("progress_" + std::to_string(slot) + ".dat"), bytes, error)) << error;
  }
  // EXPECT is used because an ASSERT cannot stand in a function that returns a value. If the read
  // fails the test is marked failed and goes on with whatever bytes holds.
  std::string ReadRaw(int slot) {
    std::string bytes;
    EXPECT_TRUE(ReadWholeFile(SaveFilePath(slot), bytes));
    return bytes;
  }
};

// The list may hold null entries, which are passed over. Gives null when no unit has the number,
// so callers check before using it.
std::shared_ptr<Tunit> UnitWithId(int objectId) {
  for (const auto& u : world.unitList.items)
    if (u && u->objectId == objectId) return u;
  return nullptr;
}

// The tests below rely on three of these fields: the second is the level (3), the third the
// experience (5000) and the eighth the gold (12).
const std::string heroLine = "1|3|5000|60|41|9|8|12|0|0|0|0|0|0";
}  // namespace

// What the file does not hold a load starts afresh: an elixir keeps at most
// three minutes and its clock restarts, the energy bar is scaled to the
// most energy again, a restored quest is not new and a coin glints anew.
// (Everything the file holds comes back as the round-trip table shows.)
TEST_F(SaveGameTest, ALoadRestartsWhatTheFileDoesNotHold) {
  StartInCamp();
  Tunit& hero = *progress.player;
  hero.level = 4;
  hero.xp = 2500;
  hero.maxEnergy = 70;
  hero.attackBuffLeft = 500;  // longer than an elixir may last after a load
  hero.attackBuff = 3;
  // 42 is under the limit of 180 seconds and must come back unchanged, while the 500 above is cut
  // to 180. Together they show that the limit is a cap and not a fixed value.
  hero.defenceBuffLeft = 42;
  hero.defenceBuff = 2;
  AddQuest("Find the crown.", "Encontre a coroa.", 705, 606);
  DropCoin(12.25f, 30.5f);
  std::string error;
  ASSERT_TRUE(SaveGame(2, &error)) << error;
  // Slots count from 1 and the caption table from 0, so slot 2 is row 1. The save itself refreshes
  // the caption; nothing here asks for it.
  EXPECT_EQ(ui.saveSlotTable[1][menuLabel], "P.LVL. 4 / XP. 2500");

  ResetAllState();  // keeps the item table
  ASSERT_TRUE(LoadGame(2, &error)) << error;
  const Tunit& back = *progress.player;
  EXPECT_EQ(back.objectId, 1);
  EXPECT_EQ(back.attackBuffLeft, 180);
  EXPECT_EQ(back.defenceBuffLeft, 42);
  // The exact match relies on Millisecs() giving the same value here as it did during the load.
  EXPECT_EQ(back.attackBuffTick, Millisecs() + 1000);
  EXPECT_EQ(back.defenceBuffTick, Millisecs() + 1000);
  // The scale makes a full bar 100 long whatever the hero's most energy is: 70 * (100 / 70) = 100.
  EXPECT_FLOAT_EQ(back.barScale, 100.0f / 70.0f);
  ASSERT_EQ(world.questList.Count(), 1u);
  EXPECT_EQ(world.questList.items[0]->seenCount, 0);
  ASSERT_EQ(world.coinList.Count(), 1u);
  ASSERT_NE(world.coinList.items[0]->shine, nullptr);
  // Only the earliest moment is checked, because the wait before a glint is drawn at random.
  EXPECT_GE(world.coinList.items[0]->shine->nextTime, Millisecs() + 300);
}

// The bytes are checked in three steps: the raw line ends, then the end line's count and sum, then
// the decoded lines sorted by section.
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
  // Counts all line feeds and those with a carriage return before them. A single bare line feed
  // leaves crLfs one short of lineFeeds.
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
  // The search for body starts at size - 2, before the file's last line feed, and so finds the
  // break that closes the line ahead of the end line. The sum therefore covers the encoded bytes
  // with their line ends but not the end line, and the count leaves that line out too.
  EXPECT_EQ(DecodeLine(lines.back(), lineShift),
            "FIM|" + std::to_string(lines.size() - 1) + "|" + std::to_string(SaveChecksum(body)));
  // Left in, the end line would be filed as one more data line of VARIAVEIS, the last section.
  lines.pop_back();
  for (const std::string& raw : lines) {
    const std::string text = DecodeLine(raw, lineShift);
    // A line that is exactly a section name opens that section, and any other belongs to the name
    // seen last. names.back() needs a name to be there already, which holds because the file was
    // just seen to begin with JOGO.
    if (known.count(text)) names.push_back(text);
    else sections[names.back()].push_back(text);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"JOGO", "UNITS", "PLAYER", "INVENTARIO", "INVENTARIO_MERCADOR",
                                             "MANCHASSANGUE", "MOEDAS", "MINIMAP", "FASES", "ITENSFASE", "PLAYERHIT",
                                             "OBJETIVOS", "PORTAS_VISITADAS", "VARIAVEIS"}));
  // 250 maps with 5 subs each, written map by map, make 1250 lines. The line of (map, sub) is at
  // map * 5 + sub, so the camp (1, 0) is at index 5.
  EXPECT_EQ(sections["FASES"].size(), 1250u);
  EXPECT_EQ(sections["FASES"].front(), "0|0|0");
  EXPECT_EQ(sections["FASES"][5], "1|0|1");  // the camp, visited
  EXPECT_EQ(sections["FASES"].back(), "249|4|0");
  ASSERT_EQ(sections["MOEDAS"].size(), 1u);
  // Nine digits are enough to get the same float back. 12.25 is exact and is padded with zeros,
  // while 0.1 shows the nearest float, 0.100000001.
  EXPECT_EQ(SplitField(sections["MOEDAS"][0], "|", 1, 3), "12.2500000|0.100000001|0.100000001");
  EXPECT_EQ(sections["PLAYERHIT"], std::vector<std::string>{"50.0000000|-2.50000000|4|0.750000000|marca|9.99999968e-21"});
  ASSERT_EQ(sections["PLAYER"].size(), 1u);
  // The last argument of SplitField is the last field wanted, not a count: 2, 3 gives two fields,
  // here level 1 and experience 0 of a new hero.
  EXPECT_EQ(SplitField(sections["PLAYER"][0], "|", 2, 3), "1|0");
  EXPECT_EQ(sections["VARIAVEIS"], std::vector<std::string>{"0|0|0|0|0|0|0|0|0|0"});
}

TEST_F(SaveGameTest, ExperiencePastTheThresholdLeavesTheLevelsWaiting) {
  WriteSlot(1, {"JOGO", "1|0|0", "PLAYER", heroLine});
  ASSERT_TRUE(LoadGame(1));
  EXPECT_EQ(progress.player->level, 3);
  // Two thresholds passed from level 3 earn level 5, and 5200 is the first one not reached. The
  // hero's own level stays 3 until the player takes the levels.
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
  // Field 33 is the carried item. It must be empty here for the check below, that the restored
  // unit carries nothing, to mean anything.
  ASSERT_EQ(SplitField(noItem, "|", 33), "");
  std::vector<std::string> lines{"JOGO", "1|0|0", "UNITS", noItem};
  unit.mapNumber = 60;
  unit.mapSub = 1;
  // Numbers 100 to 144 follow the order of the lines, so the check after the load can tell a lost
  // unit from a swapped one.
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
  // The camp is the room on screen, so its unit is built at once, yet its entry stays in the store
  // as well.
  ASSERT_EQ(maps.storedUnits[campMap][0].size(), 1u);
  EXPECT_EQ(maps.storedUnits[campMap][0][0][0], "1");
  ASSERT_EQ(maps.storedUnits[60][1].size(), 45u);
  for (size_t place = 0; place < 45; place++)
    EXPECT_EQ(ToInt(SplitField(maps.storedUnits[60][1][place][1], "|", 1)), 100 + static_cast<int>(place));

  // Saved again, all 45 are still there.
  ASSERT_TRUE(SaveGame(2));
  ASSERT_TRUE(LoadGame(2));
  // Room 60 was never entered, so these units exist only as waiting lines. A save that wrote just
  // the live units would lose them all.
  EXPECT_EQ(maps.storedUnits[60][1].size(), 45u);
}

// Damaged files: each is read as far as it makes sense, or refused whole.
TEST_F(SaveGameTest, DamagedFilesNeverHarmTheRunningGame) {
  const std::string location = "1|0|0";
  // Empty lines stand for the one case that is written in the older format, without a check sum.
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
         // If the section had not switched, the hero's line would have been read as a quest.
         EXPECT_EQ(world.questList.Count(), 0u);
         EXPECT_EQ(progress.player->xp, 5000);
       }},
      {"an item number the table lacks is skipped",
       {"JOGO", location, "PLAYER", heroLine, "INVENTARIO", "7|99999|1|7", "8|1|2|8", "ITENSFASE", "0|5|5|5|1|1|0"},
       true,
       [] {
         EXPECT_EQ(progress.player->inventory[7], nullptr);
         // The line after the unknown item is still read: item 1, two of them, in slot 8.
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
         // The search starts at 4, just past "FIM|", so it finds only a second bar. "FIM|5" has
         // none, while "FIM|5|123" has one at 5, which shows that a sum follows the count.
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
  // Gives back a function that writes the cut file later, when its case runs. size is captured by
  // value because the parameter is gone by then; good outlives the whole table.
  auto cut = [&](size_t size) { return [&, size] { WriteRaw(5, good.substr(0, size)); }; };
  // The end line is kept as it was, so its count is now one more than the lines present. The
  // expected message shows that the count is reported before the check sum.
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
  // The cut sizes are worked out once, from good, as the table is built. "WSH`LY" is PLAYER with
  // every byte moved up by 7. The junk is built with an explicit length since it has a zero byte
  // inside, where a plain C string would end.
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
    // The folder and pipe cases leave something that is no plain file, and the first case needs
    // nothing there at all, so each case clears the path whatever lies on it.
    std::filesystem::remove_all(path);
    c.make();
    // Holding the pointer lets the check below prove that it is the very same hero, and not an
    // equal one built by a load that was then given up.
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
  // Taking one byte off leaves the carriage return at the end, and the reader still accepts the
  // end line.
  WriteRaw(5, good.substr(0, good.size() - 1));
  ASSERT_TRUE(LoadGame(5));
  EXPECT_EQ(progress.player->gold, 777);
  EXPECT_EQ(ReadRaw(4), good);  // loading never writes
}

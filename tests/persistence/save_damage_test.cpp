// Damaged saves never load as a game: a bit flipped anywhere, a line out of
// place, a field count or a value no game has each make the slot damaged,
// and a game saved before the check sum still loads.
#include <gtest/gtest.h>

#include "support/saves_test_base.h"
#include "support/save_file_bytes.h"

#include <climits>
#include <map>
#include <random>

#include "frame/new_player.h"
#include "items/item_lookup.h"
#include "persistence/save_fields.h"
#include "world/unit_line.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "runner/run_game.h"
#include "state/random.h"
#include "state/utility.h"
#include "story/quests.h"
#include "units/effects.h"
#include "units/loot.h"
#include "world/map_loader.h"
#include "world/mini_map.h"

namespace {
class SaveDamageTest : public SavesTest {
 protected:

  void WriteFileOrFail(const std::vector<std::string>& lines) {
    std::string error;
    ASSERT_TRUE(WriteFileAtomic(SaveFilePath(2), SaveFileOf(lines), error)) << error;
  }

  // A game in the camp with a line in every section, as the game saves it.
  std::vector<std::string> FullGameLines() {
    StartInCamp(11);
    Tunit merchant;
    merchant.mapNumber = 40;
    merchant.type = unitMerchant;
    maps.storedUnits[40][0] = {{"0", UnitLine(merchant)}};
    maps.merchantStock[40][3] = "49|7";
    AddQuest("Find the crown.", "Encontre a coroa.", 705, 606);
    AddQuest("Find seven green diamonds.", "Encontre sete diamantes verdes.", deedSevenGreenDiamonds);  // a deed's code
    maps.mapTileState[30][4][5] = 1;
    auto cell = std::make_shared<TminiMapCell>();
    cell->floor = 3;
    cell->map = 40;
    world.miniMapCells.Add(cell);
    DropItem(100, 200, ItemById(550)->number, 2);
    DropCoin(12.25f, 30.5f);
    world.remainsList.Add(std::make_shared<Tremains>());
    auto splash = std::make_shared<TbloodSplash>();
    splash->kind = "sangue";
    world.bloodList.Add(splash);
    EXPECT_TRUE(SaveGame(1));
    std::string bytes;
    EXPECT_TRUE(ReadWholeFile(SaveFilePath(1), bytes));
    std::vector<std::string> lines;
    for (const std::string& raw : SplitFileLines(bytes)) lines.push_back(Latin1ToUtf8(DecodeLine(raw, lineShift)));
    lines.pop_back();  // the end line
    return lines;
  }
};

// Where each section's first data line lies among the lines.
std::map<std::string, size_t> FirstLines(const std::vector<std::string>& lines) {
  std::map<std::string, size_t> first;
  std::string section;
  for (size_t i = 0; i < lines.size(); i++) {
    if (lines[i].find('|') == std::string::npos) section = lines[i];
    else if (!first.count(section)) first[section] = i;
  }
  return first;
}

std::string WithField(const std::string& line, int field, const std::string& value) {
  std::vector<std::string> fields{""};
  for (char ch : line)
    if (ch == '|') fields.emplace_back();
    else fields.back().push_back(ch);
  fields[static_cast<size_t>(field - 1)] = value;
  std::string out;
  for (size_t i = 0; i < fields.size(); i++) out += (i ? "|" : "") + fields[i];
  return out;
}

TEST_F(SaveDamageTest, LinesOutOfPlaceOrOutOfRangeMakeTheSlotDamaged) {
  const std::string hero = HeroLine(3, 500), where = "1|0|0";
  const struct {
    const char* what;
    std::vector<std::string> lines;
    const char* says;
  } cases[] = {
      {"a section name changed", {"JOGO", where, "PLAYERS", hero}, "names no section"},
      {"a bag line read as a hero line", {"JOGO", where, "PLAYER", hero, "7|35|1|7"}, "has 4 fields, not 14"},
      {"a second hero line", {"JOGO", where, "PLAYER", hero, hero}, "holds 2 lines"},
      {"a section twice", {"JOGO", where, "PLAYER", hero, "JOGO", where}, "second JOGO"},
      {"a field missing", {"JOGO", "1|0", "PLAYER", hero}, "has 2 fields, not 3"},
      {"a field too many", {"JOGO", where, "PLAYER", hero + "|0"}, "has 15 fields, not 14"},
      {"a blank line in a section", {"JOGO", where, "PLAYER", hero, "FASES", ""}, "has 1 fields"},
      {"a bag slot outside the bag", {"JOGO", where, "PLAYER", hero, "INVENTARIO", "80|1|1|80"}, "field 1"},
      {"a merchant of no map", {"JOGO", where, "PLAYER", hero, "INVENTARIO_MERCADOR", "150|0|49|1"}, "field 1"},
      {"a counter of no location", {"JOGO", where, "PLAYER", hero, "FASES", "7|5|1"}, "field 2"},
      {"a door off the room", {"JOGO", where, "PLAYER", hero, "PORTAS_VISITADAS", "5|17|0|1"}, "field 2"},
      {"text for a number", {"JOGO", where, "PLAYER", "x|two|§§|0|0|0|0|0|0|0|0|0|0|0"}, "not a whole number"},
      {"a number with a sign", {"JOGO", "+1|0|0", "PLAYER", hero}, "not a whole number"},
      {"a number with leading zeros", {"JOGO", "01|0|0", "PLAYER", hero}, "not a whole number"},
      {"a real that is no number", {"JOGO", where, "PLAYER", hero, "MOEDAS", "nan|1|1|0|0|0|0|0|1|0"}, "not a number"},
      {"a blood mark of no kind", {"JOGO", where, "PLAYER", hero, "PLAYERHIT", "1|1|0|1|lama|0"}, "none of"},
      {"a level past the caption's", {"JOGO", where, "PLAYER", HeroLine(1000, 5)}, "field 2 is not within 1..999"},
      {"a unit of no map", {"JOGO", where, "PLAYER", hero, "UNITS", WithField(UnitLine(Tunit{}), 2, "300")}, "field 2"},
      {"a monster whose cry is no row", {"JOGO", where, "PLAYER", hero, "UNITS", WithField(UnitLine(Tunit{}), 20, "-40")},
       "field 20"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string problem = SaveFileProblem(SaveFileOf(c.lines));
    EXPECT_NE(problem.find("damaged"), std::string::npos) << problem;
    EXPECT_NE(problem.find(c.says), std::string::npos) << problem;
    EXPECT_EQ(SaveFileProblem(OldSaveFileOf(c.lines)), problem) << "a game saved before the check sum";
  }
}

// Any single bit flipped anywhere, in every section and in the end line,
// reads as damage; the flips are drawn from a fixed seed.
TEST_F(SaveDamageTest, EveryBitFlipAcrossEverySectionIsDamage) {
  const std::vector<std::string> lines = FullGameLines();
  const std::string good = SaveFileOf(lines);
  ASSERT_EQ(SaveFileProblem(good), "");
  // The byte ranges of the sections, the end line last.
  std::vector<std::pair<size_t, size_t>> spans;
  size_t at = 0;
  for (size_t i = 0; i < lines.size(); i++) {
    if (lines[i].find('|') == std::string::npos) spans.push_back({at, at});
    at = good.find('\n', at) + 1;
    spans.back().second = at;
  }
  ASSERT_EQ(spans.size(), 14u);
  spans.push_back({at, good.size()});
  std::mt19937 random(33);
  int flips = 0, damaged = 0;
  for (const auto& [from, to] : spans)
    for (int k = 0; k < 25; k++) {
      std::string bad = good;
      const size_t byte = std::uniform_int_distribution<size_t>(from, to - 1)(random);
      bad[byte] = static_cast<char>(bad[byte] ^ (1 << (random() % 8)));
      flips++;
      const std::string problem = SaveFileProblem(bad);
      damaged += !problem.empty();
      EXPECT_NE(problem, "") << "bit flipped in byte " << byte;
    }
  EXPECT_EQ(damaged, flips);
  RecordProperty("flips", flips);
}

// Each field of each section set to a value no game holds: beyond an int,
// at its ends, no number at all, or a million digits long. Each reads as
// damage, but for the clocks and the values the loader rebuilds, and the
// quests' texts, where the game loads and plays on.
TEST_F(SaveDamageTest, ExtremeValuesInEveryFieldAreDamageOrHarmless) {
  const std::vector<std::string> lines = FullGameLines();
  const std::string extremes[] = {"-2147483649", "2147483648", "-2147483648", "2147483647",
                                  "1e39",        "-nan",       std::string(100000, '9')};
  // The fields the loader does not keep: a saved frame time, next attack
  // and hurt state of a unit, the hero's object id, a coin's frame time, a
  // blood splash's frame.
  const std::map<std::string, std::vector<int>> rebuilt{
      {"UNITS", {14, 16, 18}}, {"PLAYER", {1}}, {"MOEDAS", {5}}, {"PLAYERHIT", {3}}};
  int variants = 0, loaded = 0;
  for (const auto& [section, index] : FirstLines(lines)) {
    const int fields = static_cast<int>(std::count(lines[index].begin(), lines[index].end(), '|')) + 1;
    for (int field = 1; field <= fields; field++)
      for (const std::string& extreme : extremes) {
        SCOPED_TRACE(section + " field " + std::to_string(field) + " = " + extreme.substr(0, 12));
        std::vector<std::string> changed = lines;
        changed[index] = WithField(lines[index], field, extreme);
        const std::string problem = SaveFileProblem(SaveFileOf(changed));
        variants++;
        const auto skip = rebuilt.find(section);
        const bool quest = section == "OBJETIVOS" && (field == 2 || field == 11);
        const bool anInt = extreme.size() < 20 && extreme.find_first_not_of("-0123456789") == std::string::npos &&
                           extreme != "-2147483649" && extreme != "2147483648";
        const bool harmless = (quest && extreme.size() < 20) ||
                              (anInt && skip != rebuilt.end() &&
                               std::count(skip->second.begin(), skip->second.end(), field));
        if (!harmless) {
          EXPECT_NE(problem.find("damaged"), std::string::npos) << problem;
          continue;
        }
        EXPECT_EQ(problem, "");
        ASSERT_NO_FATAL_FAILURE(WriteFileOrFail(changed));
        std::string error;
        ASSERT_TRUE(LoadGame(2, &error)) << error;
        loaded++;
      }
  }
  EXPECT_EQ(variants, 7 * 122);  // fields of all fourteen sections
  EXPECT_EQ(loaded, 2 * 6 + 2 * 6);
}
}  // namespace

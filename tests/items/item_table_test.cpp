/*
 * Follows the item table from encoded file text to lookups. FileOf turns readable lines into file
 * bytes, LoadItemLines fills world.itemDefs and the two index tables in ui, and the lookup
 * functions then read the result. Parsing and icon choice are tested on single items without
 * loading anything. The table, the index tables and the language are global, so tests that touch
 * them use the fixture, which clears the state before and after.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "items/item_ids.h"
#include "items/item_lookup.h"
#include "items/item_table.h"
#include "items/line_encoding.h"
#include "state/game_state.h"
#include "state/random.h"

// A file of the given decoded lines, encoded as the game stores them.
static std::string FileOf(const std::vector<std::string>& lines) {
  // Each line is encoded on its own and the line break is added plain, because the loader has to
  // find the breaks before it can decode anything.
  std::string bytes;
  for (const std::string& line : lines) bytes += EncodeLine(line, lineShift) + "\r\n";
  return bytes;
}

class ItemTableTest : public ::testing::Test {
 protected:
  // The table outlives a game; each test loads its own.
  void SetUp() override {
    ResetAllState();
    world.itemDefs.Clear();
  }
  // Clearing afterwards as well keeps loaded items from reaching tests of other fixtures in the
  // same process.
  void TearDown() override { SetUp(); }
};

TEST(ParseItemLine, ReadsTheFieldsWithTheLoadAdjustments) {
  // The fields of want follow the order of the line, with the number put in front. Prices come out
  // at one and a half times the file's figure with the fraction dropped: 5 gives 7, 10 gives 15
  // and -5 gives -7. Some ids are adjusted further: 108 and 1203 gain one attack, 1203 loses one
  // defence, and 45 and 47 lose ten rarity, while 46 stays as written. In the lenient case "7x"
  // still reads as 7, but "x7" gives 0.
  const struct {
    const char* line;
    tItem want;  // number, equipSlot, id, attack, category, icon, pointer, price, eng, power, defence, level, rarity, por
  } cases[] = {
      {"21|101|3|2|40|1|5|Dagger|0|1|2|30|Adaga", {7, 21, 101, 3, 2, 40, 1, 7, "Dagger", 0, 1, 2, 30, "Adaga"}},
      {"0|0|0|0|0|0|1|a|0|0|0|0|b", {7, 0, 0, 0, 0, 0, 0, 1, "a", 0, 0, 0, 0, "b"}},
      {"0|0|0|0|0|0|10|a|0|0|0|0|b", {7, 0, 0, 0, 0, 0, 0, 15, "a", 0, 0, 0, 0, "b"}},
      {"0|0|0|0|0|0|0|a|0|0|0|0|b", {7, 0, 0, 0, 0, 0, 0, 0, "a", 0, 0, 0, 0, "b"}},
      {"0|0|0|0|0|0|-5|a|0|0|0|0|b", {7, 0, 0, 0, 0, 0, 0, -7, "a", 0, 0, 0, 0, "b"}},  // truncated toward zero
      {"28|1203|4|2|0|0|0|r|0|3|0|0|r", {7, 28, 1203, 5, 2, 0, 0, 0, "r", 0, 2, 0, 0, "r"}},
      {"21|108|4|2|0|0|0|s|0|3|0|0|s", {7, 21, 108, 5, 2, 0, 0, 0, "s", 0, 3, 0, 0, "s"}},
      {"0|47|0|6|0|0|0|p|30|0|0|30|p", {7, 0, 47, 0, 6, 0, 0, 0, "p", 30, 0, 0, 20, "p"}},
      {"0|45|0|6|0|0|0|p|0|0|0|5|p", {7, 0, 45, 0, 6, 0, 0, 0, "p", 0, 0, 0, -5, "p"}},
      {"0|46|0|6|0|0|0|p|0|0|0|30|p", {7, 0, 46, 0, 6, 0, 0, 0, "p", 0, 0, 0, 30, "p"}},
      // A damaged line's adjusted fields stay at the ends of an int's range.
      {"21|108|2147483647|2|0|0|0|s|0|-2147483648|0|0|s", {7, 21, 108, INT_MAX, 2, 0, 0, 0, "s", 0, INT_MIN, 0, 0, "s"}},
      {"28|1203|0|2|0|0|0|r|0|-2147483648|0|0|r", {7, 28, 1203, 1, 2, 0, 0, 0, "r", 0, INT_MIN, 0, 0, "r"}},
      {"0|47|0|6|0|0|0|p|0|0|0|-2147483648|p", {7, 0, 47, 0, 6, 0, 0, 0, "p", 0, 0, 0, INT_MIN, "p"}},
      // Lenient numbers: blanks, signs, "$" hex, "%" binary; garbage and missing fields give 0.
      {" 21| +101|$1F|%10|x7|7x|  -2|n|||||m|extra", {7, 21, 101, 31, 2, 0, 7, -3, "n", 0, 0, 0, 0, "m"}},
      {"20|400", {7, 20, 400, 0, 0, 0, 0, 0, "", 0, 0, 0, 0, ""}},
      {"", {7, 0, 0, 0, 0, 0, 0, 0, "", 0, 0, 0, 0, ""}},
      {"0|1|0|0|0|0|0|Potion|0|0|0|0|Po\xE7\xE3o", {7, 0, 1, 0, 0, 0, 0, 0, "Potion", 0, 0, 0, 0, "Poção"}},
  };
  for (const auto& c : cases) {
    // The number is not in the line. The caller passes it, so 7 must come back in each case, even
    // for the empty line.
    const tItem got = ParseItemLine(c.line, 7);
    const tItem& w = c.want;
    // Adds the source line to the failure messages below, which would otherwise name only the
    // field.
    SCOPED_TRACE(c.line);
    EXPECT_EQ(got.number, w.number);
    EXPECT_EQ(got.equipSlot, w.equipSlot);
    EXPECT_EQ(got.id, w.id);
    EXPECT_EQ(got.attackBonus, w.attackBonus);
    EXPECT_EQ(got.category, w.category);
    EXPECT_EQ(got.iconFrame, w.iconFrame);
    EXPECT_EQ(got.pointerFrame, w.pointerFrame);
    EXPECT_EQ(got.price, w.price);
    EXPECT_EQ(got.nameEng, w.nameEng);
    EXPECT_EQ(got.power, w.power);
    EXPECT_EQ(got.defenceBonus, w.defenceBonus);
    EXPECT_EQ(got.levelRequired, w.levelRequired);
    EXPECT_EQ(got.rarity, w.rarity);
    EXPECT_EQ(got.namePor, w.namePor);
  }
}

TEST_F(ItemTableTest, EveryLineIsAnItemNumberedByItsPlace) {
  // The blank line in the middle still takes number 2, so the cap is number 3. Skipping blank
  // lines would shift the number of each item after them.
  LoadItemLines(FileOf({"21|101|3|2|0|1|5|Dagger|0|0|1|20|Adaga", "", "20|400|0|2|0|0|5|Cap|0|1|1|20|Gorro"}));
  // Fatal, because the loop below indexes three entries.
  ASSERT_EQ(world.itemDefs.Count(), 3u);
  const int ids[3] = {101, 0, 400};
  for (int k = 0; k < 3; k++) {
    EXPECT_EQ(world.itemDefs.items[k]->number, k + 1);
    EXPECT_EQ(world.itemDefs.items[k]->id, ids[k]);
  }
  EXPECT_EQ(world.itemDefs.items[1]->nameEng, "");  // the blank line: numbers 0, names empty
}

TEST_F(ItemTableTest, IndexTablesTakeEquipableItemsInFileOrder) {
  // The cases double as the file loaded further down, so their order matters. Counting from 1,
  // cases 7, 8, 10, 11 and 12 go to the wares table and cases 3, 5 and 6 to the potions table.
  const struct {
    const char* line;
    IndexTable want;
  } cases[] = {
      {"20|70|0|2|0|0|0|q|0|0|0|0|q", IndexTable::none},      // a quest object, even equipable
      {"0|80|0|6|0|0|0|q|0|0|0|0|q", IndexTable::none},
      {"0|600|0|1|0|0|0|k|0|0|0|0|k", IndexTable::potions},   // the iron key, whatever its category
      {"0|45|0|1|0|0|0|p|0|0|0|0|p", IndexTable::none},       // a potion that is not equipable
      {"0|45|0|6|0|0|0|p|0|0|0|0|p", IndexTable::potions},
      {"0|63|0|2|0|0|0|p|0|0|0|0|p", IndexTable::potions},
      {"0|56|0|6|0|0|0|p|0|0|0|0|p", IndexTable::wares},
      {"21|100|0|2|0|0|0|w|0|0|0|0|w", IndexTable::wares},
      {"21|100|0|3|0|0|0|w|0|0|0|0|w", IndexTable::none},
      {"0|601|0|2|0|0|0|k|0|0|0|0|k", IndexTable::wares},
      {"0|67|0|2|0|0|0|k|0|0|0|0|k", IndexTable::wares},
      {"0|81|0|2|0|0|0|k|0|0|0|0|k", IndexTable::wares},
  };
  std::vector<std::string> lines;
  std::vector<int> wares, potions;
  for (const auto& c : cases) {
    lines.push_back(c.line);
    // Taken after the push, so the first case is number 1, as the loader will number it.
    const int number = static_cast<int>(lines.size());
    EXPECT_EQ(IndexTableFor(ParseItemLine(c.line, number)), c.want) << c.line;
    if (c.want == IndexTable::wares) wares.push_back(number);
    if (c.want == IndexTable::potions) potions.push_back(number);
  }
  LoadItemLines(FileOf(lines));
  // The tables hold item numbers packed from cell 0 in file order, and the cells left over hold
  // -1. Here cell 0 is 7, cell 1 is 8, cell 2 is 10, and the cells from 5 on are -1.
  for (int cell = 0; cell < itemIndexASize; cell++)
    EXPECT_EQ(ui.itemIndexA[cell], cell < static_cast<int>(wares.size()) ? wares[cell] : -1) << cell;
  for (int cell = 0; cell < itemIndexBSize; cell++)
    EXPECT_EQ(ui.itemIndexB[cell], cell < static_cast<int>(potions.size()) ? potions[cell] : -1) << cell;
}

TEST_F(ItemTableTest, FullIndexTablesLeaveTheSurplusOut) {
  std::vector<std::string> lines;
  // Five wares and then three potions more than their tables can hold. The surplus items must
  // still be in the item table itself.
  for (int k = 0; k < itemIndexASize + 5; k++) lines.push_back("21|100|0|2|0|0|0|w|0|0|0|0|w");
  for (int k = 0; k < itemIndexBSize + 3; k++) lines.push_back("0|49|0|6|0|0|0|p|0|0|0|0|p");
  LoadItemLines(FileOf(lines));
  EXPECT_EQ(world.itemDefs.Count(), lines.size());
  for (int cell = 0; cell < itemIndexASize; cell++) EXPECT_EQ(ui.itemIndexA[cell], cell + 1);
  // The potions follow all the wares in the file, so the first of them has number itemIndexASize +
  // 6, which is what cell 0 gives.
  for (int cell = 0; cell < itemIndexBSize; cell++) EXPECT_EQ(ui.itemIndexB[cell], itemIndexASize + 5 + cell + 1);
}

TEST_F(ItemTableTest, LooksItemsUpByNumberAndById) {
  // Two lines share id 101. A number names one line, while an id may name several.
  LoadItemLines(FileOf({"21|101|0|2|0|0|0|first|0|0|0|0|a", "21|101|0|2|0|0|0|second|0|0|0|0|b",
                        "0|601|0|1|3|0|0|key|0|0|0|0|chave"}));
  EXPECT_EQ(ItemByNumber(2)->nameEng, "second");
  EXPECT_EQ(ItemById(101)->nameEng, "first");  // the first in file order
  EXPECT_EQ(ItemById(601)->number, 3);
  // Numbers run from 1 to 3 here, so 4 lies just past the end and 0 just before the start. Both
  // give null rather than a neighbouring item.
  EXPECT_EQ(ItemByNumber(4), nullptr);
  EXPECT_EQ(ItemByNumber(0), nullptr);
  EXPECT_EQ(ItemById(999), nullptr);
}

TEST_F(ItemTableTest, NamesFollowTheLanguage) {
  // The file's names are Latin-1 bytes, and ItemName is expected to give UTF-8. The item is parsed
  // once, before a language is set, so the choice is made at each call and a change of language
  // needs no reload.
  const tItem item = ParseItemLine("0|1|0|0|0|0|0|Healing Potion|0|0|0|0|Po\xE7\xE3o de Cura", 1);
  const struct {
    const char* language;
    const char* name;
  } cases[] = {{"POR", "Poção de Cura"}, {"ENG", "Healing Potion"}, {"", "Healing Potion"}, {"por", "Healing Potion"}};
  // Only the exact text "POR" selects the Portuguese name. Lower case and an empty setting fall
  // back to English.
  for (const auto& c : cases) {
    options.language = c.language;
    EXPECT_EQ(ItemName(item), c.name) << c.language;
  }
}

TEST(ItemIconSheet, KeysDrawFromTheKeySheet) {
  // The ids sit on both sides of each border: 600 to 699 use the key sheet, 599 and 700 do not.
  const struct {
    int id;
    ImageId sheet;
  } cases[] = {{599, imgItens}, {600, imgChaves}, {610, imgChaves}, {699, imgChaves}, {700, imgItens}, {45, imgItens}};
  for (const auto& c : cases) {
    tItem item;
    item.id = c.id;
    EXPECT_EQ(ItemIconSheet(item), c.sheet) << c.id;
  }
}

TEST(PickFromIndex, DrawsAnyCellAndAnEmptyCellGivesNoItem) {
  // A fixed seed makes the draws the same on each run, so the test cannot fail by chance on one
  // run and pass on the next.
  SeedRnd(7);
  const int table[4] = {11, 12, -1, 14};
  bool seen[4] = {};
  // 400 draws over four cells leave ample room for each cell to come up. The empty cell counts as
  // a valid draw and returns its -1 without a second try.
  for (int k = 0; k < 400; k++) {
    const int got = PickFromIndex(table, 4);
    for (int cell = 0; cell < 4; cell++)
      if (got == table[cell]) seen[cell] = true;
    ASSERT_TRUE(got == 11 || got == 12 || got == -1 || got == 14) << got;
  }
  for (bool s : seen) EXPECT_TRUE(s);
}

TEST_F(ItemTableTest, AMissingFileIsReportedNotLoaded) {
  EXPECT_FALSE(LoadItemTableFile("/nonexistent/itens.dat"));
  // SetUp emptied the table, so a count of 0 shows that the failed load added nothing.
  EXPECT_EQ(world.itemDefs.Count(), 0u);
}

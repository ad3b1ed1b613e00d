// The game's own item table, as built from content/items.tsv.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "frame/new_player.h"
#include "items/item_ids.h"
#include "items/item_lookup.h"
#include "items/item_table.h"
#include "items/item_table_check.h"
#include "items/line_encoding.h"
#include "platform/files.h"
#include "state/game_state.h"

static const std::string tablePath = BRENMOOR_GAME_DIR "/itens.dat";

// Each test starts from a freshly loaded table and leaves none behind.
class ItemContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllState();
    world.itemDefs.Clear();  // the table outlives a game; each test loads its own
    // A failed ASSERT in SetUp keeps the test body from running, so the tests needn't ask whether
    // the table is there.
    ASSERT_TRUE(LoadItemTableFile(tablePath));
  }
  void TearDown() override {
    ResetAllState();
    world.itemDefs.Clear();
  }

  // Returns copies in table order, so a test can spoil them without touching the loaded table, and
  // index k is line k + 1.
  std::vector<tItem> Items() {
    std::vector<tItem> items;
    for (const auto& item : world.itemDefs.items) items.push_back(*item);
    return items;
  }
};

TEST_F(ItemContentTest, KeepsEveryRuleOfTheGame) {
  // The problems are added as separate failures, so one run lists them all instead of stopping at
  // the first.
  for (const TableProblem& problem : CheckItemTable(Items())) ADD_FAILURE() << problem.number << ": " << problem.text;
}

TEST_F(ItemContentTest, LinesThirteenToFifteenAreTheHealingPotions) {
  const int ids[3] = {45, 47, 49};
  int lastPower = 0;
  for (int k = 0; k < 3; k++) {
    auto potion = ItemByNumber(13 + k);
    ASSERT_NE(potion, nullptr);
    EXPECT_EQ(potion->id, ids[k]);
    EXPECT_GT(potion->power, lastPower);
    lastPower = potion->power;
  }
}

TEST_F(ItemContentTest, EveryIdTheRulesNameExists) {
  for (int id : {45,  47,  49,  50,  51,  52,  53,  54,  55,  56,  57,  61,  62,  63,  64,  65,  68,  69,
                 70,  72,  73,  74,  75,  76,  100, 500, 550, 600, 601, 602, 603, 604, 605, 606, 607, 609,
                 610, 705, 900, 950, 1208})
    EXPECT_NE(ItemById(id), nullptr) << id;
}

// A rarity of 101 is the lowest that keeps an item out of random drops; 100 would still let it
// fall.
TEST_F(ItemContentTest, StoryObjectsNeverDropAtRandom) {
  for (const tItem& item : Items()) {
    if (IsQuestObject(item.id) || IsDoorKey(item.id) || item.id == 705 || item.id == 1208) {
      EXPECT_GE(item.rarity, 101) << item.id;
    }
  }
}

TEST_F(ItemContentTest, IconsAndPointersLieInsideTheirSheets) {
  for (const tItem& item : Items()) {
    EXPECT_GE(item.iconFrame, 0) << item.id;
    // Keys have a sheet of their own with frames 0 to 10, while other items use frames 0 to 203.
    EXPECT_LT(item.iconFrame, IsKey(item.id) ? 11 : 204) << item.id;
    EXPECT_GE(item.pointerFrame, 0) << item.id;
    EXPECT_LT(item.pointerFrame, 39) << item.id;  // 39 is the grabbing hand
  }
}

TEST_F(ItemContentTest, MerchantsStockFullTablesButNeverVasheksPieces) {
  for (int cell = 0; cell < itemIndexASize; cell++) {
    // The merchants' tables hold line numbers, not ids, so moving a row in the item table changes
    // what is for sale.
    auto ware = ItemByNumber(ui.itemIndexA[cell]);
    ASSERT_NE(ware, nullptr) << cell;
    EXPECT_NE(ware->id, 705);
    EXPECT_NE(ware->id, 1208);
  }
  for (int cell = 0; cell < itemIndexBSize; cell++) EXPECT_NE(ItemByNumber(ui.itemIndexB[cell]), nullptr) << cell;
}

TEST_F(ItemContentTest, ANewHeroWearsTheStartingEquipment) {
  CreateNewPlayer();
  const struct {
    int id, quantity;
  } starting[] = {{49, 3}, {100, 1}, {500, 1}, {550, 1}, {900, 1}, {950, 1}};
  int occupied = 0;
  for (const auto& entry : progress.player->inventory) occupied += entry ? 1 : 0;
  // The count comes first because the loop below looks only for the six expected items; together
  // they show that the hero carries nothing else.
  EXPECT_EQ(occupied, 6);
  for (const auto& s : starting) {
    auto item = ItemById(s.id);
    ASSERT_NE(item, nullptr);
    const auto& entry = progress.player->inventory[static_cast<size_t>(item->equipSlot)];
    ASSERT_NE(entry, nullptr) << s.id;
    // Compares pointers: the bag must share the table's own item and not hold a copy of it.
    EXPECT_EQ(entry->item, item);
    EXPECT_EQ(entry->quantity, s.quantity);
    EXPECT_EQ(entry->slot, item->equipSlot);
  }
}

// Read, decode, encode and write back: the very bytes of the file.
TEST(ItemContentFile, RoundTripsByteForByte) {
  std::string bytes;
  ASSERT_TRUE(ReadWholeFile(tablePath, bytes));
  std::string again;
  // The lines come without their ends, so "\r\n" is put back after each one. The trip to UTF-8 and
  // back to Latin-1 is part of the check: a letter lost there would change the bytes.
  for (const std::string& line : SplitFileLines(bytes))
    again += EncodeLine(Utf8ToLatin1(Latin1ToUtf8(DecodeLine(line, lineShift))), lineShift) + "\r\n";
  EXPECT_EQ(again, bytes);
}

// The table's rules, each broken once on the real table.
TEST_F(ItemContentTest, TheCheckNamesEachBrokenRule) {
  // Returns the row itself, so an assignment through it changes the vector. An unknown id throws,
  // so a case can't go on without having broken anything.
  auto byId = [](std::vector<tItem>& items, int id) -> tItem& {
    for (tItem& item : items)
      if (item.id == id) return item;
    throw std::runtime_error("no id " + std::to_string(id));
  };
  const struct {
    const char* rule;
    std::function<void(std::vector<tItem>&)> breakIt;
    const char* says;
  } cases[] = {
      {"a door key can drop", [&](auto& t) { byId(t, 603).rarity = 100; }, "rarity 101"},
      {"a gem can drop", [&](auto& t) { byId(t, 73).rarity = 50; }, "rarity 101"},
      {"line 13 is no potion", [&](auto& t) { std::swap(t[12].id, t[0].id); }, "line 13"},
      {"potions weaken", [&](auto& t) { t[14].power = 1; }, "more energy"},
      {"a missing id", [&](auto& t) { byId(t, 605).id = 611; }, "id 605"},
      {"a shield id on a sword", [&](auto& t) { byId(t, 101).id = 898; }, "id plan"},
      {"a helmet in no worn slot", [&](auto& t) { byId(t, 400).equipSlot = 12; }, "not a worn slot"},
      {"a weapon without a pointer", [&](auto& t) { byId(t, 101).pointerFrame = 39; }, "pointer frame 1-38"},
      {"an icon past the sheet", [&](auto& t) { byId(t, 101).iconFrame = 204; }, "outside its sheet"},
      {"a key icon past its sheet", [&](auto& t) { byId(t, 610).iconFrame = 11; }, "outside its sheet"},
      {"a potion outside the quick bar", [&](auto& t) { byId(t, 47).equipSlot = 7; }, "quick-bar slot"},
      {"an unwearable start", [&](auto& t) { byId(t, 100).levelRequired = 3; }, "new hero"},
      {"two starts in one slot", [&](auto& t) { byId(t, 950).equipSlot = 22; }, "shares its slot"},
      {"Vashek's ring for sale", [&](auto& t) { std::swap(t[16], t.back()); }, "stocked by merchants"},
      {"a name missing", [&](auto& t) { byId(t, 57).namePor.clear(); }, "both names"},
      {"an id twice", [&](auto& t) { byId(t, 101).id = 103; }, "used twice"},
      {"a price no purse holds", [&](auto& t) { byId(t, 101).price = 2000000000; }, "any item may cost"},
      {"an attack no sum holds", [&](auto& t) { byId(t, 101).attackBonus = 2147483647; }, "attack bonus 2147483647"},
      {"a defence no sum holds", [&](auto& t) { byId(t, 400).defenceBonus = -20000; }, "defence bonus -20000"},
      {"a potion past all energy", [&](auto& t) { byId(t, 47).power = 10001; }, "power 10001"},
  };
  for (const auto& c : cases) {
    // A fresh copy for each case keeps one breakage from adding to the next.
    std::vector<tItem> items = Items();
    c.breakIt(items);
    for (size_t k = 0; k < items.size(); k++) items[k].number = static_cast<int>(k) + 1;
    const std::vector<TableProblem> problems = CheckItemTable(items);
    bool named = false;
    // One change may break several rules at once, so the phrase may stand in any of the problems
    // and not just the first.
    for (const TableProblem& p : problems) named = named || p.text.find(c.says) != std::string::npos;
    EXPECT_TRUE(named) << c.rule << ": " << (problems.empty() ? "no problem found" : problems.front().text);
  }
}

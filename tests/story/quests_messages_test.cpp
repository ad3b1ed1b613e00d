/*
 * Drives quests and floating messages through the shared game state, with the real item table
 * loaded. AddQuest and AddMessage append to lists in world; CheckQuests then compares the quests
 * with the player's inventory and the flags, while each UpdateMessages call moves the notes one
 * step and finally drops them. The tests change the state between those calls and read the lists
 * back.
 */
#include <gtest/gtest.h>

#include "support/headless_platform.h"
#include "support/real_items_test_base.h"

#include "assets/asset_bank.h"
#include "items/item_lookup.h"
#include "items/item_table.h"
#include "platform/clock.h"
#include "state/game_state.h"
#include "story/messages.h"
#include "story/quests.h"
#include "world/door.h"

namespace {
class QuestTest : public RealItemsTest {
 protected:
  // The base resets the whole state, so the player and the language must be set after it.
  void SetUp() override {
    RealItemsTest::SetUp();
    progress.player = std::make_shared<Tunit>();
    options.language = "ENG";
  }
  // Writes the slot directly and replaces whatever it held; the slot number is both the index and
  // a field of the entry.
  void Give(int slot, int id, int quantity = 1) {
    auto entry = std::make_shared<tInventario>();
    entry->item = ItemById(id);
    entry->quantity = quantity;
    entry->slot = slot;
    progress.player->inventory[static_cast<size_t>(slot)] = entry;
  }
  std::shared_ptr<Tquest> Quest(size_t i) { return world.questList.items.at(i); }
};

TEST_F(QuestTest, QuestsAreNamedWithTheirFloorOnceAndFillPagesOfFourteen) {
  flow.miniMapFloor = 3;
  AddQuest("Find the Castle key.", "Encontre a chave do Castelo.", 602);
  // The same quest again adds neither a second entry nor a second message.
  AddQuest("Find the Castle key.", "Encontre a chave do Castelo.", 602);
  ASSERT_EQ(world.questList.Count(), 1u);
  EXPECT_EQ(Quest(0)->textEng, "Find the Castle key. (Floor 3)");
  EXPECT_EQ(Quest(0)->textPor, "Encontre a chave do Castelo. (Andar 3)");
  EXPECT_EQ(world.messageList.Count(), 1u);  // "New Quest", once
  // This text gets no floor added, unlike the Castle key's, and its three item ids make needCount
  // 3.
  AddQuest("Find Vashek's key, necklace and ring.", "Encontre a chave, o colar e o anel de Vashek.", 705, 1208, 605);
  EXPECT_EQ(Quest(1)->textEng, "Find Vashek's key, necklace and ring.");
  EXPECT_EQ(Quest(1)->needCount, 3);
  // Indices 2 to 14 bring the list to fifteen quests: index 13 is the fourteenth and still on page
  // 1, index 14 opens page 2.
  for (int i = 2; i < 15; i++) AddQuest("Quest " + std::to_string(i), "Busca", 600);
  EXPECT_EQ(Quest(13)->page, 1);
  EXPECT_EQ(Quest(14)->page, 2);
}

// Notes are placed by the size of their words: the fonts are loaded.
class BlowNotes : public QuestTest {
 protected:
  // Runs once, before any test's SetUp; the display is opened before the fonts are loaded.
  static void SetUpTestSuite() {
    StartHeadlessPlatform(true);
    LoadFonts();
  }
  static void TearDownTestSuite() { PlatformShutdown(); }
};

// Clicks ten times a second on one monster: every "miss" stays readable, a
// full line above the next, while a note over another monster stays put.
TEST_F(BlowNotes, OnOneMonsterTheyStackWithoutOverlapping) {
  // The goblin ends up at x 200 and the rat at 296, so the limit of 250 below tells their notes
  // apart.
  Tunit goblin, rat;
  goblin.tileCentreX = rat.tileCentreX = 200;
  goblin.tileCentreY = goblin.y = rat.y = 300;
  rat.tileCentreX = 296;
  rat.tileCentreY = 300;
  AddMessage(&rat, "-2", "hit");
  const float ratNote = world.messageList.items[0]->y;
  // Five blows with two updates each make ten updates, which is why the rat's note must have risen
  // exactly 10 pixels.
  for (int blow = 0; blow < 5; blow++) {
    AddMessage(&goblin, blow == 3 ? "-4" : "miss", "hit");
    UpdateMessages();  // each a few frames later: the notes have drifted a little
    UpdateMessages();
  }
  std::vector<float> ys;
  for (const auto& m : world.messageList.items)
    if (m->x < 250) ys.push_back(m->y);
  ASSERT_EQ(ys.size(), 5u);
  // The list keeps the order of adding and y grows downwards, so each newer note must sit at least
  // 18 pixels below the one before.
  for (size_t i = 1; i < ys.size(); i++) EXPECT_GE(ys[i] - ys[i - 1], 18.0f) << "note " << i;
  EXPECT_FLOAT_EQ(world.messageList.items[0]->y, ratNote - 10);  // only its own drift
}

TEST_F(QuestTest, AQuestCountsSlotsNotPieces) {
  const struct {
    std::vector<std::pair<int, int>> slots;  // slot, id
    int done;
  } cases[] = {
      {{{5, 68}, {6, 69}, {7, 70}}, 1},
      {{{5, 68}, {6, 68}, {7, 69}}, 1},  // three matching slots, whatever they hold
      {{{5, 68}}, 0},
      {{{5, 68}, {6, 69}}, 0},
  };
  for (const auto& c : cases) {
    // The framework calls SetUp once per test, so it is repeated here to give each case an empty
    // inventory and quest list.
    SetUp();
    AddQuest("Recover three gems.", "Recupere três gemas.", 68, 69, 70);
    // Slot 5 gets three pieces, so the single-slot case holds three gems and still must not finish
    // the quest.
    for (auto [slot, id] : c.slots) Give(slot, id, slot == 5 ? 3 : 1);
    CheckQuests();
    EXPECT_EQ(Quest(0)->done, c.done);
  }
}

TEST_F(QuestTest, WornItemsCountAndDoneStaysDone) {
  AddQuest("Find Vashek's key, necklace and ring.", "Encontre a chave, o colar e o anel de Vashek.", 705, 1208, 605);
  Give(27, 705);
  Give(28, 1208);
  Give(3, 605);
  CheckQuests();
  EXPECT_EQ(Quest(0)->done, 1);
  // Two of the three items are left, but a finished quest is not reopened.
  progress.player->inventory[3].reset();
  CheckQuests();
  EXPECT_EQ(Quest(0)->done, 1);
}

TEST_F(QuestTest, DeedsAndTheNewMark) {
  // Negative needs are conditions instead of item ids: -98 is met by two pieces of item 76 in one
  // slot, -47 by mechanismFlag47.
  AddQuest("Find two yellow diamonds.", "Encontre dois diamantes amarelos.", -98);
  AddQuest("Find a way to open the door.", "Encontre uma forma de abrir a porta.", -47);
  CheckQuests();
  // A check that finishes nothing leaves the mark at -1; the one that completes the quest moves it
  // to 0.
  EXPECT_EQ(Quest(0)->seenCount, -1);  // still new
  Give(5, 76, 2);
  flags.mechanismFlag47 = 1;
  CheckQuests();
  EXPECT_EQ(Quest(0)->done, 1);
  EXPECT_EQ(Quest(1)->done, 1);
  EXPECT_EQ(Quest(1)->doneNoticed, 1);
  EXPECT_EQ(Quest(0)->seenCount, 0);
}

TEST_F(QuestTest, MessagesDriftFadeAndGo) {
  Tunit goblin;
  goblin.tileCentreX = 200;
  goblin.tileCentreY = 200;
  goblin.y = 200;
  AddMessage(&goblin, "-3", "hit");
  Tunit high = goblin;
  high.y = 10;
  AddMessage(&high, "miss", "hit");
  auto low = world.messageList.items[0], top = world.messageList.items[1];
  EXPECT_EQ(low->drift, -1);
  EXPECT_EQ(top->drift, 1);  // at the top edge it floats down
  EXPECT_EQ(low->red, 255);
  const float y = low->y;
  panels.overlayOpen = 1;
  UpdateMessages();
  EXPECT_EQ(low->y, y);  // frozen under a panel
  panels.overlayOpen = 0;
  // At one pixel an update, 100 updates carry the note 100 pixels with both still listed; the next
  // one removes them.
  for (int i = 0; i < 100; i++) UpdateMessages();
  EXPECT_EQ(world.messageList.Count(), 2u);
  EXPECT_EQ(low->y, y - 100);
  UpdateMessages();
  EXPECT_EQ(world.messageList.Count(), 0u);
}

TEST_F(QuestTest, VashekMovesOnlyOnceHisWordsHaveFaded) {
  auto vashek = std::make_shared<Tunit>();
  vashek->kind = kindVashek;
  world.unitList.Add(vashek);
  AddMessage(vashek.get(), "WHO ARE YOU?", "xp");
  // These words last 200 updates, twice as long as the hit notes above, and the speed changes only
  // on update 201.
  for (int i = 0; i < 200; i++) UpdateMessages();
  EXPECT_EQ(vashek->speed, 0.0f);
  UpdateMessages();
  EXPECT_EQ(vashek->speed, 1.0f);
}

// Asking adds the quest by itself, with item 600 as its first need.
TEST_F(QuestTest, ALockedChestAsksForTheIronKey) {
  Tunit chest;
  AskForTheIronKey(chest);
  ASSERT_EQ(world.questList.Count(), 1u);
  EXPECT_EQ(Quest(0)->need1, 600);
}
}  // namespace

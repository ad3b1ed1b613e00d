// The merchant's rules that need no drawing: prices by the hero's level,
// what he will buy, where bought and sold stacks go, and the trades refused
// for want of gold or room.
#include <vector>

#include "item_fixture.h"
#include "items/merchant_prices.h"
#include "items/merchant_trade.h"

// The buying prices fit a factor of 0.75 at level 1 that grows by 0.125 a level to 1.25 at level
// 5, fractions dropped. The selling prices fit four fifths of the buying price after it was cut:
// at level 2, 87.5 becomes 87 and then 69.6 becomes 69, where the uncut 87.5 would give 70. Level
// 0 is priced like level 5 and above.
TEST(MerchantPrices, DiscountShrinksWithTheHerosLevel) {
  tItem item;
  item.price = 100;
  const struct {
    int level, buy, sell;
  } cases[] = {{1, 75, 60}, {2, 87, 69}, {3, 100, 80}, {4, 112, 89}, {5, 125, 100}, {12, 125, 100}, {0, 125, 100}};
  for (const auto& c : cases) {
    EXPECT_EQ(BuyPrice(item, c.level), c.buy) << "level " << c.level;
    EXPECT_EQ(SellPrice(item, c.level), c.sell) << "level " << c.level;
  }
  item.price = 1;  // a coin's worth is given away below level 5
  // 0.75 is cut to 0 here. At level 5 the price of 1.25 is cut to 1.
  EXPECT_EQ(BuyPrice(item, 1), 0);
  EXPECT_EQ(SellPrice(item, 4), 0);
  EXPECT_EQ(BuyPrice(item, 5), 1);
}

TEST(MerchantPrices, KeysAndVasheksPiecesAreNeverBought) {
  // The refused ids are the run from 600 to 610 and the single ids 705 and 1208. The accepted list
  // below holds their neighbours, so a range widened by one would fail.
  for (int id : {600, 601, 605, 610, 705, 1208}) {
    tItem item;
    item.id = id;
    EXPECT_FALSE(MerchantBuys(item)) << id;
  }
  for (int id : {599, 611, 699, 704, 706, 1207, 47, 101}) {
    tItem item;
    item.id = id;
    EXPECT_TRUE(MerchantBuys(item)) << id;
  }
}

// Adds a merchant with his own inventory to the hero's. He belongs to the test object and not to
// the global state, so the trade functions are handed both sides.
class MerchantTradeTest : public InventoryTest {
 protected:
  void SetUp() override {
    // The base part comes first because it creates the player that hero() refers to. Replacing the
    // merchant empties his stock when a test calls SetUp again.
    InventoryTest::SetUp();
    merchant = Tunit{};
    hero().gold = 0;
  }
  // The counterpart of Put for the merchant's side. It too overwrites the slot and keeps the
  // entry's slot field equal to its index, which StockAt checks.
  std::shared_ptr<tInventario> Stock(const std::shared_ptr<const tItem>& item, int index, int quantity = 1) {
    auto entry = std::make_shared<tInventario>();
    entry->item = item;
    entry->quantity = quantity;
    entry->slot = index;
    merchant.inventory[static_cast<size_t>(index)] = entry;
    return entry;
  }
  std::pair<int, int> StockAt(int index) {
    const auto& entry = merchant.inventory[static_cast<size_t>(index)];
    if (!entry) return {0, 0};
    EXPECT_EQ(entry->slot, index);
    return {entry->item->id, entry->quantity};
  }
  // Fills the slots from "from" up to but not including "to". Slots 0 to 4 are the quick bar and 5
  // to 19 the bag. Helmets are used because the traded daggers and potions cannot stack on them.
  void FillBag(int from, int to) {
    for (int s = from; s < to; s++) Put(helmet, s);
  }
  Tunit merchant;
  const std::shared_ptr<const tItem> dagger = MakeItem({.id = 100, .equipSlot = slotWeapon, .price = 40});
  const std::shared_ptr<const tItem> potion3 = MakeItem({.id = 47, .category = 6, .price = 10});
};

TEST_F(MerchantTradeTest, BuyingTakesPiecesFromTheStockForGold) {
  Stock(dagger, 7, 3);
  hero().gold = 200;
  // The last three arguments are the merchant's slot, the number of pieces and the price of one.
  // Two at 50 take 100 of the 200 gold.
  ASSERT_TRUE(BuyFromMerchant(hero(), merchant, 7, 2, 50));
  EXPECT_EQ(hero().gold, 100);
  EXPECT_EQ(At(5), std::make_pair(100, 2));  // a weapon goes to the bag, not the quick bar
  EXPECT_EQ(StockAt(7), std::make_pair(100, 1));
  ASSERT_TRUE(BuyFromMerchant(hero(), merchant, 7, 1, 50));
  EXPECT_EQ(At(5), std::make_pair(100, 3));  // onto the same stack
  EXPECT_EQ(StockAt(7), std::make_pair(0, 0));  // the last piece empties his slot
  EXPECT_EQ(hero().gold, 50);
}

TEST_F(MerchantTradeTest, WhereABoughtItemGoes) {
  enum Setup { nothing, potionInBag8, bagFull, bagFullDaggerAt2, allFull };
  const struct {
    const char* what;
    Setup setup;
    std::shared_ptr<const tItem> item;
    int wantSlot;
  } cases[] = {
      {"a weapon into the first bag slot", nothing, dagger, 5},
      {"a potion into the quick bar", nothing, potion3, 0},
      {"a potion onto its stack in the bag before a free quick slot", potionInBag8, potion3, 8},
      {"a weapon into the quick bar when the bag is full", bagFull, dagger, 0},
      {"onto its stack in the quick bar when the bag is full", bagFullDaggerAt2, dagger, 2},
      {"no room", allFull, dagger, noSlot},
  };
  for (const auto& c : cases) {
    // Each case starts from an empty hero. The items in the table were made with the test object
    // and outlast the reset.
    SetUp();
    if (c.setup == potionInBag8) Put(potion3, 8, 2);
    if (c.setup == bagFull || c.setup == bagFullDaggerAt2) FillBag(5, 20);
    // Slot 1 stays free, so the answer 2 shows that the existing stack wins over an earlier free
    // slot.
    if (c.setup == bagFullDaggerAt2) Put(helmet, 0), Put(dagger, 2);
    if (c.setup == allFull) FillBag(0, 20);
    EXPECT_EQ(PurchaseSlot(hero(), *c.item), c.wantSlot) << c.what;
  }
}

TEST_F(MerchantTradeTest, APurchaseWithoutGoldOrRoomChangesNothing) {
  Stock(dagger, 0, 2);
  // One coin short of two pieces at 50. The other purchases could be paid, three at 10 being only
  // 30, so they fail for stock or room and not for gold.
  hero().gold = 99;
  EXPECT_FALSE(BuyFromMerchant(hero(), merchant, 0, 2, 50));  // 100 asked
  EXPECT_FALSE(BuyFromMerchant(hero(), merchant, 0, 3, 10));  // more than he has
  EXPECT_FALSE(BuyFromMerchant(hero(), merchant, 1, 1, 10));  // an empty slot
  FillBag(0, 20);
  EXPECT_FALSE(BuyFromMerchant(hero(), merchant, 0, 1, 50));  // no room
  EXPECT_EQ(hero().gold, 99);
  EXPECT_EQ(StockAt(0), std::make_pair(100, 2));
  // A helmet still lies in slot 0, so the refused purchase did not push out what was there.
  EXPECT_EQ(At(0), std::make_pair(helmet->id, 1));
}

TEST_F(MerchantTradeTest, SellingFillsTheFirstFreeOrMatchingStockSlot) {
  Stock(dagger, 5);
  Put(dagger, 9, 3);
  // The search takes the first slot that is either empty or holds the same item, so slot 0 wins
  // over the dagger in slot 5. Two pieces at 28 bring 56 gold, and the third, sold below, joins
  // slot 0 and makes it 84.
  ASSERT_TRUE(SellToMerchant(hero(), merchant, 9, 2, 28));
  EXPECT_EQ(StockAt(0), std::make_pair(100, 2));  // slot 0 was free: the stack in slot 5 does not matter
  EXPECT_EQ(StockAt(5), std::make_pair(100, 1));
  EXPECT_EQ(At(9), std::make_pair(100, 1));
  EXPECT_EQ(hero().gold, 56);
  ASSERT_TRUE(SellToMerchant(hero(), merchant, 9, 1, 28));
  EXPECT_EQ(StockAt(0), std::make_pair(100, 3));
  EXPECT_EQ(At(9), std::make_pair(0, 0));
  EXPECT_EQ(hero().gold, 84);
}

TEST_F(MerchantTradeTest, SellingIsRefusedForKeysAndToAFullMerchant) {
  Put(key, 6);
  EXPECT_FALSE(SellToMerchant(hero(), merchant, 6, 1, 10));
  EXPECT_EQ(At(6), std::make_pair(key->id, 1));

  Put(dagger, 7);
  // Single helmets in all his slots leave neither a free slot nor a dagger stack, so the dagger
  // has nowhere to go.
  for (int s = 0; s < inventorySize; s++) Stock(helmet, s);
  EXPECT_TRUE(StockFull(merchant));
  EXPECT_FALSE(SellToMerchant(hero(), merchant, 7, 1, 10));
  // Replaces one helmet, so he is still full but now has a dagger for the sold one to join: 1 + 1
  // = 2.
  Stock(dagger, 79);  // his stack of the same item still takes it
  EXPECT_TRUE(SellToMerchant(hero(), merchant, 7, 1, 10));
  EXPECT_EQ(StockAt(79), std::make_pair(100, 2));
  // Only the one sale that went through was paid.
  EXPECT_EQ(hero().gold, 10);
  // Frees a slot, so that a full stock cannot be the reason for the refusal below.
  merchant.inventory[0].reset();
  Put(sword, slotWeapon);
  EXPECT_FALSE(SellToMerchant(hero(), merchant, slotWeapon, 1, 10));  // worn items are not offered
  EXPECT_EQ(At(slotWeapon), std::make_pair(sword->id, 1));
}

// The inventory screen's texts and rules that need no drawing: the
// character panel's lines, the item tooltips and where they rise, the red
// worn slots while dragging, and the floor cells that take a dropped item.
#include <gtest/gtest.h>

#include <vector>

#include "items/character_panel.h"
#include "items/floor_drop.h"
#include "items/inventory_slots.h"
#include "items/item_tooltip.h"
#include "item_fixture.h"

TEST(CharacterPanel, ElixirClockShowsMinutesAndSecondsWithLeadingZeros) {
  EXPECT_EQ(ElixirTimerText(125), "   (02:05)");
  EXPECT_EQ(ElixirTimerText(9), "   (00:09)");
  EXPECT_EQ(ElixirTimerText(180), "   (03:00)");
}

TEST(CharacterPanel, StatLineShowsBonusSignClockAndColour) {
  struct Case {
    int buff, buffLeft, equipment;
    const char* text;
    int r, g, b;
  };
  const std::vector<Case> cases = {
      {0, 0, 0, "Attack: 5", 255, 255, 255},
      {0, 0, 3, "Attack: 5+3", 255, 255, 255},
      {0, 0, -2, "Attack: 5-2", 255, 0, 0},
      {4, 125, -2, "Attack: 5+2   (02:05)", 0, 100, 255},
      {4, 9, -4, "Attack: 5   (00:09)", 0, 100, 255},
      {2, 9, -5, "Attack: 5-3   (00:09)", 255, 0, 0},  // a negative total stays red under an elixir
  };
  for (const Case& c : cases) {
    const StatLine line = CharacterStatLine("Attack: ", 5, c.buff, c.buffLeft, c.equipment);
    EXPECT_EQ(line.text, c.text);
    EXPECT_EQ(line.r, c.r) << c.text;
    EXPECT_EQ(line.g, c.g) << c.text;
    EXPECT_EQ(line.b, c.b) << c.text;
  }
}

class ItemTooltipTest : public InventoryTest {};

TEST_F(ItemTooltipTest, LinesNameTheBonusesLevelAndElixirDuration) {
  options.language = "ENG";
  const auto fury = MakeItem({.id = 53, .equipSlot = 1, .category = 6, .attackBonus = 2});
  const auto guard = MakeItem({.id = 50, .equipSlot = 2, .category = 6, .defenceBonus = 4});
  const auto axe = MakeItem({.id = 126, .equipSlot = slotWeapon, .attackBonus = 8, .levelRequired = 6});

  const ItemTooltipText elixir = ItemTooltipLines(*fury);
  EXPECT_EQ(elixir.name, "item 53 ");
  EXPECT_EQ(elixir.attack, "Attack: 2  (lasts 3 minutes)");
  EXPECT_EQ(elixir.DetailLines(), 1);
  EXPECT_EQ(ItemTooltipLines(*guard).defence, "Defense: 4  (lasts 3 minutes)");

  const ItemTooltipText weapon = ItemTooltipLines(*axe);
  EXPECT_EQ(weapon.attack, "Attack: 8 ");  // only elixirs last
  EXPECT_EQ(weapon.level, "Level: 6 ");
  EXPECT_EQ(weapon.defence, "");
  EXPECT_EQ(weapon.DetailLines(), 2);
  EXPECT_EQ(ItemTooltipLines(*MakeItem({.id = 500, .equipSlot = slotArmour})).DetailLines(), 0);

  options.language = "POR";
  EXPECT_EQ(ItemTooltipLines(*fury).attack, "Ataque: 2  (por 3 minutos)");
  EXPECT_EQ(ItemTooltipLines(*guard).defence, "Defesa: 4  (por 3 minutos)");
  EXPECT_EQ(ItemTooltipLines(*axe).level, "Nível: 6 ");
}

TEST(ItemTooltipPlace, OnlyQuickSlotsInAWindowRiseWithTheirLines) {
  struct Case {
    int slot, fullScreen, lines, lift, halfWidth;
  };
  const std::vector<Case> cases = {
      {2, 0, 2, 35, 416},  // an attack and a level line
      {0, 0, 0, 15, 416}, {4, 0, 3, 45, 416},
      {2, 1, 2, 0, 512},   // the full screen has room below the bar
      {5, 0, 2, 0, 512},   // the bag is far from the bottom edge
      {20, 0, 1, 0, 512},
  };
  for (const Case& c : cases) {
    const TooltipPlace place = ItemTooltipPlace(c.slot, c.fullScreen, c.lines);
    EXPECT_EQ(place.lift, c.lift) << "slot " << c.slot << " full screen " << c.fullScreen;
    EXPECT_EQ(place.halfWidth, c.halfWidth) << "slot " << c.slot << " full screen " << c.fullScreen;
  }
}

TEST(ItemTooltipPlace, ATallBoxRisesUntilItEndsAboveTheBottomEdge) {
  struct Case {
    int lift, pointerY, boxHeight, screenHeight, raised;
  };
  const std::vector<Case> cases = {
      {45, 608, 76, 634, 49},  // three lines over the quick bar of the window
      {35, 608, 59, 634, 35},  // two lines fit as they are
      {0, 667, 76, 768, 0},    // the full screen has room below the bar
      {0, 740, 42, 768, 13},   // a box beside the pointer at the very bottom
      {0, 100, 76, 634, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LiftOnScreen(c.lift, c.pointerY, c.boxHeight, c.screenHeight), c.raised) << "pointer y " << c.pointerY;
}

TEST(ItemTooltipPlace, ABoxTooWideForItsSideOpensOnTheOther) {
  struct Case {
    bool wanted;
    int pointerX, widest, screenWidth;
    bool right;
  };
  const std::vector<Case> cases = {
      {true, 480, 300, 832, true},    // just fits: 480 + 30 + 300 + 11 = 821
      {true, 480, 330, 832, false},   // a long line in the bag's fourth column
      {true, 480, 330, 1024, true},   // the full screen is wider
      {false, 600, 300, 832, false},
      {false, 200, 300, 832, true},   // it would cross the left edge
  };
  for (const Case& c : cases)
    EXPECT_EQ(OpensRightOnScreen(c.wanted, c.pointerX, c.widest, c.screenWidth), c.right) << "pointer x " << c.pointerX;
}

class RedSlotTest : public InventoryTest {
 protected:
  const std::shared_ptr<const tItem> heavyHelmet =
      MakeItem({.id = 404, .equipSlot = slotHelmet, .defenceBonus = 3, .levelRequired = 7});

  // The worn slots shown red while the entry is dragged.
  std::vector<int> RedSlots(const std::shared_ptr<tInventario>& held) {
    std::vector<int> red;
    for (int s = 0; s < slotCount; s++)
      if (SlotRefusesHeld(*held, s)) red.push_back(s);
    return red;
  }
  static std::vector<int> WornExcept(int slot) {
    std::vector<int> all;
    for (int s = slotHelmet; s <= slotCloak; s++)
      if (s != slot) all.push_back(s);
    return all;
  }
};

TEST_F(RedSlotTest, AHelmetFitsOnlyTheHelmetSlotAndOnlyAtItsLevel) {
  const auto held = Put(heavyHelmet, 5);
  hero().level = 7;
  EXPECT_EQ(RedSlots(held), WornExcept(slotHelmet));
  hero().level = 6;
  EXPECT_EQ(RedSlots(held), WornExcept(-1));
}

TEST_F(RedSlotTest, TheOtherHandDecidesForTwoHandedWeaponsAndShields) {
  const auto two = Put(greatsword, 5);
  const auto buckler = Put(shield, 6);
  EXPECT_EQ(RedSlots(two), WornExcept(slotWeapon));
  EXPECT_EQ(RedSlots(buckler), WornExcept(slotShield));

  Put(shield, slotShield);
  EXPECT_EQ(RedSlots(two), WornExcept(-1));
  slot(slotShield).reset();
  Put(greatsword, slotWeapon);
  EXPECT_EQ(RedSlots(buckler), WornExcept(-1));
}

TEST_F(RedSlotTest, ItemsThatAreNotWornAreRedOnEveryWornSlot) {
  EXPECT_EQ(RedSlots(Put(key, 5)), WornExcept(-1));
  EXPECT_EQ(RedSlots(Put(potion, 0, 3)), WornExcept(-1));
}

class FloorCellTest : public InventoryTest {};

TEST_F(FloorCellTest, OnlyAFreeCellOfTheRoomTakesAnItem) {
  flow.currentMap = 2;
  grids.blockGrid[4][3] = 1;  // a wall, a door or loot
  // A rat caught mid-step stands where it is, not on the tile it walks to.
  auto rat = std::make_shared<Tunit>();
  rat->mapNumber = 2;
  rat->x = 5 * tileSize + 40, rat->y = 7 * tileSize + 24;
  rat->tileCentreX = 6 * tileSize + 24, rat->tileCentreY = 7 * tileSize + 24;
  world.unitList.Add(rat);
  auto elsewhere = std::make_shared<Tunit>();
  elsewhere->mapNumber = 3;
  elsewhere->x = elsewhere->tileCentreX = 8 * tileSize + 24;
  elsewhere->y = elsewhere->tileCentreY = 1 * tileSize + 24;
  world.unitList.Add(elsewhere);
  hero().mapNumber = 2;  // at (0, 0), but the hero has no place on the floor
  world.unitList.Add(progress.player);

  struct Case {
    int column, row;
    bool takes;
  };
  const std::vector<Case> cases = {
      {0, 0, true},  {16, 11, true}, {8, 1, true},  // a unit of another room does not stand here
      {4, 3, false}, {5, 7, false},  {6, 7, true},  {-1, 0, false}, {17, 0, false}, {0, 12, false}, {0, -1, false},
  };
  for (const Case& c : cases) EXPECT_EQ(FloorCellTakesItem(c.column, c.row), c.takes) << c.column << "," << c.row;
}

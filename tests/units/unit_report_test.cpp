/*
 * Fills the unit list with five units, builds the JSON report once, and checks which units are
 * listed and with what values.
 */
#include <gtest/gtest.h>

#include "state/game_state.h"
#include "state_json.h"

// The script runner's state report lists the units of the location played.
TEST(UnitReport, ListsTheUnitsOfThisLocationWithTheirNumbers) {
  ResetAllState();
  flow.currentMap = 7;
  auto item = std::make_shared<tItem>();
  item->id = 602;
  auto coffin = std::make_shared<Tunit>();
  coffin->mapNumber = 7;
  coffin->type = unitCoffin;
  // The centre of tile 5 at 48 pixels a tile, 264, which the report must turn back into 5.
  coffin->tileCentreX = 5 * 48 + 24;
  coffin->tileCentreY = 2 * 48 + 24;
  coffin->carriedItem = item;
  coffin->locked = 1;
  // One half is exact in binary, so the float still equals the double 0.5 below.
  coffin->alpha = 0.5f;
  auto goblin = std::make_shared<Tunit>();
  goblin->mapNumber = 7;
  goblin->kind = kindGoblin;
  goblin->energy = 4;
  goblin->speed = 1;
  auto elsewhere = std::make_shared<Tunit>();
  elsewhere->mapNumber = 8;
  auto otherSub = std::make_shared<Tunit>();
  otherSub->mapNumber = 7;
  // Same map as the coffin; only the sub-location keeps it out.
  otherSub->mapSub = 1;
  auto hero = std::make_shared<Tunit>();
  hero->mapNumber = 7;
  progress.player = hero;
  // The hero stands on this map but is the player, so only the coffin and goblin are listed, in
  // this order, while unitCount covers all five.
  for (const auto& unit : {hero, coffin, elsewhere, goblin, otherSub}) world.unitList.Add(unit);

  const nlohmann::json state = GameStateJson();

  EXPECT_EQ(state["unitCount"], 5);
  ASSERT_EQ(state["units"].size(), 2u);
  const auto& first = state["units"][0];
  EXPECT_EQ(first["type"], -103);
  EXPECT_EQ(first["tileX"], 5);
  EXPECT_EQ(first["tileY"], 2);
  EXPECT_EQ(first["carriedItem"], 602);
  EXPECT_EQ(first["locked"], 1);
  EXPECT_EQ(first["alpha"], 0.5);
  const auto& second = state["units"][1];
  EXPECT_EQ(second["kind"], -1);
  EXPECT_EQ(second["energy"], 4);
  // An empty hand is reported as null.
  EXPECT_TRUE(second["carriedItem"].is_null());
  for (const char* field : {"maxEnergy", "attack", "defence", "xp", "speed", "treasureLevel", "dropChance",
                            "animFrame", "used"})
    EXPECT_TRUE(second.contains(field)) << field;
}

// Clicking the map's objects: levers, locks, vases, walls, chests.
#include <gtest/gtest.h>

#include "items/item_lookup.h"
#include "state/random.h"
#include "support/real_items_test_base.h"
#include "story/messages.h"
#include "units/object_clicks.h"
#include "world/pathfinder.h"

namespace {
// Places map objects with Object, clicks them through ClickMapObject and checks what changed:
// frame and used mark, blocked tiles, messages, a pending map change or a released unit. Results
// depend on the object's type and on flow.currentMap, which Object copies into the unit, so a test
// picks its map before creating the object. SetUp puts the map back to 23 and the random seed to
// 5, so tests that call it again have to choose their own values after it.
class ObjectClickTest : public RealItemsTest {
 protected:
  void SetUp() override {
    RealItemsTest::SetUp();
    SeedRnd(5);
    flow.currentMap = 23;
    for (auto& column : grids.tileVisible)
      for (int& cell : column) cell = 1;
    progress.player = std::make_shared<Tunit>();
    progress.player->state = unitNormal;
    progress.player->energy = progress.player->maxEnergy = 50;
  }
  // Stands the unit in the middle of its tile, so column 5 gives x = 264, and blocks that tile.
  std::shared_ptr<Tunit> Object(int type, int column, int row, int frame = 0) {
    auto unit = std::make_shared<Tunit>();
    unit->type = type;
    unit->mapNumber = flow.currentMap;
    unit->animFrame = frame;
    unit->alpha = 1.0f;
    unit->tileCentreX = static_cast<float>(column * 48 + 24);
    unit->tileCentreY = static_cast<float>(row * 48 + 24);
    world.unitList.Add(unit);
    grids.blockGrid[column][row] = 1;
    return unit;
  }
};

// Neighbours are tried right, then left, then below. A tile is refused when it is blocked, dark or
// outside the grid, as the one right of column 16 is.
TEST_F(ObjectClickTest, LootLandsOnTheFirstFreeNeighbour) {
  grids.blockGrid[6][5] = 1;  // right taken
  EXPECT_EQ(FreeNeighbour(5, 5), "4|5");
  grids.tileVisible[4][5] = 0;  // left dark
  EXPECT_EQ(FreeNeighbour(5, 5), "5|6");
  EXPECT_EQ(LootTile(5, 5), (Tile{5, 6}));
  EXPECT_EQ(FreeNeighbour(16, 11), "15|11");
  EXPECT_EQ(LootTile(16, 11), (Tile{15, 11}));
  for (int x = 0; x < 2; x++)
    for (int y = 0; y < 2; y++) grids.blockGrid[x][y] = 1;
  EXPECT_EQ(FreeNeighbour(0, 0), "");
  grids.blockGrid[8][3] = grids.blockGrid[10][3] = grids.blockGrid[9][2] = grids.blockGrid[9][4] = 1;
  // With the straight neighbours blocked and the diagonal ones dark, all eight tiles round (9, 3)
  // refuse loot.
  for (int x : {8, 10})
    for (int y : {2, 4}) grids.tileVisible[x][y] = 0;
  EXPECT_EQ(LootTile(9, 3), (Tile{9, 3}));  // nothing free beside it: the object's own tile
}

TEST_F(ObjectClickTest, TheLeversOfMap23TakeTheirCodeOrFlipBack) {
  flags.leverCode23 = "|-108|-109|-108|-109";
  const int types[4] = {-108, -109, -108, -109};
  std::vector<std::shared_ptr<Tunit>> levers;
  for (int i = 0; i < 4; i++) levers.push_back(Object(types[i], 2 + i, 2, types[i] == -109 ? 2 : 0));
  auto chest = Object(-104, 8, 8);
  chest->alpha = 0;
  // Lever i has the type of entry i in the code, so clicking them from 0 to 3 enters it exactly.
  for (int i : {0, 1, 2, 3}) ClickMapObject(levers[static_cast<size_t>(i)]);
  EXPECT_FLOAT_EQ(chest->alpha, 0.05f);

  flags.leverInput23.clear();
  chest->alpha = 0;
  for (auto& lever : levers) lever->used = 0;
  // Enters |-109|-108|-108|-109, which differs from the code at its first entry. After the fourth
  // click the input is empty and the levers are unused, ready for another try.
  for (int i : {1, 0, 2, 3}) ClickMapObject(levers[static_cast<size_t>(i)]);  // a wrong order
  EXPECT_FLOAT_EQ(chest->alpha, 0.0f);
  EXPECT_EQ(flags.leverInput23, "");
  for (auto& lever : levers) EXPECT_EQ(lever->used, 0);
}

TEST_F(ObjectClickTest, ALockedChestOpensWithTheIronKeyWhichStays) {
  flow.currentMap = 5;
  auto chest = Object(-104, 5, 5);
  chest->locked = 1;
  ClickMapObject(chest);
  EXPECT_EQ(chest->animFrame, 0);
  auto key = std::make_shared<tInventario>();
  key->item = ItemById(600);
  key->quantity = 1;
  key->slot = 6;
  progress.player->inventory[6] = key;
  ClickMapObject(chest);
  EXPECT_EQ(chest->locked, 0);
  // Not an exact frame, because a trapped chest opens to frame 2 instead of 1.
  EXPECT_GE(chest->animFrame, 1);
  EXPECT_EQ(chest->used, 1);
  EXPECT_NE(progress.player->inventory[6], nullptr);
}

TEST_F(ObjectClickTest, AVaseBreaksOnItsThirdBlow) {
  auto vase = Object(-102, 5, 5);
  EXPECT_TRUE(ClickMapObject(vase));
  EXPECT_TRUE(ClickMapObject(vase));
  // True means the vase still stands; the third blow returns false, takes it out of the unit list
  // and frees its tile.
  EXPECT_FALSE(ClickMapObject(vase));
  EXPECT_EQ(world.unitList.Count(), 0u);
  EXPECT_EQ(grids.blockGrid[5][5], 0);
}

TEST_F(ObjectClickTest, AWallGivesWayAfterThreeBlowsAndTheFourthPassesThrough) {
  flow.currentMap = 36;
  auto wall = Object(-118, 5, 5);
  wall->destMap = 232;
  for (int i = 0; i < 3; i++) ClickMapObject(wall);
  EXPECT_EQ(wall->animFrame, 3);
  EXPECT_EQ(flow.mapChangePending, 0);
  // flow.currentMap becomes the wall's destMap at once, while the change is still marked as
  // pending, and previousMap keeps 36.
  ClickMapObject(wall);
  EXPECT_EQ(flow.mapChangePending, 1);
  EXPECT_EQ(flow.currentMap, 232);
  EXPECT_EQ(flow.previousMap, 36);
}

// The opened frame depends on the type and can depend on the map: type -113 goes from 2 to 3,
// while type -103 ends on 1 on map 126 but on 2 on map 71.
TEST_F(ObjectClickTest, EachContainerTakesItsOpenedFrame) {
  const struct {
    int type, map, from, to;
    bool used;
  } cases[] = {
      {-110, 5, 0, 5, true},  {-111, 5, 0, 2, true},  {-112, 5, 0, 1, true},  {-113, 5, 2, 3, true},
      {-114, 5, 0, 1, true},  {-116, 5, 2, 3, true},  {-106, 5, 0, 1, true},  {-107, 5, 0, 1, true},
      {-105, 5, 3, 4, true},  {-104, 130, 0, 1, true}, {-104, 23, 0, 1, true}, {-103, 126, 0, 1, true},
      {-103, 71, 0, 2, true},
  };
  for (const auto& c : cases) {
    // Gives each row a new player and the same seed, so one container's outcome does not hang on
    // the rows before it.
    SetUp();
    flow.currentMap = c.map;
    auto object = Object(c.type, 5, 5, c.from);
    ClickMapObject(object);
    EXPECT_EQ(object->animFrame, c.to) << c.type << " on map " << c.map;
    EXPECT_EQ(object->used, c.used ? 1 : 0) << c.type;
    ClickMapObject(object);  // a used container keeps its frame
    if (c.type != unitHay && c.type != unitWeaponRack) {
      EXPECT_EQ(object->animFrame, c.to) << c.type;
    }
  }
}

// What an opened container did is said where it happened: a trap shows the
// energy it took, a dry well says it is dry.
TEST_F(ObjectClickTest, ATrapShowsItsDamageAndADryWellSaysSo) {
  flow.currentMap = 5;
  bool trapped = false;
  for (unsigned seed = 1; seed < 60 && !trapped; seed++) {
    SetUp();
    flow.currentMap = 5;
    // Has to follow SetUp, which would otherwise put the seed back to 5 and repeat the same
    // outcome on each pass.
    SeedRnd(seed);
    auto chest = Object(unitChest, 5, 5);
    ClickMapObject(chest);
    if (chest->animFrame != 2) continue;
    trapped = true;
    // A loss of 4 leaves 46 energy and must show as "-4".
    const int lost = 50 - progress.player->energy;
    EXPECT_GE(lost, 1);
    ASSERT_EQ(world.messageList.Count(), 1u);
    EXPECT_EQ(world.messageList.items.front()->text, std::to_string(-lost));
    EXPECT_EQ(world.messageList.items.front()->kind, "hit");
  }
  EXPECT_TRUE(trapped) << "no seed opened a trapped chest";

  SetUp();
  options.language = "POR";
  auto well = Object(unitWell, 5, 5);
  ClickMapObject(well);
  EXPECT_EQ(well->animFrame, 1);
  ASSERT_EQ(world.messageList.Count(), 1u);
  EXPECT_EQ(world.messageList.items.front()->text, "O poço está seco.");
  ClickMapObject(well);  // used: nothing more is said
  EXPECT_EQ(world.messageList.Count(), 1u);
  options.language = "ENG";
}

TEST_F(ObjectClickTest, APortalLeadsByItsColourNotItsSwirl) {
  flow.currentMap = 38;
  auto portal = Object(-119, 5, 5, 3);  // mid-swirl of a first-colour portal
  portal->baseFrame = 0;
  ClickMapObject(portal);
  EXPECT_EQ(flow.currentMap, 31);
  EXPECT_EQ(flow.currentSub, 2);
  EXPECT_EQ(flow.mapChangePending, 1);
}

TEST_F(ObjectClickTest, ACoffinOnVasheksFloorReleasesHim) {
  flow.currentMap = 130;
  auto coffin = Object(-103, 14, 6);
  ClickMapObject(coffin);
  EXPECT_EQ(coffin->animFrame, 2);
  // Stays false when no such unit is in the list; without it the checks inside the walk would be
  // skipped unnoticed.
  bool vashek = false;
  world.unitList.Walk([&](const std::shared_ptr<Tunit>& u) {
    if (u->kind == kindVashek) {
      vashek = true;
      // The cast and whole-number division drop the half tile: 696 / 48 gives 14 and 360 / 48
      // gives 7, the tile just below the coffin.
      EXPECT_EQ(static_cast<int>(u->tileCentreX) / 48, 14);
      EXPECT_EQ(static_cast<int>(u->tileCentreY) / 48, 7);
      EXPECT_EQ(u->speed, 0.0f);
    }
  });
  EXPECT_TRUE(vashek);
}
}  // namespace

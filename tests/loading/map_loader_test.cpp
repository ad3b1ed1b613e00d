// The loader reading small layer pictures built here, one rule at a time.
#include <gtest/gtest.h>

#include "support/real_items_test_base.h"

#include <algorithm>
#include <vector>

#include "items/item_table.h"
#include "platform/clock.h"
#include "platform/pixmap.h"
#include "state/game_state.h"
#include "state/random.h"
#include "world/door.h"
#include "world/map_anim.h"
#include "world/map_loader.h"

namespace {
// The colours SetUp fills the layers with. None is pure black, so a tile that a test leaves alone
// is no wall, and the third layer's filler makes no unit.
constexpr uint32_t plainFloor = 0xC8C8C8, lit = 0xC8C8C8, nothing = 0x010203;

// Packs a colour as the layers hold it, red in the top byte: Rgb(0, 7, 110) gives 0x00076E.
// Nothing is masked, so each channel must lie in 0 to 255 or it spills into its neighbour.
uint32_t Rgb(int r, int g, int b) { return static_cast<uint32_t>(r << 16 | g << 8 | b); }

// The picture holds three layers of 17 by 12 tiles side by side, hence 51 pixels a row: walls
// first, then light and doors, then decorations, units and the floor marker.
class MapLoaderTest : public RealItemsTest {
 protected:
  PixelMap layers;

  // Tests that loop over cases call this again for each one, so it has to rebuild whatever a case
  // may have changed.
  void SetUp() override {
    RealItemsTest::SetUp();
    ResetGame();  // every map fresh, as in a new game
    SeedRnd(1);
    progress.player = std::make_shared<Tunit>();
    progress.player->level = 1;
    flow.currentMap = 5;
    layers.width = 51;
    layers.height = 12;
    layers.pixels.assign(51 * 12, 0);
    for (int y = 0; y < 12; y++)
      for (int x = 0; x < 17; x++) {
        Set(0, x, y, plainFloor);
        Set(1, x, y, lit);
        Set(2, x, y, nothing);
      }
  }
  // Tile (5, 5) of layer 2 is pixel 5 * 51 + 34 + 5 = 294. The range is not checked: an x of 17
  // would paint the next layer.
  void Set(int layer, int x, int y, uint32_t colour) {
    layers.pixels[static_cast<size_t>(y) * 51 + static_cast<size_t>(17 * layer + x)] = colour;
  }
  void Load() { LoadMapFromPixels(layers, 2); }

  // Copies the list in its own order, so a test can count and index the doors.
  std::vector<std::shared_ptr<Tdoor>> Doors() {
    std::vector<std::shared_ptr<Tdoor>> doors;
    world.doorList.Walk([&](const std::shared_ptr<Tdoor>& d) { doors.push_back(d); });
    return doors;
  }
  // Keeps the order of the unit list, which the coffin and chest tests need to tell the first ones
  // from the rest.
  std::vector<std::shared_ptr<Tunit>> UnitsOfType(int type) {
    std::vector<std::shared_ptr<Tunit>> units;
    world.unitList.Walk([&](const std::shared_ptr<Tunit>& u) {
      if (u->type == type) units.push_back(u);
    });
    return units;
  }
};

// The two near misses differ from black by one step in a single channel.
TEST_F(MapLoaderTest, OnlyExactBlackIsAWall) {
  Set(0, 3, 4, Rgb(0, 0, 0));
  Set(0, 4, 4, Rgb(0, 0, 1));
  Set(0, 5, 4, Rgb(1, 0, 0));
  Load();
  EXPECT_EQ(grids.blockGrid[3][4], 1);
  EXPECT_EQ(grids.blockGrid[4][4], 0);
  EXPECT_EQ(grids.blockGrid[5][4], 0);
}

TEST_F(MapLoaderTest, DarkAreasAndDoorsInDarkSpots) {
  const struct {
    int map;
    bool fresh, doorOpened;
    int wantDarkArea, wantDoorTile;
  } cases[] = {
      {5, true, false, 0, 0},   // fresh: everything dark
      {5, false, false, 0, 1},  // visited: the area stays dark, the door spot is lit
      {60, false, false, 0, 0}, // a listed map keeps an unopened door's spot dark
      {60, false, true, 0, 1},  // ...until that door was opened
  };
  for (const auto& c : cases) {
    // Starts over for each case, so that exactly one door is found below.
    SetUp();
    flow.currentMap = c.map;
    maps.mapFresh[c.map] = c.fresh ? 1 : 0;
    // The opened state is kept per map and tile, column before row, for the same tile (8, 3) that
    // gets the door.
    maps.mapTileState[c.map][8][3] = c.doorOpened ? 1 : 0;
    Set(1, 2, 2, Rgb(255, 174, 201));
    // The green channel becomes the door's frame, 7 here.
    Set(1, 8, 3, Rgb(0, 7, 110));
    Load();
    EXPECT_EQ(grids.tileVisible[2][2], c.wantDarkArea) << c.map;
    EXPECT_EQ(grids.tileVisible[8][3], c.wantDoorTile) << c.map << " fresh " << c.fresh;
    // The neighbour is a control: the darkness must not spread beyond the painted tile.
    EXPECT_EQ(grids.tileVisible[9][3], 1);
    auto doors = Doors();
    ASSERT_EQ(doors.size(), 1u);
    EXPECT_EQ(doors[0]->opensByClick, 1);
    EXPECT_EQ(doors[0]->frame, 7);
    EXPECT_EQ(grids.blockGrid[8][3], 0);  // the dark spot's door does not block by itself
  }
}

// Red is the target map, green the frame, and blue less 100 the sub-location, so blue 102 leads to
// sub 2. The corners (0, 0) and (16, 11) touch two edges and give two records, while (5, 5)
// touches none and still gives one.
TEST_F(MapLoaderTest, PassagesMakeOneRecordPerEdgeTheyTouch) {
  const struct {
    int x, y, blue, records, sub;
  } cases[] = {{16, 5, 100, 1, 0}, {0, 0, 100, 2, 0}, {16, 11, 102, 2, 2}, {5, 5, 101, 1, 1}, {7, 0, 100, 1, 0}};
  for (const auto& c : cases) {
    SetUp();
    Set(1, c.x, c.y, Rgb(12, 15, c.blue));
    Load();
    auto doors = Doors();
    ASSERT_EQ(static_cast<int>(doors.size()), c.records) << c.x << "," << c.y;
    for (const auto& d : doors) {
      EXPECT_EQ(d->targetMap, 12);
      EXPECT_EQ(d->targetSub, c.sub);
      EXPECT_EQ(d->frame, 15);
      EXPECT_EQ(d->opensByClick, 0);
      EXPECT_EQ(d->tileX, c.x);
    }
    EXPECT_EQ(grids.blockGrid[c.x][c.y], 1);
  }
}

// Red 0 makes a door that opens where it stands instead of leading to another map. The list is
// emptied before the second load so that it starts without the first door.
TEST_F(MapLoaderTest, InPlaceDoorsBlockOnlyOnceTheMapIsNoLongerFresh) {
  Set(1, 6, 6, Rgb(0, 4, 100));
  Load();
  ASSERT_EQ(Doors().size(), 1u);
  EXPECT_EQ(Doors()[0]->opensByClick, 1);
  EXPECT_EQ(grids.blockGrid[6][6], 0);  // as the wall layer says
  maps.mapFresh[5] = 0;
  world.doorList.Clear();
  Load();
  EXPECT_EQ(grids.blockGrid[6][6], 1);
}

// The frame comes from green, 9, until the map's mechanism flag is set; then the loader puts 3 in
// its place.
TEST_F(MapLoaderTest, MechanismsChangeTheFramesOfTheirDoors) {
  flow.currentMap = 47;
  Set(1, 3, 3, Rgb(48, 9, 100));
  Load();
  EXPECT_EQ(Doors()[0]->frame, 9);
  world.doorList.Clear();
  flags.mechanismFlag47 = 1;
  Load();
  EXPECT_EQ(Doors()[0]->frame, 3);
}

// The marker's green is 100 plus the floor, so 105 means floor 5. Starting from floor 2 makes the
// first load a change.
TEST_F(MapLoaderTest, TheFloorMarkerNamesTheFloorAndMarksAChange) {
  flow.miniMapFloor = 2;
  Set(2, 0, 0, Rgb(0, 105, 0));
  Load();
  EXPECT_EQ(flow.miniMapFloor, 5);
  EXPECT_EQ(flow.transitionBusy, 1);
  // Cleared by hand, so that a transition started by the second load would show.
  flow.transitionBusy = 0;
  Load();  // same floor again: no transition
  EXPECT_EQ(flow.transitionBusy, 0);
  Set(2, 0, 0, nothing);
  Load();  // no marker: the underground
  EXPECT_EQ(flow.miniMapFloor, 0);
}

TEST_F(MapLoaderTest, TheRingsRoomIsDrawnOnceWhenItsFloorIsReached) {
  flow.currentMap = 122;
  Set(2, 0, 0, Rgb(0, 112, 0));
  Load();
  EXPECT_GE(flags.randomKeyMap, 121);
  EXPECT_LE(flags.randomKeyMap, 128);
  // The second load must find the room already drawn and keep it.
  const int drawn = flags.randomKeyMap;
  Load();
  EXPECT_EQ(flags.randomKeyMap, drawn);
}

// Blue gives the code: 200 becomes -200, and 203 becomes -203 with base frame 3. Blue 230 becomes
// -208, whose base frame is one of three, so the test accepts each of them.
TEST_F(MapLoaderTest, DecorationsBlockTheirTileAndTheGreatFireItsNeighbours) {
  Set(2, 5, 5, Rgb(255, 255, 200));
  Set(2, 10, 5, Rgb(255, 255, 203));
  Set(2, 14, 5, Rgb(255, 255, 230));
  Load();
  for (int dx = -1; dx <= 1; dx++)
    for (int dy = -1; dy <= 1; dy++) EXPECT_EQ(grids.blockGrid[5 + dx][5 + dy], 1);
  EXPECT_EQ(grids.blockGrid[10][5], 1);
  EXPECT_EQ(grids.blockGrid[11][5], 0);
  std::vector<int> codes, bases;
  world.mapAnimList.Walk([&](const std::shared_ptr<TmapAnim>& a) {
    codes.push_back(a->code);
    bases.push_back(a->baseFrame);
  });
  // The three share row 5 from left to right, so they are listed in this order whether the loader
  // goes by rows or by columns.
  ASSERT_EQ(codes, (std::vector<int>{-200, -203, -208}));
  EXPECT_EQ(bases[1], 3);
  EXPECT_TRUE(bases[2] == 8 || bases[2] == 11 || bases[2] == 14);
}

TEST_F(MapLoaderTest, UnitsAreCreatedOnTheFirstVisitOnly) {
  Set(2, 4, 4, Rgb(0, 10, 255));  // chest
  Set(2, 6, 4, Rgb(117, 117, 117));  // goblin
  Load();
  EXPECT_EQ(UnitsOfType(-104).size(), 1u);
  EXPECT_EQ(UnitsOfType(4).size(), 1u);
  EXPECT_EQ(grids.blockGrid[4][4], 1);  // objects block, monsters do not
  EXPECT_EQ(grids.blockGrid[6][4], 0);
  // This counter, not the load itself, marks the map as visited. The list is not cleared here, so
  // a count still at 2 shows that the second load added nothing.
  maps.mapCounters[5][0] = 1;
  Load();
  EXPECT_EQ(world.unitList.Count(), 2u);
}

// The carrier is picked at random, so twenty seeds are tried. Each must give exactly one key, item
// 602, at index 0, 1 or 2 of the five coffins.
TEST_F(MapLoaderTest, OneOfTheFirstThreeCoffinsOfMap7HoldsTheCastleKey) {
  flow.currentMap = 7;
  for (int y = 1; y <= 5; y++) Set(2, 3, y, Rgb(0, 20, 255));
  for (uint32_t seed = 1; seed <= 20; seed++) {
    world.unitList.Clear();
    SeedRnd(seed);
    Load();
    auto coffins = UnitsOfType(-103);
    ASSERT_EQ(coffins.size(), 5u);
    int carriers = 0;
    for (size_t i = 0; i < coffins.size(); i++)
      if (coffins[i]->carriedItem) {
        EXPECT_EQ(coffins[i]->carriedItem->id, 602);
        EXPECT_LT(i, 3u);
        carriers++;
      }
    EXPECT_EQ(carriers, 1) << "seed " << seed;
  }
}

TEST_F(MapLoaderTest, AnItemTheHeroCarriesIsNotHandedOutAgain) {
  flow.currentMap = 23;
  Set(2, 2, 2, Rgb(0, 10, 255));
  Set(2, 3, 2, Rgb(0, 10, 255));
  auto gem = std::make_shared<tInventario>();
  for (const auto& item : world.itemDefs.items)
    if (item->id == 69) gem->item = item;
  gem->quantity = 1;
  gem->slot = 7;
  // With the gem in the inventory neither chest may get it. Once the slot is empty the same map
  // hands it out again, to one chest only.
  progress.player->inventory[7] = gem;
  Load();
  for (const auto& chest : UnitsOfType(-104)) EXPECT_EQ(chest->carriedItem, nullptr);
  progress.player->inventory[7].reset();
  // The visit counter is still 0, so loading again makes new chests; the old ones have to go first
  // or four would be found.
  world.unitList.Clear();
  Load();
  auto chests = UnitsOfType(-104);
  ASSERT_EQ(chests.size(), 2u);
  ASSERT_NE(chests[0]->carriedItem, nullptr);  // "first": the first chest takes it
  EXPECT_EQ(chests[0]->carriedItem->id, 69);
  EXPECT_EQ(chests[0]->locked, 0);  // a chest made while the gem waits is never locked
  EXPECT_EQ(chests[1]->carriedItem, nullptr);
}

TEST_F(MapLoaderTest, AMerchantStocksOnlyWhatTheHeroCouldSoonUse) {
  Set(2, 8, 8, Rgb(10, 10, 10));
  Load();
  auto merchants = UnitsOfType(unitMerchant);
  ASSERT_EQ(merchants.size(), 1u);
  int slots = 0, potions = 0;
  for (int i = 0; i < inventorySize; i++) {
    const auto& entry = merchants[0]->inventory[static_cast<size_t>(i)];
    if (!entry) {
      // The stock fills the slots from 0 without gaps: after the first empty slot the rest must be
      // empty too.
      for (int j = i; j < inventorySize; j++) EXPECT_EQ(merchants[0]->inventory[static_cast<size_t>(j)], nullptr);
      break;
    }
    slots++;
    EXPECT_EQ(entry->slot, i);
    EXPECT_GE(entry->quantity, 1);
    EXPECT_LT(entry->item->rarity, 101);
    // At hero level 1 this lets through items that need level 4 at most.
    EXPECT_LT(entry->item->levelRequired - progress.player->level, 4);
    // Quantities are added up, so three potions in one slot are enough for the minimum below.
    if (entry->item->id == 45 || entry->item->id == 47 || entry->item->id == 49) potions += entry->quantity;
  }
  EXPECT_GE(slots, 10);
  EXPECT_GE(potions, 3);
}
}  // namespace

// Sub-location 0 is the map itself and gets no suffix.
TEST(MapFiles, SubLocationsHaveTheirOwnLayersButShareTheMapsPicture) {
  EXPECT_EQ(LayerFileName(52, 0), "maps\\map_52.dat");
  EXPECT_EQ(LayerFileName(52, 1), "maps\\map_52_1.dat");
  EXPECT_EQ(LayerFileName(7, 2), "maps\\map_7_2.dat");
}

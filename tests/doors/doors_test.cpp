// Doors opening in place, passages with their keys, and the clicks on them.
#include <gtest/gtest.h>

#include "support/real_items_test_base.h"

#include "frame/door_frame.h"
#include "items/item_table.h"
#include "items/item_lookup.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "state/game_state.h"
#include "world/door.h"
#include "world/doors.h"

namespace {
// Starts each test with a reset game, an empty-handed hero and a dark room, so whatever is lit
// afterwards was lit by a door. Tests that try several cases call SetUp again between them.
class DoorTest : public RealItemsTest {
 protected:
  void SetUp() override {
    RealItemsTest::SetUp();
    ResetGame();
    progress.player = std::make_shared<Tunit>();
    progress.player->state = unitNormal;
    for (auto& column : grids.tileVisible)
      for (int& cell : column) cell = 0;
  }
  void Give(int slot, int id, int quantity) {
    auto entry = std::make_shared<tInventario>();
    entry->item = ItemById(id);
    // An unknown id ends Give before anything is stored, but the calling test goes on after the
    // recorded failure.
    ASSERT_NE(entry->item, nullptr) << id;
    entry->quantity = quantity;
    entry->slot = slot;
    progress.player->inventory[static_cast<size_t>(slot)] = entry;
  }
  // An empty slot counts as 0, so a spent item reads the same whether its entry was removed or
  // left with no quantity.
  int Quantity(int slot) {
    const auto& e = progress.player->inventory[static_cast<size_t>(slot)];
    return e ? e->quantity : 0;
  }
  // Target 0 makes a door that opens in place; another target makes a passage to that map. The
  // tile is blocked by hand so that a test can see OpenDoor free it, and the new door is taken
  // from the end of the list.
  std::shared_ptr<Tdoor> Door(int x, int y, int target = 0, int frame = 1) {
    AddDoor(target, target == 0 ? 1 : 0, x, y, 0, frame, 0);
    grids.blockGrid[x][y] = 1;
    return world.doorList.items.back();
  }
  // The hero clicks the door's tile.
  void Click(const std::shared_ptr<Tdoor>& door) {
    // The tile is lit first because DoorFrame ignores doors in the dark, and the hover is cleared
    // so nothing else claims the click.
    grids.tileVisible[door->tileX][door->tileY] = 1;
    pointer.mouseTileX = door->tileX;
    pointer.mouseTileY = door->tileY;
    pointer.hoverKind = hoverNone;
    InjectMouseButton(mouseLeft, true);
    InjectMouseButton(mouseLeft, false);
    DoorFrame(door);
  }
};

TEST_F(DoorTest, AnOpenedDoorLightsItsAreaAndIsRemembered) {
  flow.currentMap = 60;
  auto door = Door(7, 8);
  OpenDoor(door);
  EXPECT_EQ(maps.mapTileState[60][7][8], 1);
  EXPECT_EQ(grids.blockGrid[7][8], 0);
  EXPECT_EQ(world.doorList.Count(), 0u);
  for (int x = 0; x < 17; x++)
    for (int y = 0; y < 12; y++)
      EXPECT_EQ(grids.tileVisible[x][y], (x >= 6 && x <= 11 && y >= 5 && y <= 8) ? 1 : 0) << x << "," << y;
}

TEST_F(DoorTest, HowEachKindOfRoomOpensADoor) {
  const struct {
    int map, x, y, frame;
    bool lightsAll, remembered, removed;
  } cases[] = {
      {11, 3, 3, 1, true, true, true},    // a whole-screen room
      {5, 3, 3, 1, false, false, false},  // a room without rules: nothing is remembered
      {28, 4, 4, 1, false, true, true},   // listed, but no row for that door: remembered, lights nothing
  };
  for (const auto& c : cases) {
    // Without a fresh start, tiles lit by the first case would still be lit when the next ones
    // expect darkness.
    SetUp();
    flow.currentMap = c.map;
    auto door = Door(c.x, c.y, 0, c.frame);
    OpenDoor(door);
    // The corner is away from the doors used here, so it is lit only if the door lights the wider
    // room.
    EXPECT_EQ(grids.tileVisible[0][0], c.lightsAll ? 1 : 0) << c.map;
    EXPECT_EQ(maps.mapTileState[c.map][c.x][c.y], c.remembered ? 1 : 0) << c.map;
    EXPECT_EQ(world.doorList.Count(), c.removed ? 0u : 1u) << c.map;
  }
}

TEST_F(DoorTest, TheVolcanoDoorNeedsItsKeyInTheBag) {
  flow.currentMap = 44;
  auto door = Door(8, 6, 0, 5);
  Give(25, 607, 1);  // worn or not, only the bag and quick bar count
  progress.player->inventory[25].reset();
  // Without the key the door does nothing: the tile is not remembered and stays blocked.
  OpenDoor(door);
  EXPECT_EQ(maps.mapTileState[44][8][6], 0);
  EXPECT_EQ(grids.blockGrid[8][6], 1);
  Give(10, 607, 1);
  OpenDoor(door);
  EXPECT_EQ(door->frame, 6);  // stays, drawn open
  EXPECT_EQ(world.doorList.Count(), 1u);
  EXPECT_EQ(grids.tileVisible[6][3], 1);
  EXPECT_EQ(grids.tileVisible[10][5], 1);
  // The door's own tile lies outside the area it lights.
  EXPECT_EQ(grids.tileVisible[8][6], 0);
}

TEST_F(DoorTest, KeyPassagesCheckTheBag) {
  const struct {
    int from, to, key;
  } passages[] = {{3, 4, 602}, {8, 4, 601}, {20, 24, 603}, {28, 29, 604}, {59, 60, 606}, {81, 82, 609}};
  for (const auto& p : passages) {
    SetUp();
    flow.currentMap = p.from;
    auto door = Door(16, 5, p.to, 15);
    // The same passage is tried twice, first with an empty bag and then with the key, so the key
    // is the only difference.
    PassDoor(*door);
    EXPECT_EQ(flow.mapChangePending, 0) << p.from;
    Give(3, p.key, 1);
    PassDoor(*door);
    EXPECT_EQ(flow.mapChangePending, 1) << p.from;
    EXPECT_EQ(Quantity(3), 1);  // a key is shown, not spent
  }
}

TEST_F(DoorTest, SevenGreenDiamondsArePaidOnce) {
  flow.currentMap = 112;
  auto door = Door(8, 0, 119, 2);
  Give(5, 73, 6);
  PassDoor(*door);
  EXPECT_EQ(flow.mapChangePending, 0);
  EXPECT_EQ(Quantity(5), 6);
  // The bag now holds 6 + 3 = 9. The price of seven takes all 6 from slot 5 and 1 from slot 6,
  // which leaves 2 there.
  Give(6, 73, 3);
  PassDoor(*door);
  EXPECT_EQ(flow.mapChangePending, 1);
  EXPECT_EQ(Quantity(5), 0);
  EXPECT_EQ(Quantity(6), 2);
  EXPECT_EQ(flags.greenDoorPaid, 1);
  // Cleared by hand, or the request left by the first passage would make the second look
  // successful. With greenDoorPaid set, the second passage takes no diamonds.
  flow.mapChangePending = 0;
  PassDoor(*door);
  EXPECT_EQ(flow.mapChangePending, 1);
  EXPECT_EQ(Quantity(6), 2);
}

TEST_F(DoorTest, GuardedRoomsKeepTheirDoorsUntilTheGuardsFall) {
  flow.currentMap = 39;
  auto door = Door(8, 0, 40, 2);
  // One guard left is enough to hold the passage; the count alone decides, as no monster is placed
  // in the room.
  flow.monstersLeft = 1;
  PassDoor(*door);
  EXPECT_EQ(flow.mapChangePending, 0);
  flow.monstersLeft = 0;
  PassDoor(*door);
  EXPECT_EQ(flow.mapChangePending, 1);
}

TEST_F(DoorTest, ClickingAPassageMovesTheHero) {
  flow.currentMap = 1;
  auto exit = Door(16, 5, 3, 15);
  // The click runs through DoorFrame, which changes the map: the current one goes from 1 to 3 and
  // 1 becomes the previous one.
  Click(exit);
  EXPECT_EQ(flow.mapChangePending, 1);
  EXPECT_EQ(flow.currentMap, 3);
  EXPECT_EQ(flow.previousMap, 1);
}

TEST_F(DoorTest, ADoorOnADarkTileIgnoresTheClick) {
  flow.currentMap = 1;
  auto exit = Door(16, 5, 3, 15);
  pointer.mouseTileX = 16;
  pointer.mouseTileY = 5;
  pointer.hoverKind = hoverNone;
  InjectMouseButton(mouseLeft, true);
  DoorFrame(exit);
  EXPECT_EQ(flow.mapChangePending, 0);
  EXPECT_EQ(pointer.hoverKind, hoverNone);
  // The press was never released or used, so it is dropped here to keep it from reaching the next
  // test.
  FlushMouse();
}

TEST_F(DoorTest, GemAndDiamondDoorsTakeWhatTheyAskFor) {
  flow.currentMap = 27;
  auto gemDoor = Door(8, 3);
  Give(5, 68, 1);
  Give(6, 69, 1);
  Click(gemDoor);
  EXPECT_EQ(maps.mapTileState[27][8][3], 0);  // two gems are not enough
  // The third gem completes the set of 68, 69 and 70, one of each, and all three are spent.
  Give(7, 70, 1);
  Click(gemDoor);
  EXPECT_EQ(maps.mapTileState[27][8][3], 1);
  EXPECT_EQ(Quantity(5) + Quantity(6) + Quantity(7), 0);

  // A new hero and a reset game, so nothing left in the bag or on the map carries over to the next
  // door.
  SetUp();
  flow.currentMap = 98;
  auto diamondDoor = Door(11, 4);
  Give(5, 76, 3);
  Click(diamondDoor);
  // The door takes two of the three diamonds.
  EXPECT_EQ(Quantity(5), 1);
  EXPECT_EQ(maps.mapTileState[98][11][4], 1);

  SetUp();
  flow.currentMap = 129;
  auto vashekDoor = Door(8, 2);
  Give(9, 605, 1);
  Click(vashekDoor);
  EXPECT_EQ(maps.mapTileState[129][8][2], 1);
  EXPECT_EQ(Quantity(9), 1);  // Vashek's key stays with the hero
}
}  // namespace

// A game loaded in a save room plays its area's music, the track a player
// walking in would hear: every area's save rooms and the passages inside
// the walls, on either side of each threshold.
TEST(AreaMusic, EachRoomPlaysItsAreasTrack) {
  // Neighbouring rooms fix each threshold: 39 plays track 2 and 40 plays 4, 60 plays 4 and 61
  // plays 5, 129 plays 7 and 130 plays 8. Map numbers alone do not follow the areas: 13 still
  // plays track 1 though 4 already plays 2, and 232 and 233 go back to tracks 2 and 5.
  const struct {
    int map, track;
  } rooms[] = {{1, 1},  {3, 1},   {13, 1},  {4, 2},   {20, 2},   {39, 2},   {232, 2},  {40, 4},  {51, 4},
               {60, 4}, {61, 5},  {72, 5},  {233, 5}, {82, 5},   {83, 6},   {93, 6},   {102, 6}, {103, 7},
               {112, 7}, {120, 7}, {129, 7}, {130, 8}};
  for (const auto& room : rooms) EXPECT_EQ(AreaMusicTrack(room.map), room.track) << "map " << room.map;
}

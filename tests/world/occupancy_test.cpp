/*
 * Tests how grids.unitGrid is kept in step with where units are. PlaceInOccupancy moves or removes
 * one unit according to its pixel position; ResetOccupancy rebuilds the whole grid for the current
 * map and sub-location.
 */
#include <gtest/gtest.h>

#include "room_fixture.h"

using Occupancy = RoomTest;

TEST_F(Occupancy, AUnitHoldsTheTileItStandsOnAndLeavesTheOneBefore) {
  auto unit = Monster(3, 3);
  auto neighbour = Monster(3, 4);
  EXPECT_EQ(grids.unitGrid[3][3], unit);
  unit->x += 48;
  // False places the unit and true removes it. One tile is 48 pixels, so it goes from column 3 to
  // 4.
  PlaceInOccupancy(unit, false);
  EXPECT_FALSE(grids.unitGrid[3][3]);
  EXPECT_EQ(grids.unitGrid[4][3], unit);
  EXPECT_EQ(grids.unitGrid[3][4], neighbour);  // other units keep their cells
}

TEST_F(Occupancy, RemovingClearsTheTileAndTheReservation) {
  auto unit = Monster(3, 3);
  // The unit now holds two cells, and removing it must clear both.
  grids.unitGrid[4][4] = unit;  // stepping to (4, 4)
  unit->x += 20;
  PlaceInOccupancy(unit, true);
  for (const auto& column : grids.unitGrid)
    for (const auto& cell : column) EXPECT_FALSE(cell);
}

TEST_F(Occupancy, AUnitOffTheRoomTakesNoCell) {
  auto unit = std::make_shared<Tunit>();
  // Column 17 is one past the last of the room, though the grid has a cell there.
  unit->x = 17 * 48 + 24;
  unit->y = 5 * 48 + 24;
  PlaceInOccupancy(unit, false);
  EXPECT_FALSE(grids.unitGrid[17][5]);
  // Cutting -20 / 48 to a whole number gives column 0, so negative positions need their own check.
  unit->x = -20;
  PlaceInOccupancy(unit, false);
  for (const auto& column : grids.unitGrid)
    for (const auto& cell : column) EXPECT_FALSE(cell);
}

// The loader's reset when a location loads: the screen left behind is
// forgotten, and this location's units are where they stand.
TEST_F(Occupancy, ANewLocationForgetsTheUnitsOfTheLastOne) {
  auto left = Monster(2, 2);
  auto here = Monster(5, 5);
  here->mapNumber = 41;
  auto hereWalking = Monster(7, 5);
  hereWalking->mapNumber = 41;
  // Index 1 makes (8, 5) the next waypoint, so the walker keeps two cells.
  GivePath(*hereWalking, {{7, 5}, {8, 5}}, 1);
  hereWalking->x += 10;  // left in mid-step
  auto hero = Monster(9, 9);
  hero->mapNumber = 41;
  progress.player = hero;
  flow.currentMap = 41;

  ResetOccupancy();

  EXPECT_FALSE(grids.unitGrid[2][2]);
  EXPECT_EQ(grids.unitGrid[5][5], here);
  EXPECT_EQ(grids.unitGrid[7][5], hereWalking);
  EXPECT_EQ(grids.unitGrid[8][5], hereWalking);  // still its to enter
  EXPECT_FALSE(grids.unitGrid[9][9]);            // the hero holds no tile
  int held = 0;
  for (const auto& column : grids.unitGrid)
    for (const auto& cell : column) held += cell ? 1 : 0;
  EXPECT_EQ(held, 3);
}

TEST_F(Occupancy, ANewLocationKeepsItsOwnSubLocationApart) {
  auto sub0 = Monster(2, 2);
  auto sub1 = Monster(3, 3);
  sub1->mapSub = 1;
  flow.currentSub = 1;
  ResetOccupancy();
  EXPECT_FALSE(grids.unitGrid[2][2]);
  EXPECT_EQ(grids.unitGrid[3][3], sub1);
}

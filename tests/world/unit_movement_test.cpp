/*
 * Drives units across the fixture's lit, empty room and checks where they stand, which tiles they
 * hold and what their path status becomes. MoveTowardWaypoint is tested alone as a single step;
 * StepUnit and PlanUnitPath are tested on one unit with a path or a goal; UpdateUnitPaths runs the
 * whole unit list for a frame. Where units must meet on a given tile, Monster places them and
 * GivePath writes their paths by hand. Positions and grids.unitGrid have to agree, so a test that
 * shifts a unit itself must call PlaceInOccupancy afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "room_fixture.h"

using UnitMovement = RoomTest;

// One step: start and waypoint in pixels, speed in pixels a step, and the position expected
// afterwards.
struct MoveCase {
  float x, y;
  int waypointX, waypointY;
  float speed;
  float expectX, expectY;
};

class MoveStep : public RoomTest, public ::testing::WithParamInterface<MoveCase> {};

// tileCentreX and tileCentreY must take the waypoint's value on every step, even while the unit is
// still short of it: in the first case x is 25 but tileCentreX is already 72.
TEST_P(MoveStep, StepsTowardTheWaypointAndLandsOnItExactly) {
  const MoveCase& c = GetParam();
  Tunit unit;
  unit.x = c.x;
  unit.y = c.y;
  unit.waypointX = c.waypointX;
  unit.waypointY = c.waypointY;
  unit.speed = c.speed;
  MoveTowardWaypoint(unit);
  EXPECT_NEAR(unit.x, c.expectX, 1e-4);
  EXPECT_NEAR(unit.y, c.expectY, 1e-4);
  EXPECT_EQ(unit.tileCentreX, static_cast<float>(c.waypointX));
  EXPECT_EQ(unit.tileCentreY, static_cast<float>(c.waypointY));
}

// With 12 pixels left at speed 15, or 0.5 at speed 1, the step is cut short at the waypoint. On a
// diagonal the speed is the length of the whole step, so each axis gains 1 / sqrt(2) = 0.70711.
// The last case starts on its waypoint, where the distance is 0 and gives no direction.
INSTANTIATE_TEST_SUITE_P(Cases, MoveStep,
                         ::testing::Values(MoveCase{24, 24, 72, 24, 1, 25, 24}, MoveCase{72, 24, 24, 24, 2, 70, 24},
                                           MoveCase{24, 72, 24, 24, 1, 24, 71},
                                           MoveCase{71.5f, 24, 72, 24, 1, 72, 24},
                                           MoveCase{24, 24, 72, 72, 1, 24.70711f, 24.70711f},
                                           MoveCase{24, 24, 72, 24, 15, 39, 24},  // Vashek's dash
                                           MoveCase{60, 24, 72, 24, 15, 72, 24}, MoveCase{72, 24, 72, 24, 1, 72, 24}));

TEST_F(UnitMovement, ADiagonalWalkEndsExactlyOnTheWaypoint) {
  Tunit unit;
  unit.x = unit.y = 24;
  unit.waypointX = unit.waypointY = 72;
  unit.speed = 1;
  int steps = 0;
  // The bound of 100 turns a unit that never lands into a failed count instead of an endless loop.
  // The way is about 67.88 pixels, so 67 full steps leave 0.88 and the 68th is cut to that.
  // Comparing floats with 72 works because the last step must land exactly.
  while ((unit.x != 72 || unit.y != 72) && steps < 100) {
    MoveTowardWaypoint(unit);
    steps++;
  }
  EXPECT_EQ(steps, 68);  // 48 * sqrt(2) pixels at 1 pixel a frame
  EXPECT_EQ(unit.x, 72.0f);
  EXPECT_EQ(unit.y, 72.0f);
}

// Waypoint 0 is where the unit already stands, so the first free StepUnit goes on to index 1 and
// takes a pixel in the same call, from 168 to 169. A flinch must hold back both.
TEST_F(UnitMovement, AFlinchingUnitDoesNotStep) {
  auto unit = Monster(3, 3);
  GivePath(*unit, {{3, 3}, {4, 3}}, 0);
  unit->hurt = 1;
  StepUnit(unit);
  EXPECT_EQ(unit->pathIndex, 0);
  EXPECT_EQ(unit->x, 3 * 48 + 24);
  unit->hurt = -1;
  StepUnit(unit);
  EXPECT_EQ(unit->pathIndex, 1);
  EXPECT_EQ(unit->x, 3 * 48 + 25);
  EXPECT_EQ(grids.unitGrid[4][3], unit);  // the tile it steps to is reserved
  EXPECT_EQ(grids.unitGrid[3][3], unit);
}

TEST_F(UnitMovement, ArrivingFreesTheTileLeftBehind) {
  auto unit = Monster(3, 3);
  GivePath(*unit, {{3, 3}, {4, 3}}, 0);
  // The 48 pixels need about 48 frames at speed 1; 60 leaves room for the arrival and still ends
  // the loop if the unit gets stuck.
  for (int frame = 0; frame < 60 && unit->pathStatus == pathFollowing; frame++) StepUnit(unit);
  EXPECT_EQ(unit->pathStatus, pathIdle);
  EXPECT_EQ(unit->x, 4 * 48 + 24);
  EXPECT_EQ(grids.unitGrid[4][3], unit);
  EXPECT_FALSE(grids.unitGrid[3][3]);
}

// Two units meet on a row: the one about to step onto the other's tile,
// while the other walks toward it, plans around it.
TEST_F(UnitMovement, AUnitComingHeadOnIsWalkedAround) {
  auto unit = Monster(4, 5);
  auto other = Monster(5, 5);
  // Index 2 makes (4, 5), the tile under unit, the next one for other.
  GivePath(*other, {{6, 5}, {5, 5}, {4, 5}, {3, 5}}, 2);
  // GivePath leaves the goal alone, so it is set here to the centre of the path's last tile; the
  // new plan must still end there.
  unit->goalX = 7 * 48 + 24;
  unit->goalY = 5 * 48 + 24;
  GivePath(*unit, {{4, 5}, {5, 5}, {6, 5}, {7, 5}}, 0);
  pathFinder->AdvancePath(unit);
  EXPECT_EQ(unit->pathStatus, pathFollowing);
  EXPECT_EQ(unit->blocker.lock(), other);
  EXPECT_EQ(unit->pathIndex, 0);
  EXPECT_NE(WaypointTile(*unit, 1), (Tile{5, 5}));
  EXPECT_EQ(WaypointTile(*unit, unit->pathLength), (Tile{7, 5}));
}

// Behind a unit walking the same way: wait, and go on once the tile is free.
TEST_F(UnitMovement, AUnitBehindAnotherWaitsAndResumes) {
  auto unit = Monster(3, 5);
  auto ahead = Monster(4, 5);
  GivePath(*ahead, {{4, 5}, {5, 5}, {6, 5}, {7, 5}}, 1);
  unit->goalX = 6 * 48 + 24;
  unit->goalY = 5 * 48 + 24;
  GivePath(*unit, {{3, 5}, {4, 5}, {5, 5}, {6, 5}}, 0);
  StepUnit(unit);
  EXPECT_EQ(unit->pathStatus, pathWaiting);
  // The index already names the held tile although the unit has not left its own; the wait is for
  // that waypoint.
  EXPECT_EQ(unit->pathIndex, 1);
  EXPECT_EQ(unit->x, 3 * 48 + 24);  // no step while waiting

  PlanUnitPath(unit);
  EXPECT_EQ(unit->pathStatus, pathWaiting);  // still there

  ahead->x += 48;  // it has reached the next tile
  // Changing x alone would leave (4, 5) held in the grid, and the waiting unit could not claim it.
  PlaceInOccupancy(ahead, false);
  PlanUnitPath(unit);
  EXPECT_EQ(unit->pathStatus, pathFollowing);
  EXPECT_EQ(grids.unitGrid[4][5], unit);
  StepUnit(unit);
  EXPECT_EQ(unit->x, 3 * 48 + 25);
}

TEST_F(UnitMovement, AWaitingUnitPlansAroundABlockerThatStopped) {
  auto unit = Monster(3, 5);
  auto ahead = Monster(4, 5);
  GivePath(*ahead, {{4, 5}, {5, 5}, {6, 5}}, 1);
  unit->goalX = 6 * 48 + 24;
  unit->goalY = 5 * 48 + 24;
  GivePath(*unit, {{3, 5}, {4, 5}, {5, 5}, {6, 5}}, 0);
  StepUnit(unit);
  ASSERT_EQ(unit->pathStatus, pathWaiting);
  // An idle blocker is not about to clear the tile, so waiting on could last forever; the changed
  // status alone must make the next plan go around.
  ahead->pathStatus = pathIdle;
  PlanUnitPath(unit);
  EXPECT_EQ(unit->pathStatus, pathFollowing);
  EXPECT_EQ(unit->blocker.lock(), ahead);
  EXPECT_NE(WaypointTile(*unit, 1), (Tile{4, 5}));
}

// From (4, 4) to (5, 5) the step passes between (5, 4) and (4, 5). One of them being held does not
// block it, but one unit holding both is crossing the same gap. A unit on the target tile itself
// is reported ahead of the crossing one.
TEST_F(UnitMovement, ADiagonalStepBetweenTilesOneUnitHoldsIsBlocked) {
  auto unit = Monster(4, 4);
  GivePath(*unit, {{4, 4}, {5, 5}}, 1);
  auto crossing = Monster(5, 4);
  EXPECT_FALSE(pathFinder->FindBlocker(*unit));
  grids.unitGrid[4][5] = crossing;  // it steps from (5, 4) to (4, 5)
  EXPECT_EQ(pathFinder->FindBlocker(*unit), crossing);
  grids.unitGrid[5][5] = Monster(8, 8);
  EXPECT_EQ(pathFinder->FindBlocker(*unit), grids.unitGrid[5][5]);
}

TEST_F(UnitMovement, AUnitThatCannotMovePlansNothing) {
  for (int kind : {-24, -29}) {
    auto unit = Monster(3, 3);
    unit->kind = kind;
    unit->speed = 0;
    PlanUnitPath(unit);
    EXPECT_EQ(unit->pathStatus, pathIdle) << kind;
    EXPECT_EQ(unit->goalX, 0) << kind;
    // No neighbouring tile may be reserved either, or a unit that stays put would block others
    // there.
    for (int x = 2; x <= 4; x++)
      for (int y = 2; y <= 4; y++)
        if (x != 3 || y != 3) {
          EXPECT_FALSE(grids.unitGrid[x][y]) << kind;
        }
  }
}

TEST_F(UnitMovement, AWandererPicksAGoalInTheRoomAndTurnsToIt) {
  for (uint32_t seed = 1; seed <= 40; seed++) {
    // A fresh state for each seed removes the last round's monster from list and grid. SetUp seeds
    // with 7 itself, so SeedRnd has to come after it.
    SetUp();
    SeedRnd(seed);
    auto unit = Monster(8, 5);
    const int startFacing = seed % 2 ? 1 : 2;
    unit->facing = startFacing;
    unit->animFrame = 3;
    PlanUnitPath(unit);
    ASSERT_GE(unit->goalX, 0);
    ASSERT_LE(unit->goalX, 815);
    ASSERT_GE(unit->goalY, 0);
    ASSERT_LE(unit->goalY, 575);
    EXPECT_EQ(unit->pathStatus, pathFollowing);
    const bool right = static_cast<float>(unit->goalX) >= unit->x;
    EXPECT_EQ(unit->facing, right ? 2 : 1) << seed;
    const bool turned = startFacing != unit->facing;
    // A turn restarts the animation at frame 1 facing right or 0 facing left; without a turn the 3
    // set above must survive.
    EXPECT_EQ(unit->animFrame, turned ? (right ? 1 : 0) : 3) << seed;
  }
}

TEST_F(UnitMovement, AProvokedOrDeadUnitDoesNotTurn) {
  auto unit = Monster(0, 5);  // every goal lies to its right but x = 0..23
  unit->state = unitProvoked;
  SeedRnd(3);
  PlanUnitPath(unit);
  EXPECT_EQ(unit->facing, 1);
  EXPECT_EQ(unit->animFrame, 0);
}

// Each of the three still units fails just one condition: map, sub-location or light. A goalX
// still at 0 shows that no goal was even drawn for them.
TEST_F(UnitMovement, OnlyUnitsOfThisLocationOnLitTilesMove) {
  auto here = Monster(2, 2);
  auto otherMap = Monster(4, 4);
  otherMap->mapNumber = 41;
  auto otherSub = Monster(6, 6);
  otherSub->mapSub = 1;
  auto inTheDark = Monster(8, 8);
  grids.tileVisible[8][8] = 0;
  UpdateUnitPaths();
  EXPECT_NE(here->pathStatus, pathIdle);
  for (const auto& still : {otherMap, otherSub, inTheDark}) {
    EXPECT_EQ(still->pathStatus, pathIdle);
    EXPECT_EQ(still->goalX, 0);
  }
}

TEST_F(UnitMovement, NothingMovesBeforeThePathFinderExists) {
  auto unit = Monster(2, 2);
  pathFinder.reset();
  UpdateUnitPaths();
  EXPECT_EQ(unit->pathStatus, pathIdle);
}

// A crowded room played for a minute: units never stand on a wall, each
// always holds its own tile, so no two share one, and they all get about.
TEST_F(UnitMovement, AWanderingCrowdKeepsToFloorAndNeverShares) {
  DrawRoom({"#################", "#...............#", "#..##.....#.....#", "#..#......#..#..#",
            "#.....##.....#..#", "#...............#", "#..#....##......#", "#..#.........#..#",
            "#.....#...##...##", "#....##.........#", "#...............#", "#################"});
  std::vector<std::shared_ptr<Tunit>> crowd;
  for (Tile at : {Tile{1, 1}, Tile{2, 1}, Tile{1, 2}, Tile{8, 5}, Tile{9, 5}, Tile{14, 10}, Tile{15, 10}, Tile{4, 9}})
    crowd.push_back(Monster(at.x, at.y));
  // One faster unit catches up with the others, so waiting and walking around come up more often.
  crowd[3]->speed = 2;
  std::vector<int> tilesVisited(crowd.size(), 0);
  std::vector<Tile> last(crowd.size());
  for (size_t i = 0; i < crowd.size(); i++) last[i] = TileAt(crowd[i]->x, crowd[i]->y);
  for (int frame = 0; frame < 3600; frame++) {
    UpdateUnitPaths();
    for (size_t i = 0; i < crowd.size(); i++) {
      const Tile here = TileAt(crowd[i]->x, crowd[i]->y);
      ASSERT_EQ(grids.blockGrid[here.x][here.y], 0) << "frame " << frame << " unit " << i;
      // The grid has one entry a tile, so finding each unit in its own entry also proves that no
      // two stand on the same tile.
      ASSERT_EQ(grids.unitGrid[here.x][here.y], crowd[i]) << "frame " << frame << " unit " << i;
      if (!(here == last[i])) tilesVisited[i]++;
      last[i] = here;
    }
  }
  // This counts tile changes, not different tiles. At speed 1 a straight tile takes 48 frames, so
  // 3600 frames allow about 75; more than 10 leaves ample room for waiting but catches a unit that
  // is stuck.
  for (size_t i = 0; i < crowd.size(); i++) EXPECT_GT(tilesVisited[i], 10) << "unit " << i;
}

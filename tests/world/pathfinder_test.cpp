/*
 * Tests the path search over a room of 17 columns and 12 rows, with tiles of 48 pixels. A test
 * sets walls in grids.blockGrid, places units, asks for a path and reads back the status and the
 * waypoints written into the unit. Other units block the way or not depending on how near they are
 * and whether they walk or stand. Searches share their mark grids and tell their own marks from
 * old ones by pathSearch.searchStamp, which goes up by five with each search that runs.
 */
#include <gtest/gtest.h>

#include "room_fixture.h"

using PathFinder = RoomTest;

TEST_F(PathFinder, StartTileEqualToGoalIsAPathOfNoSteps) {
  auto unit = Monster(4, 4);
  // Old values, so the zeros below show that the call reset them.
  unit->pathLength = 5;
  unit->pathIndex = 3;
  // The goal is in pixels: 194 and 239 both lie in tile 4, which covers 192 to 239.
  EXPECT_EQ(pathFinder->FindPath(unit, 4 * 48 + 2, 4 * 48 + 47), pathFollowing);
  EXPECT_EQ(unit->pathLength, 0);
  EXPECT_EQ(unit->pathIndex, 0);
  EXPECT_EQ(WaypointTile(*unit, 0), (Tile{4, 4}));
}

TEST_F(PathFinder, WritesEveryStepFromStartToGoal) {
  auto unit = Monster(2, 5);
  ASSERT_EQ(Find(unit, {6, 5}), pathFollowing);
  EXPECT_EQ(Path(*unit), (std::vector<Tile>{{2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}}));
  EXPECT_EQ(unit->pathIndex, 0);
  // Five tiles, the start included, at four elements each.
  EXPECT_EQ(unit->pathWaypoints.size(), 5u * 4u);
}

// The unit starts at (4, 4), and path includes that tile.
struct CornerCase {
  Tile goal;
  std::vector<Tile> walls;
  std::vector<Tile> path;
};

class CornerRule : public RoomTest, public ::testing::WithParamInterface<CornerCase> {};

// A diagonal step never brushes a wall: the unit goes round it in two
// straight steps instead.
TEST_P(CornerRule, DiagonalStepsNeverCutPastAWall) {
  for (Tile wall : GetParam().walls) grids.blockGrid[wall.x][wall.y] = 1;
  auto unit = Monster(4, 4);
  ASSERT_EQ(Find(unit, GetParam().goal), pathFollowing);
  EXPECT_EQ(Path(*unit), GetParam().path);
}

// With no wall the step to (5, 5) is a single diagonal. A wall at (5, 4) touches that diagonal, so
// the path goes by (4, 5); a wall at (4, 5) sends it by (5, 4).
INSTANTIATE_TEST_SUITE_P(
    Cases, CornerRule,
    ::testing::Values(CornerCase{{5, 5}, {}, {{4, 4}, {5, 5}}},
                      CornerCase{{5, 5}, {{5, 4}}, {{4, 4}, {4, 5}, {5, 5}}},
                      CornerCase{{5, 5}, {{4, 5}}, {{4, 4}, {5, 4}, {5, 5}}},
                      CornerCase{{3, 3}, {{3, 4}}, {{4, 4}, {4, 3}, {3, 3}}},
                      CornerCase{{5, 3}, {{4, 3}}, {{4, 4}, {5, 4}, {5, 3}}},
                      CornerCase{{3, 5}, {{4, 5}}, {{4, 4}, {3, 4}, {3, 5}}}));

TEST_F(PathFinder, AUnitOnACornerTileDoesNotStopTheDiagonal) {
  // The same tile as the wall in the second corner case, but a unit there does not forbid the
  // diagonal.
  Monster(5, 4, pathIdle);
  auto unit = Monster(4, 4);
  ASSERT_EQ(Find(unit, {5, 5}), pathFollowing);
  EXPECT_EQ(Path(*unit), (std::vector<Tile>{{4, 4}, {5, 5}}));
}

// A neighbour's tile is left out of the search whether it stands or walks.
TEST_F(PathFinder, TilesOfAdjacentUnitsAreCrowdedForOneSearch) {
  for (int status : {pathIdle, pathFollowing}) {
    // Clears the units and marks of the first round before the second status is tried.
    SetUp();
    auto neighbour = Monster(5, 5, status);
    auto unit = Monster(4, 5);
    ASSERT_EQ(Find(unit, {6, 5}), pathFollowing) << status;
    // Going round costs no extra step: one diagonal out of row 5 and one back.
    EXPECT_EQ(unit->pathLength, 2) << status;
    EXPECT_NE(WaypointTile(*unit, 1), (Tile{5, 5})) << status;
    // The mark is a stamp of this search, two below its final value. Later searches use higher
    // stamps, so it lapses without being cleared.
    EXPECT_EQ(grids.crowdMarks[5][5], pathSearch.searchStamp - 2);
    // And the other way round.
    ASSERT_EQ(Find(neighbour, {3, 5}), pathFollowing) << status;
    EXPECT_NE(WaypointTile(*neighbour, 1), (Tile{4, 5})) << status;
  }
}

TEST_F(PathFinder, AWalkingUnitFurtherAwayIsWalkedThrough) {
  // Two tiles from the asker, so not a neighbour; the straight path runs over its tile.
  Monster(6, 5, pathFollowing);
  auto unit = Monster(4, 5);
  ASSERT_EQ(Find(unit, {8, 5}), pathFollowing);
  EXPECT_EQ(Path(*unit), (std::vector<Tile>{{4, 5}, {5, 5}, {6, 5}, {7, 5}, {8, 5}}));
}

// A corridor of row 5, columns 2 to 10, walled all round.
static void DrawCorridor() {
  std::vector<std::string> rows(gridRows, std::string(gridColumns, '#'));
  rows[5] = "##.........######";
  DrawRoom(rows);
}

TEST_F(PathFinder, AStandingUnitTwoTilesAheadClosesACorridor) {
  DrawCorridor();
  // Not adjacent, but standing units block from further off, and the walls leave no way round.
  Monster(5, 5, pathIdle);
  auto unit = Monster(3, 5);
  EXPECT_EQ(Find(unit, {8, 5}), pathNone);
  EXPECT_EQ(unit->pathLength, 0);
}

TEST_F(PathFinder, AWalkingUnitTwoTilesAheadLeavesTheCorridorOpen) {
  DrawCorridor();
  // Only the status differs from the test before: a unit that walks is expected to move on, so the
  // path runs through it.
  Monster(5, 5, pathFollowing);
  auto unit = Monster(3, 5);
  ASSERT_EQ(Find(unit, {8, 5}), pathFollowing);
  EXPECT_EQ(unit->pathLength, 5);
}

// The walls are set first, then a path to asked must end at reached.
struct GoalCase {
  std::vector<Tile> walls;
  Tile asked;
  Tile reached;
};

class GoalOnAWall : public RoomTest, public ::testing::WithParamInterface<GoalCase> {};

// The goal moves to the first usable tile 1, 2, ... tiles up, down, left,
// right of it.
TEST_P(GoalOnAWall, MovesToTheNearestFreeTileStraightAround) {
  for (Tile wall : GetParam().walls) grids.blockGrid[wall.x][wall.y] = 1;
  auto unit = Monster(1, 1);
  ASSERT_EQ(Find(unit, GetParam().asked), pathFollowing);
  EXPECT_EQ(Path(*unit).back(), GetParam().reached);
}

// The cases close the tiles around (8, 5) one by one in the order of the search: up, down, left,
// right. When all four are walls the search widens to two tiles and takes (8, 3), up again. In the
// last case up is a wall and down is off the room, so left is taken.
INSTANTIATE_TEST_SUITE_P(
    Cases, GoalOnAWall,
    ::testing::Values(GoalCase{{{8, 5}}, {8, 5}, {8, 4}},
                      GoalCase{{{8, 5}, {8, 4}}, {8, 5}, {8, 6}},
                      GoalCase{{{8, 5}, {8, 4}, {8, 6}}, {8, 5}, {7, 5}},
                      GoalCase{{{8, 5}, {8, 4}, {8, 6}, {7, 5}}, {8, 5}, {9, 5}},
                      GoalCase{{{8, 5}, {8, 4}, {8, 6}, {7, 5}, {9, 5}}, {8, 5}, {8, 3}},
                      // Up from the top row is off the room: down comes next.
                      GoalCase{{{8, 0}}, {8, 0}, {8, 1}},
                      GoalCase{{{16, 11}, {16, 10}}, {16, 11}, {15, 11}}));

TEST_F(PathFinder, AGoalOnAStandingUnitMovesAndOneOnAWalkingUnitStays) {
  auto standing = Monster(8, 5, pathIdle);
  auto unit = Monster(1, 1);
  ASSERT_EQ(Find(unit, {8, 5}), pathFollowing);
  EXPECT_EQ(Path(*unit).back(), (Tile{8, 4}));
  // Nothing but the holder's status changes between the two searches, and the goal then stays on
  // its tile.
  standing->pathStatus = pathFollowing;
  ASSERT_EQ(Find(unit, {8, 5}), pathFollowing);
  EXPECT_EQ(Path(*unit).back(), (Tile{8, 5}));
}

TEST_F(PathFinder, NoUsableTileWithinTenTilesGivesNoPathAndKeepsTheOldPath) {
  DrawRoom(std::vector<std::string>(gridRows, std::string(gridColumns, '#')));
  auto unit = Monster(1, 1);
  // An old path of two steps: the call gives up before it clears anything, so length and index
  // stay as set.
  GivePath(*unit, {{1, 1}, {2, 1}, {3, 1}}, 2);
  EXPECT_EQ(Find(unit, {8, 5}), pathNone);
  EXPECT_EQ(unit->pathLength, 2);
  EXPECT_EQ(unit->pathIndex, 2);
}

struct OffRoomCase {
  int goalPxX, goalPxY;
  bool searched;  // the search ran (and cleared the path) before failing
};

class GoalOffTheRoom : public RoomTest, public ::testing::WithParamInterface<OffRoomCase> {};

TEST_P(GoalOffTheRoom, GivesNoPath) {
  auto unit = Monster(3, 3);
  GivePath(*unit, {{3, 3}, {4, 3}, {5, 3}}, 1);
  // Tells the two kinds of failure apart: a goal refused at once leaves the stamp alone, while a
  // search that ran has moved it by five.
  const int stampBefore = pathSearch.searchStamp;
  EXPECT_EQ(pathFinder->FindPath(unit, GetParam().goalPxX, GetParam().goalPxY), pathNone);
  if (GetParam().searched) {
    EXPECT_EQ(unit->pathLength, 0);
    EXPECT_EQ(unit->pathIndex, 0);
    EXPECT_EQ(pathSearch.searchStamp, stampBefore + 5);
  } else {
    EXPECT_EQ(unit->pathLength, 2);
    EXPECT_EQ(unit->pathIndex, 1);
    EXPECT_EQ(pathSearch.searchStamp, stampBefore);
  }
  EXPECT_EQ(WaypointTile(*unit, 2), (Tile{5, 3}));  // the buffer keeps its old path
}

// Column -1 and column 18 are refused at once. Column 17, one past the last, is let in: 17 * 48 +
// 24 = 840 is searched for and not reached. Rows follow the same rule, with 12 let in and 13
// refused.
INSTANTIATE_TEST_SUITE_P(Cases, GoalOffTheRoom,
                         ::testing::Values(OffRoomCase{-48, 100, false}, OffRoomCase{100, -48, false},
                                           OffRoomCase{18 * 48, 100, false}, OffRoomCase{100, 13 * 48, false},
                                           // One past the last column or row: searched in full.
                                           OffRoomCase{17 * 48 + 24, 5 * 48 + 24, true},
                                           OffRoomCase{5 * 48 + 24, 12 * 48 + 24, true},
                                           OffRoomCase{17 * 48, 12 * 48, true}));

TEST_F(PathFinder, AStampPastItsLimitStartsAgainWithNothingStale) {
  auto unit = Monster(4, 5);
  // Marks left from long ago that equal the stamps of the next search.
  pathFinder->listStamp[pathFinder->Cell(5, 5)] = 15;
  grids.crowdMarks[5][5] = 13;
  // One past the limit makes the stamp start again at 10, and this search takes it to 15. The two
  // marks above would then look new and shut (5, 5) unless old marks are wiped, so the path
  // through that tile proves the wipe.
  pathSearch.searchStamp = searchStampLimit + 1;
  ASSERT_EQ(Find(unit, {6, 5}), pathFollowing);
  EXPECT_EQ(pathSearch.searchStamp, 15);
  EXPECT_EQ(Path(*unit), (std::vector<Tile>{{4, 5}, {5, 5}, {6, 5}}));
}

TEST_F(PathFinder, AStampAtItsLimitGoesOn) {
  auto unit = Monster(4, 5);
  // The limit itself is still allowed; the restart comes only above it.
  pathSearch.searchStamp = searchStampLimit;
  ASSERT_EQ(Find(unit, {6, 5}), pathFollowing);
  EXPECT_EQ(pathSearch.searchStamp, searchStampLimit + 5);
}

TEST_F(PathFinder, AWalledOffGoalExhaustsTheSearch) {
  // Column 8 is a wall from top to bottom, so the search must end by running out of tiles.
  DrawRoom({"........#........", "........#........", "........#........", "........#........",
            "........#........", "........#........", "........#........", "........#........",
            "........#........", "........#........", "........#........", "........#........"});
  auto unit = Monster(2, 5);
  EXPECT_EQ(Find(unit, {12, 5}), pathNone);
}

TEST_F(PathFinder, FindsTheWayThroughAWindingRoom) {
  // Each odd column is a wall with one gap, by turns in the bottom and the top row, so the only
  // way is down one lane and up the next.
  DrawRoom({".#...#...#...#...", ".#.#.#.#.#.#.#.#.", ".#.#.#.#.#.#.#.#.", ".#.#.#.#.#.#.#.#.",
            ".#.#.#.#.#.#.#.#.", ".#.#.#.#.#.#.#.#.", ".#.#.#.#.#.#.#.#.", ".#.#.#.#.#.#.#.#.",
            ".#.#.#.#.#.#.#.#.", ".#.#.#.#.#.#.#.#.", ".#.#.#.#.#.#.#.#.", "...#...#...#...#."});
  auto unit = Monster(0, 0);
  ASSERT_EQ(Find(unit, {16, 11}), pathFollowing);
  const auto path = Path(*unit);
  EXPECT_EQ(path.back(), (Tile{16, 11}));
  for (size_t i = 1; i < path.size(); i++) {
    EXPECT_EQ(grids.blockGrid[path[i].x][path[i].y], 0) << path[i];
    EXPECT_LE(std::abs(path[i].x - path[i - 1].x), 1);
    EXPECT_LE(std::abs(path[i].y - path[i - 1].y), 1);
  }
  // Down and up nine lanes of 11 steps, with 8 crossings of 2 between them.
  EXPECT_EQ(unit->pathLength, 9 * 11 + 8 * 2);
}

struct TakenCase {
  const char* what;
  int wall;
  int holderStatus;  // -1: the tile is empty
  // Makes the holder the unit recorded as the asker's blocker.
  bool holderIsBlocker;
  bool askerIsPlayer;
  // Puts the asker itself on the tile, whether or not it is the player.
  bool playerHoldsTile;
  int taken;
};

class TileTaken : public RoomTest, public ::testing::WithParamInterface<TakenCase> {};

TEST_P(TileTaken, TellsWhetherATileCanBeAGoal) {
  const TakenCase& c = GetParam();
  auto asker = Monster(1, 1);
  grids.blockGrid[6][6] = c.wall;
  if (c.holderStatus >= 0) {
    auto holder = Monster(6, 6, c.holderStatus);
    if (c.holderIsBlocker) asker->blocker = holder;
  }
  if (c.askerIsPlayer) progress.player = asker;
  // Comes after the holder is placed, since both write the same cell.
  if (c.playerHoldsTile) grids.unitGrid[6][6] = asker;
  EXPECT_EQ(pathFinder->IsTileTaken(*asker, 6, 6), c.taken) << c.what;
}

// A walking unit leaves the tile free unless it is the asker's blocker; a standing or waiting one
// takes it. A wall is taken for the player too, except where the player holds that very tile.
INSTANTIATE_TEST_SUITE_P(
    Cases, TileTaken,
    ::testing::Values(TakenCase{"free floor", 0, -1, false, false, false, 0},
                      TakenCase{"floor the asker holds", 0, -1, false, false, true, 0},
                      TakenCase{"a walking unit", 0, pathFollowing, false, false, false, 0},
                      TakenCase{"the walking blocker", 0, pathFollowing, true, false, false, 1},
                      TakenCase{"a standing unit", 0, pathIdle, false, false, false, 1},
                      TakenCase{"a waiting unit", 0, pathWaiting, false, false, false, 1},
                      TakenCase{"a wall", 1, -1, false, false, false, 1},
                      TakenCase{"a wall, for the player", 1, -1, false, true, false, 1},
                      TakenCase{"a wall the player holds", 1, -1, false, true, true, 0}));

// A 0 does not mean the tile can be used: the goal at (8, 0) above still passes over the tile off
// the top, so the room's bounds are a separate check.
TEST_F(PathFinder, TilesOffTheRoomAreNeverTaken) {
  auto unit = Monster(1, 1);
  for (Tile tile : {Tile{-1, 0}, Tile{0, -1}, Tile{17, 5}, Tile{5, 12}})
    EXPECT_EQ(pathFinder->IsTileTaken(*unit, tile.x, tile.y), 0) << tile;
}

TEST_F(PathFinder, AUnitOffTheRoomFindsNoPath) {
  auto unit = Monster(1, 1);
  // Cutting -30 / 48 to a whole number would give column 0, a real tile, so the start must be
  // refused by its pixel position.
  unit->x = -30;
  EXPECT_EQ(Find(unit, {3, 3}), pathNone);
}

TEST_F(PathFinder, ARecordWithoutAWaypointBufferGetsOne) {
  auto unit = Monster(4, 4);
  // Even a path of no steps writes its start tile, so the buffer has to grow to one waypoint
  // first.
  unit->pathWaypoints.clear();  // as a unit rebuilt from a saved line
  ASSERT_EQ(Find(unit, {4, 4}), pathFollowing);
  EXPECT_EQ(WaypointTile(*unit, 0), (Tile{4, 4}));
}

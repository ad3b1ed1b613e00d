/*
 * Checks which layout colours count as a room, and that a visit marks each cell matching both
 * floor and map until a reset. The cells live in global state, so the second test clears it before
 * and after.
 */
#include <gtest/gtest.h>

#include "state/game_state.h"
#include "world/mini_map.h"

TEST(MiniMap, WhichLayoutPixelsShowARoom) {
  const struct {
    int r, g, b;
    bool room;
  } cases[] = {{255, 10, 0, false}, {0, 10, 255, false}, {40, 0, 40, false}, {254, 10, 254, true}, {0, 1, 0, true}};
  for (const auto& c : cases) EXPECT_EQ(LayoutPixelShowsMap(c.r, c.g, c.b), c.room) << c.r << "," << c.g << "," << c.b;
}

TEST(MiniMap, EnteringARoomMarksItsCellsOfThatFloorOnly) {
  ResetAllState();
  auto cell = [](int floor, int map) {
    auto c = std::make_shared<TminiMapCell>();
    c->floor = floor;
    c->map = map;
    world.miniMapCells.Add(c);
    return c;
  };
  auto a = cell(3, 20), b = cell(3, 20), other = cell(4, 20), neighbour = cell(3, 21);
  MarkMiniMapVisited(3, 20);
  EXPECT_EQ(a->visited, 1);
  EXPECT_EQ(b->visited, 1);
  EXPECT_EQ(other->visited, 0);
  EXPECT_EQ(neighbour->visited, 0);
  ResetMiniMapVisits();
  EXPECT_EQ(a->visited, 0);
  EXPECT_EQ(world.miniMapCells.Count(), 4u);  // a new game keeps the cells
  ResetAllState();
}

#include <gtest/gtest.h>

#include "state/record_list.h"

struct Rec {
  int id;
};

// A monster may die inside its own update; the walk must go on with the
// others, skip the dead, and still visit what is born during the walk.
TEST(RecordList, RemovalAndAdditionDuringAWalk) {
  RecordList<Rec> list;
  for (int i = 1; i <= 5; i++) list.Add(std::make_shared<Rec>(Rec{i}));
  std::vector<int> visited;
  list.Walk([&](const std::shared_ptr<Rec>& r) {
    visited.push_back(r->id);
    if (r->id == 2) list.Remove(r.get());                               // removes itself
    if (r->id == 3) list.Remove(list.items[3].get());                   // removes one not yet walked (4)
    if (r->id == 5) list.Add(std::make_shared<Rec>(Rec{6}));            // a newcomer is walked too
  });
  EXPECT_EQ(visited, (std::vector<int>{1, 2, 3, 5, 6}));
  EXPECT_EQ(list.Count(), 4u);
  EXPECT_EQ(list.items.size(), 4u);  // gaps closed once the walk ended
  list.Clear();
  EXPECT_EQ(list.Count(), 0u);
}

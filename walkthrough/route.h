// The intended way through the game, content/world/route.tsv: one step a
// line, "map<TAB>goal<TAB>argument<TAB>note". It is the game's walkthrough
// for people and the plan the automated player follows.
#pragma once

#include <string>
#include <vector>

// The item a "buy potions N" step asks for: healing potions, largest first;
// a "buy elixirs N" step: elixirs, a kind not yet carried and the strongest first.
constexpr int anyHealingPotion = 0;
constexpr int anyElixir = -1;

struct RouteStep {
  int line = 0;
  int map = 0, sub = 0;  // where the step happens
  std::string goal;      // go, clear, open-doors, loot, take, levers, pull, unlock, break, buy, shop,
                         // save, wake, kill-vashek
  int target = 0, targetSub = 0;  // go / break: the location; take / buy: the item id
  int count = 0;                  // buy: how many; shop: the gold he keeps
  std::string note;
};

// Reads the whole route; on a malformed line returns false with a message
// naming the file and line.
bool ReadRoute(const std::string& path, std::vector<RouteStep>& steps, std::string& error);

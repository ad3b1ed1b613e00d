#include "key_order.h"

#include <algorithm>
#include <set>
#include <vector>

#include "world/doors.h"
#include "world_check.h"

namespace {

// Something the hero must have or have done: the rooms where it is found,
// and what he needs first to take it there.
struct Token {
  const char* name;
  int item;  // the key a passage of the game asks for, 0 for other things
  std::vector<Location> rooms;
  std::vector<const char*> needs;
};

const Token kTokens[] = {
    {"the Castle key 602", 602, {{7, 0}}, {}},
    {"the Blue key 601", 601, {{13, 0}}, {}},
    {"the Gem key 603", 603, {{28, 0}}, {}},
    {"the Lava key 604", 604, {{26, 0}}, {}},
    {"the red gem 69", 0, {{23, 0}}, {}},
    {"the blue gem 70", 0, {{41, 0}}, {}},
    {"the green gem 68", 0, {{52, 2}}, {}},
    {"Vashek's key 605", 0, {{27, 0}}, {"the red gem 69", "the blue gem 70", "the green gem 68"}},
    {"the blue diamond 74", 0, {{39, 0}}, {}},
    {"the lever code of 50", 0, {{50, 0}}, {}},
    {"the Volcano key 607", 0, {{48, 0}}, {}},
    {"the Moir key 606", 606, {{56, 0}}, {}},
    {"the red diamond 75", 0, {{73, 0}}, {}},
    {"the necklace 705", 0, {{70, 0}}, {"the red diamond 75"}},
    {"the lever of 80", 0, {{80, 0}}, {}},
    {"the Solek key 609", 609, {{78, 0}}, {"the lever of 80"}},
    {"the yellow gem 72", 0, {{87, 0}}, {}},
    {"the Zediv key 610", 0, {{92, 0}}, {}},
    {"two yellow diamonds 76", 0, {{101, 0}, {102, 0}}, {}},
    {"the lever of 98", 0, {{98, 0}}, {"two yellow diamonds 76"}},
    // Either lever may be the drawn one: both must be reachable.
    {"the drawn lever of 109 or 110", 0, {{109, 0}, {110, 0}}, {}},
    {"the lever of 104", 0, {{104, 0}}, {"the drawn lever of 109 or 110"}},
    {"seven green diamonds 73", 0,
     {{112, 0}, {113, 0}, {114, 0}, {115, 0}, {116, 0}, {117, 0}, {118, 0}},
     {}},
    {"the ring 1208", 0, {{121, 0}, {122, 0}, {123, 0}, {124, 0}, {125, 0}, {126, 0}, {127, 0}, {128, 0}}, {}},
};

// A passage that refuses the hero until he has the token, besides those the
// game asks a key for.
struct Gate {
  Location from, to;
  const char* needs;
};

const Gate kGates[] = {
    {{30, 0}, {33, 0}, "the blue diamond 74"},    {{47, 0}, {48, 0}, "the lever code of 50"},
    {{86, 0}, {88, 0}, "the Zediv key 610"},      {{89, 0}, {90, 0}, "the yellow gem 72"},
    {{97, 0}, {103, 0}, "the lever of 98"},       {{108, 0}, {111, 0}, "the lever of 104"},
    {{112, 0}, {119, 0}, "seven green diamonds 73"}, {{129, 0}, {130, 0}, "Vashek's key 605"},
};

// What the way from one location to the next waits for, or null.
const char* Needs(Location from, Location to) {
  if (const int key = PassageKey(from.map, to.map))
    for (const Token& token : kTokens)
      if (token.item == key) return token.name;
  for (const Gate& gate : kGates)
    if (gate.from == from && gate.to == to) return gate.needs;
  return nullptr;
}

struct Play {
  std::set<Location> reached;
  std::set<std::string> held;
};

bool CanTake(const Play& play, const Token& token) {
  return std::all_of(token.rooms.begin(), token.rooms.end(), [&](Location l) { return play.reached.count(l); }) &&
         std::all_of(token.needs.begin(), token.needs.end(), [&](const char* n) { return play.held.count(n); });
}

// Walks from the camp, opening a gate only once its token is held, and
// takes every token whose rooms have all been reached; repeats until
// nothing more can be had.
Play PlayThrough(const World& world) {
  Play play;
  play.reached.insert({1, 0});
  for (bool more = true; more;) {
    more = false;
    for (const Token& token : kTokens)
      if (!play.held.count(token.name) && CanTake(play, token)) more = play.held.insert(token.name).second;
    std::vector<Location> queue(play.reached.begin(), play.reached.end());
    while (!queue.empty()) {
      const Location here = queue.back();
      queue.pop_back();
      for (Location there : WaysOut(world, here)) {
        const char* needs = Needs(here, there);
        if (needs && !play.held.count(needs)) continue;
        if (play.reached.insert(there).second) {
          queue.push_back(there);
          more = true;
        }
      }
    }
  }
  return play;
}

}  // namespace

void CheckKeyOrder(const World& world, Problems& problems) {
  const Play play = PlayThrough(world);
  std::set<std::pair<Location, Location>> told;
  for (const Location here : play.reached)
    for (const Location there : WaysOut(world, here)) {
      const char* needs = Needs(here, there);
      if (!needs || play.held.count(needs) || !told.insert({here, there}).second) continue;
      const Room* room = world.FindRoom(here);
      problems.Error(room ? room->file : world.table.file, 0,
                     "the way from " + LocationName(here) + " to " + LocationName(there) + " needs " + needs +
                         ", which cannot be had before passing it");
    }
}

#include "key_order.h"

#include <algorithm>
#include <set>
#include <vector>

#include "world_check.h"

namespace {

// Something the hero must have or have done: the rooms where it is found,
// and what he needs first to take it there.
struct Token {
  const char* name;
  std::vector<Location> rooms;
  std::vector<const char*> needs;
};

const Token kTokens[] = {
    {"the Castle key 602", {{7, 0}}, {}},
    {"the Blue key 601", {{13, 0}}, {}},
    {"the Gem key 603", {{28, 0}}, {}},
    {"the Lava key 604", {{26, 0}}, {}},
    {"the red gem 69", {{23, 0}}, {}},
    {"the blue gem 70", {{41, 0}}, {}},
    {"the green gem 68", {{52, 2}}, {}},
    {"Vashek's key 605", {{27, 0}}, {"the red gem 69", "the blue gem 70", "the green gem 68"}},
    {"the blue diamond 74", {{39, 0}}, {}},
    {"the lever code of 50", {{50, 0}}, {}},
    {"the Volcano key 607", {{48, 0}}, {}},
    {"the Moir key 606", {{56, 0}}, {}},
    {"the red diamond 75", {{73, 0}}, {}},
    {"the necklace 705", {{70, 0}}, {"the red diamond 75"}},
    {"the lever of 80", {{80, 0}}, {}},
    {"the Solek key 609", {{78, 0}}, {"the lever of 80"}},
    {"the yellow gem 72", {{87, 0}}, {}},
    {"the Zediv key 610", {{92, 0}}, {}},
    {"two yellow diamonds 76", {{101, 0}, {102, 0}}, {}},
    {"the lever of 98", {{98, 0}}, {"two yellow diamonds 76"}},
    // Either lever may be the drawn one: both must be reachable.
    {"the drawn lever of 109 or 110", {{109, 0}, {110, 0}}, {}},
    {"the lever of 104", {{104, 0}}, {"the drawn lever of 109 or 110"}},
    {"seven green diamonds 73",
     {{112, 0}, {113, 0}, {114, 0}, {115, 0}, {116, 0}, {117, 0}, {118, 0}},
     {}},
    {"the ring 1208", {{121, 0}, {122, 0}, {123, 0}, {124, 0}, {125, 0}, {126, 0}, {127, 0}, {128, 0}}, {}},
};

// A passage that refuses the hero until he has the token.
struct Gate {
  Location from, to;
  const char* needs;
};

const Gate kGates[] = {
    {{3, 0}, {4, 0}, "the Castle key 602"},       {{8, 0}, {4, 0}, "the Blue key 601"},
    {{20, 0}, {24, 0}, "the Gem key 603"},        {{28, 0}, {29, 0}, "the Lava key 604"},
    {{30, 0}, {33, 0}, "the blue diamond 74"},    {{47, 0}, {48, 0}, "the lever code of 50"},
    {{59, 0}, {60, 0}, "the Moir key 606"},       {{81, 0}, {82, 0}, "the Solek key 609"},
    {{86, 0}, {88, 0}, "the Zediv key 610"},      {{89, 0}, {90, 0}, "the yellow gem 72"},
    {{97, 0}, {103, 0}, "the lever of 98"},       {{108, 0}, {111, 0}, "the lever of 104"},
    {{112, 0}, {119, 0}, "seven green diamonds 73"}, {{129, 0}, {130, 0}, "Vashek's key 605"},
};

const Gate* GateOf(Location from, Location to) {
  for (const Gate& gate : kGates)
    if (gate.from == from && gate.to == to) return &gate;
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
        const Gate* gate = GateOf(here, there);
        if (gate && !play.held.count(gate->needs)) continue;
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
  for (const Gate& gate : kGates) {
    if (!play.reached.count(gate.from) || play.held.count(gate.needs)) continue;
    const Room* room = world.FindRoom(gate.from);
    problems.Error(room ? room->file : world.table.file, 0,
                   "the way from " + LocationName(gate.from) + " to " + LocationName(gate.to) + " needs " +
                       gate.needs + ", which cannot be had before passing it");
  }
}

#include "room_rules.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "thing_names.h"
#include "units/object_clicks.h"
#include "world/map_objects.h"
#include "world/quest_carriers.h"

namespace {

// A thing as the quest-item carrier it makes, if any.
std::optional<Carrier> CarrierOf(const Thing& thing) {
  if (thing.family == Thing::Monster) return MonsterCarrier(thing.code);
  if (thing.family == Thing::Object) return ObjectCarrier(thing.code);
  return std::nullopt;
}

int CountCarriers(const Room& room, const std::vector<Carrier>& kinds) {
  return static_cast<int>(std::count_if(room.things.begin(), room.things.end(), [&](const Thing& thing) {
    const auto carrier = CarrierOf(thing);
    return carrier && std::find(kinds.begin(), kinds.end(), *carrier) != kinds.end();
  }));
}

void NeedCarriers(const Room& room, const QuestCarriers& row, const std::vector<Carrier>& kinds, int needed,
                  Problems& problems) {
  const int candidates = CountCarriers(room, kinds);
  if (candidates >= needed) return;
  std::string names;
  for (Carrier kind : kinds) names += (names.empty() ? "" : " or ") + CarrierNames(kind);
  problems.Error(room.file, 0, "item " + std::to_string(row.itemId) + " needs " + std::to_string(needed) +
                                   " carrier(s) of kind " + names + ", the room has " + std::to_string(candidates));
}

// A counted row hands its item to the n-th candidate, n drawn up to
// drawnUpTo, so the room needs that many; a row whose kind is drawn per game
// needs one of each kind.
void CheckCarriers(const Room& room, Problems& problems) {
  for (const QuestCarriers& row : QuestCarrierRows()) {
    const bool ring = row.map == ringRoom;
    const int map = room.loc.map;
    if (ring ? map < firstRingRoom || map > lastRingRoom : map != row.map) continue;
    if (row.sub >= 0 && row.sub != room.loc.sub) continue;
    if (row.kindDrawn) {
      for (Carrier kind : row.kinds) NeedCarriers(room, row, {kind}, 1, problems);
    } else {
      NeedCarriers(room, row, row.kinds, std::max(row.drawnUpTo, 1), problems);
    }
  }
}

// The lever codes are two of each kind on map 23 and one lever with two red
// ones on map 50; a spare lever would undo an entered code.
void CheckLevers(const Room& room, Problems& problems) {
  struct LeverRule { int map, levers, redLevers; };
  for (const LeverRule& rule : {LeverRule{23, 2, 2}, LeverRule{50, 1, 2}}) {
    if (room.loc.map != rule.map) continue;
    if (room.Count("lever") != rule.levers || room.Count("lever-red") != rule.redLevers)
      problems.Error(room.file, 0, "map " + std::to_string(rule.map) + " needs exactly " +
                                       std::to_string(rule.levers) + " lever and " + std::to_string(rule.redLevers) +
                                       " lever-red");
  }
}

// Rising undead would count down the kill-all counters of these maps.
void CheckNoCoffins(const Room& room, Problems& problems) {
  const int map = room.loc.map;
  if ((map == 39 || map == 50 || map == 129) && room.Count("coffin") > 0)
    problems.Error(room.file, 0, "no coffins on a kill-all map");
}

// The tutorial's page 5 ends when only the chest is left, and page 7 needs
// an exit arrow.
void CheckTutorial(const Room& room, Problems& problems) {
  if (room.loc != Location{2, 0}) return;
  const auto objects = std::count_if(room.things.begin(), room.things.end(), [](const Thing& t) {
    return t.family != Thing::Monster && t.family != Thing::Decoration;
  });
  const auto monsters = std::count_if(room.things.begin(), room.things.end(),
                                      [](const Thing& t) { return t.family == Thing::Monster; });
  if (objects != 1 || room.Count("chest") != 1) problems.Error(room.file, 0, "the tutorial holds exactly one object, a chest");
  if (monsters == 0) problems.Error(room.file, 0, "the tutorial needs monsters to fight");
  if (std::none_of(room.doors.begin(), room.doors.end(), [](const Door& d) { return d.frame == 15 && d.target.map; }))
    problems.Error(room.file, 0, "the tutorial needs an edge exit (frame 15)");
}

// Maps whose opened doors light something; elsewhere a door that opens in
// place lights nothing and is not remembered, and a dark area never lights.
bool MapLightsDoors(int map) {
  static const int kMaps[] = {11, 27, 29, 34, 58, 62, 70, 73, 78, 80, 84, 86, 88, 89, 101, 102, 103, 104, 109, 110,
                              111, 114, 116, 118, 123, 129, 130, 28, 59, 60, 61, 64, 69, 71, 72, 75, 76, 77, 79, 85,
                              90, 97, 98, 99, 100, 108, 112, 124, 125, 127, 44, 56, 63};
  return std::find(std::begin(kMaps), std::end(kMaps), map) != std::end(kMaps);
}

void CheckDarkness(const Room& room, Problems& problems) {
  if (MapLightsDoors(room.loc.map)) return;
  for (const Door& door : room.doors)
    if (door.target.map == 0 || door.darkSpot)
      problems.Error(room.file, door.line, "a door that opens in place lights nothing on this map: make it a passage");
  for (int x = 0; x < kRoomColumns; x++)
    for (int y = 0; y < kRoomRows; y++)
      if (room.tiles[x][y].dark)
        return problems.Error(room.file, 0, "no door can light a dark area on this map");
}


// A door pixel names the sub-location in its blue, 100 to 102: a door to a
// higher one would silently not be there.
void CheckDoorSubs(const Room& room, Problems& problems) {
  for (const Door& door : room.doors)
    if (door.target.sub > 2)
      problems.Error(room.file, door.line, "a door can lead to sub-locations 0 to 2 only; reach " +
                                               LocationName(door.target) + " another way (a portal)");
}

// A portal leads by its colour; one whose colour has no way out of this
// room would only bring the hero back where he stands.
void CheckPortals(const Room& room, Problems& problems) {
  for (const Thing& thing : room.things) {
    if (thing.family != Thing::Object || (thing.name != "portal" && thing.name != "portal-lit")) continue;
    const PortalEnd to = PortalDestination(room.loc.map, room.loc.sub, thing.name == "portal-lit");
    if (Location{to.map, to.sub} == room.loc)
      problems.Error(room.file, thing.line, "a " + thing.name + " here leads back into this room");
  }
}

int CountObjects(const Room& room) {
  return static_cast<int>(std::count_if(room.things.begin(), room.things.end(),
                                        [](const Thing& t) { return t.family == Thing::Object; }));
}

int CountDoorFrames(const Room& room, int frame) {
  return static_cast<int>(
      std::count_if(room.doors.begin(), room.doors.end(), [&](const Door& d) { return d.frame == frame; }));
}

// Mechanisms that only work with exactly the things they expect.
void CheckMechanisms(const Room& room, Problems& problems) {
  const int map = room.loc.map;
  // The landing's lever is tied to its only iron door; a second lever or
  // iron door would tie the wrong pair.
  if (map == 30 && (room.Count("lever") + room.Count("lever-red") != 1 || CountDoorFrames(room, 2) != 1))
    problems.Error(room.file, 0, "map 30 needs exactly one lever and one iron door (frame 2)");
  // The crypt's lever shows when its coffins and vampires are gone: without
  // a coffin it never would.
  if (map == 80 && room.Count("coffin") == 0) problems.Error(room.file, 0, "map 80 needs a coffin for its hidden lever");
  // Any object on the altar's map takes the yellow gem.
  if (map == 89 && CountObjects(room) != 1) problems.Error(room.file, 0, "map 89 holds exactly one object, the altar");
  // Every coffin of Vashek's room releases him on (14, 7).
  if (map == 130) {
    const auto coffin = std::find_if(room.things.begin(), room.things.end(),
                                     [](const Thing& t) { return t.name == "coffin"; });
    if (room.Count("coffin") != 1 || (coffin->x == 14 && coffin->y == 7))
      problems.Error(room.file, 0, "map 130 holds exactly one coffin, not on (14, 7) where Vashek rises");
  }
}

}  // namespace

void CheckRoomRules(const Room& room, Problems& problems) {
  CheckCarriers(room, problems);
  CheckLevers(room, problems);
  CheckNoCoffins(room, problems);
  CheckTutorial(room, problems);
  CheckDarkness(room, problems);
  CheckDoorSubs(room, problems);
  CheckPortals(room, problems);
  CheckMechanisms(room, problems);
}

/*
 * Compares the design table with the rooms and reports mismatches to Problems rather than
 * returning a verdict. The design's exits form one graph, the rooms' doors, blocks and portals a
 * second; CheckDesign walks the first and CheckReachability the second, both through Reach, while
 * CheckRoomsAgainstDesign holds each room against its own row. Where a room marked later is not
 * written, its planned exits stand in for it, so an unfinished world can still pass. Only
 * SealDoorsToLaterRooms changes the world; the other checks just read it.
 */
#include "world_check.h"

#include <algorithm>
#include <functional>
#include <set>

#include "world/map_rules.h"

namespace {

bool IsPassage(const Exit& exit) { return exit.kind == Exit::Passage || exit.kind == Exit::OneWay; }

// Whether a design row lists any way from it to `target`.
bool ListsWayTo(const DesignRow& row, Location target) {
  return std::any_of(row.exits.begin(), row.exits.end(), [&](const Exit& e) {
    return e.kind != Exit::Portal && e.target == target;
  });
}

// Whether a built room has a working door or block passage to `target`.
bool RoomLeadsTo(const Room& room, Location target) {
  for (const Door& door : room.doors)
    if (!door.sealed && door.target == target) return true;
  for (const Thing& thing : room.things)
    if (thing.family == Thing::Blocks && Location{thing.dest, 0} == target) return true;
  return false;
}

bool HasPortal(const Room& room) { return room.Count("portal") + room.Count("portal-lit") > 0; }

// Blocks of the "loose" kind lead somewhere only where the game lets them.
bool BlocksPass(const Room& room, const Thing& thing) {
  return thing.family == Thing::Blocks && (thing.name != "blocks-loose" || LooseBlocksOpenAPassage(room.loc.map));
}

// Works in both directions: doors and blocks that the design lacks, and design exits that the room
// lacks.
void CheckDoorsAgainstExits(const World& world, const Room& room, const DesignRow& row, Problems& problems) {
  for (const Door& door : room.doors) {
    // A target on map 0 counts as no destination; BuiltNext and SealDoorsToLaterRooms skip such
    // doors too.
    if (door.target.map == 0) continue;
    const auto exit = std::find_if(row.exits.begin(), row.exits.end(),
                                   [&](const Exit& e) { return IsPassage(e) && e.target == door.target; });
    if (exit == row.exits.end()) {
      problems.Error(room.file, door.line, "a door to " + LocationName(door.target) + " the design does not list");
      continue;
    }
    const Room* other = world.FindRoom(door.target);
    // Only a two-way passage needs a return, and only once the other room is written. For a door
    // to 20 listed as "20", room 20 must lead back; listed as "20>", it need not.
    if (exit->kind == Exit::Passage && other && !RoomLeadsTo(*other, room.loc))
      problems.Error(room.file, door.line, "the door to " + LocationName(door.target) + " has no way back in " +
                                               other->file);
  }
  for (const Exit& exit : row.exits) {
    const bool present = exit.kind == Exit::Portal ? HasPortal(room) : RoomLeadsTo(room, exit.target);
    // RoomLeadsTo ignores sealed doors, so they are looked for separately: a sealed door still
    // fulfils the exit the design asks for.
    const bool sealed = std::any_of(room.doors.begin(), room.doors.end(),
                                    [&](const Door& d) { return d.sealed && d.target == exit.target; });
    // A missing door or block passage is reported only once the target room exists. A missing
    // portal is reported regardless, even while its destination is unwritten.
    if (!present && !sealed && (exit.kind == Exit::Portal || world.FindRoom(exit.target)))
      problems.Error(room.file, 1, "the design wants a way to " + LocationName(exit.target) + " here");
  }
  for (const Thing& thing : room.things) {
    if (thing.family != Thing::Blocks || !BlocksPass(room, thing)) continue;
    // Blocks carry only a map number, so they lead to sub 0 of that map.
    const Location target{thing.dest, 0};
    const bool listed = std::any_of(row.exits.begin(), row.exits.end(), [&](const Exit& e) {
      return e.kind == Exit::Blocks && e.target == target;
    });
    if (!listed) problems.Error(room.file, thing.line, "blocks to " + LocationName(target) + " the design does not list");
  }
}

// Sub-locations share map N's background picture, so they share its walls.
void CheckSubWalls(const World& world, const Room& room, Problems& problems) {
  if (room.loc.sub == 0) return;
  const Room* plain = world.FindRoom({room.loc.map, 0});
  if (!plain) return problems.Error(room.file, 0, "a sub-location needs " + RoomFileName({room.loc.map, 0}));
  // Looks are compared column by column, and the first difference ends the check, so a shifted
  // layout gives one error instead of hundreds.
  for (int x = 0; x < kRoomColumns; x++)
    for (int y = 0; y < kRoomRows; y++)
      if (room.tiles[x][y].look != plain->tiles[x][y].look)
        return problems.Error(room.file, 0, "tile (" + std::to_string(x) + ", " + std::to_string(y) +
                                                ") looks different from " + plain->file + ", whose picture it shares");
}

// Breadth-first walk from `root` over `next`.
std::set<Location> Reach(Location root, const std::function<std::vector<Location>(Location)>& next) {
  std::set<Location> seen{root};
  std::vector<Location> queue{root};
  while (!queue.empty()) {
    // Copied because pop_back destroys the element. The newest entry is taken first, which changes
    // the order of visits but not the returned set.
    const Location here = queue.back();
    queue.pop_back();
    // A location is queued only when it is new to `seen`, so loops of rooms end the walk instead
    // of repeating it.
    for (Location there : next(here))
      if (seen.insert(there).second) queue.push_back(there);
  }
  return seen;
}

// A location without a row is a dead end, not an error here; CheckDesign reports the exit that
// names it. All kinds of exit count as steps, portals included.
std::vector<Location> DesignNext(const WorldTable& table, Location here) {
  std::vector<Location> next;
  if (const DesignRow* row = table.Find(here))
    for (const Exit& exit : row->exits) next.push_back(exit.target);
  return next;
}

std::vector<Location> BuiltNext(const World& world, Location here) {
  std::vector<Location> next;
  const Room* room = world.FindRoom(here);
  const DesignRow* row = world.table.Find(here);
  // An unwritten room marked later is crossed by its planned exits. One that should be built, or
  // has no row, leads nowhere, so rooms behind it may be reported as unreachable.
  if (!room) return row && row->later ? DesignNext(world.table, here) : next;
  // A sealed door leads to a room not written yet: its plan goes on.
  for (const Door& door : room->doors)
    if (door.target.map != 0) next.push_back(door.target);
  for (const Thing& thing : room->things)
    if (BlocksPass(*room, thing)) next.push_back({thing.dest, 0});
  // The room shows only that a portal is there; its destinations come from the design's portal
  // exits, so without a row a portal leads nowhere.
  if (row && HasPortal(*room))
    for (const Exit& exit : row->exits)
      if (exit.kind == Exit::Portal) next.push_back(exit.target);
  return next;
}

}  // namespace

std::vector<Location> WaysOut(const World& world, Location here) { return BuiltNext(world, here); }

// A door to an absent room has three outcomes: an error if the design has no row for the target,
// an error if that row says built, and a seal with a note if it says later.
void SealDoorsToLaterRooms(World& world, Problems& problems) {
  for (auto& [loc, room] : world.rooms) {
    for (Door& door : room.doors) {
      if (door.target.map == 0 || world.FindRoom(door.target)) continue;
      const DesignRow* target = world.table.Find(door.target);
      if (!target) {
        problems.Error(room.file, door.line, LocationName(door.target) + " is not in the design");
      } else if (!target->later) {
        problems.Error(room.file, door.line, "the door leads to " + LocationName(door.target) + " but " +
                                                 RoomFileName(door.target) + " does not exist");
      } else {
        door.sealed = true;
        problems.Note(room.file, door.line, "door to " + LocationName(door.target) + " sealed until " +
                                                RoomFileName(door.target) + " is written");
      }
    }
  }
}

void CheckDesign(const WorldTable& table, Problems& problems) {
  // Floor, column and row together form the key, so cell 2,3 may be used once on floor 1 and again
  // on floor 2.
  std::set<std::tuple<int, int, int>> cells;
  for (const auto& [loc, row] : table.rows) {
    // Every exit needs a target row, but only passages and blocks need a way back; one-way exits
    // and portals do not. The way back may be of another kind, such as blocks answered by a
    // passage.
    for (const Exit& exit : row.exits) {
      const DesignRow* target = table.Find(exit.target);
      if (!target)
        problems.Error(table.file, row.line, "exit to " + LocationName(exit.target) + ", which has no row");
      else if (exit.kind == Exit::Passage && !ListsWayTo(*target, loc))
        problems.Error(table.file, row.line, "the way back from " + LocationName(exit.target) + " is not listed");
      else if (exit.kind == Exit::Blocks && !ListsWayTo(*target, loc))
        problems.Error(table.file, row.line, LocationName(exit.target) + " lists no way back through the blocks");
    }
    if (loc.sub != 0 && !table.Find({loc.map, 0}))
      problems.Error(table.file, row.line, "a sub-location needs the row of sub 0");
    if (row.hasCell && !cells.insert({row.floor, row.cellColumn, row.cellRow}).second)
      problems.Error(table.file, row.line, "two rooms in one mini-map cell of floor " + std::to_string(row.floor));
  }
  for (Location root : {Location{1, 0}, Location{2, 0}}) {
    // Each walk crosses rows of any area, but a row is judged only by its own root: a tutorial
    // room reached from map 1 alone is still reported.
    const auto reached = Reach(root, [&](Location here) { return DesignNext(table, here); });
    for (const auto& [loc, row] : table.rows)
      if (RootOf(row) == root && !reached.count(loc))
        problems.Error(table.file, row.line, LocationName(loc) + " cannot be reached from " + LocationName(root));
  }
}

void CheckRoomsAgainstDesign(const World& world, Problems& problems) {
  for (const auto& [loc, room] : world.rooms) {
    const DesignRow* row = world.table.Find(loc);
    if (!row) {
      problems.Error(room.file, 0, LocationName(loc) + " has no row in world.tsv");
      // Without a row there is nothing to compare with, so the remaining checks of this room are
      // skipped.
      continue;
    }
    if (room.floor != row->floor)
      problems.Error(room.file, room.floorLine, "floor " + std::to_string(room.floor) + " but the design says " +
                                                    std::to_string(row->floor));
    CheckDoorsAgainstExits(world, room, *row, problems);
    CheckSubWalls(world, room, problems);
  }
  // The loop above sees only rooms that exist; this one goes through the rows to find built rooms
  // without a source.
  for (const auto& [loc, row] : world.table.rows)
    if (!row.later && !world.FindRoom(loc))
      problems.Error(world.table.file, row.line, RoomFileName(loc) + " is built in the design but does not exist");
}

void CheckReachability(const World& world, Problems& problems) {
  for (Location root : {Location{1, 0}, Location{2, 0}}) {
    const auto reached = Reach(root, [&](Location here) { return BuiltNext(world, here); });
    for (const auto& [loc, room] : world.rooms) {
      const DesignRow* row = world.table.Find(loc);
      // Rooms without a row have no root to be measured from and are passed over;
      // CheckRoomsAgainstDesign reports them.
      if (row && RootOf(*row) == root && !reached.count(loc))
        problems.Error(room.file, 0, LocationName(loc) + " cannot be reached from " + LocationName(root) +
                                         " through the rooms written so far and the plans of the others");
    }
  }
}

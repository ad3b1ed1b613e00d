#include "facing_check.h"

#include <cstdlib>

namespace {

// A sub-location is drawn in the cell of its plain location.
const DesignRow* CellRow(const WorldTable& table, Location loc) {
  const DesignRow* row = table.Find({loc.map, 0});
  return row && row->hasCell ? row : nullptr;
}

std::string CellName(const DesignRow& row) {
  return std::to_string(row.cellColumn) + "," + std::to_string(row.cellRow);
}

// The step from one cell to the other, when both lie on one floor.
struct Step {
  int dx = 0, dy = 0;
};
bool StepBetween(const WorldTable& table, Location from, Location to, Step& step) {
  const DesignRow* a = CellRow(table, from);
  const DesignRow* b = CellRow(table, to);
  const DesignRow* fromRow = table.Find(from);
  const DesignRow* toRow = table.Find(to);
  if (!a || !b || !fromRow || !toRow || fromRow->floor != toRow->floor || from.map == to.map) return false;
  step = {b->cellColumn - a->cellColumn, b->cellRow - a->cellRow};
  return true;
}

const char* SideName(Step s) {
  if (s.dx > 0) return "east wall (column 16)";
  if (s.dx < 0) return "west wall (column 0)";
  return s.dy < 0 ? "north wall (row 0)" : "south wall (row 11)";
}

bool OnSide(int x, int y, Step s) {
  return (s.dx > 0 && x == kRoomColumns - 1) || (s.dx < 0 && x == 0) || (s.dy < 0 && y == 0) ||
         (s.dy > 0 && y == kRoomRows - 1);
}

bool InHalf(int x, int y, Step s) {
  return (s.dx > 0 && x > kRoomColumns / 2) || (s.dx < 0 && x < kRoomColumns / 2) ||
         (s.dy < 0 && y < kRoomRows / 2) || (s.dy > 0 && y >= kRoomRows / 2);
}

bool OnAnyEdge(int x, int y) { return x == 0 || y == 0 || x == kRoomColumns - 1 || y == kRoomRows - 1; }

// Outdoors a door may stand in a building's front inside the screen, on the
// side of the screen that faces the place it leads to; indoors it stands in
// the outer wall itself.
bool Outdoors(const Room& room) { return room.area == "camp" || room.area == "grounds" || room.area == "tutorial"; }

bool Faces(const Room& room, int x, int y, Step s) {
  if (OnAnyEdge(x, y)) return OnSide(x, y, s);
  return Outdoors(room) && InHalf(x, y, s);
}

bool Walkable(const Room& room, int x, int y) {
  return x >= 0 && y >= 0 && x < kRoomColumns && y < kRoomRows && !room.tiles[x][y].wall;
}

const char* Heading(int dx, int dy) {
  if (dx > 0) return "east";
  if (dx < 0) return "west";
  return dy < 0 ? "north" : "south";
}

// The building stands behind its door, on the side of the place inside, and
// the ground lies before it, where the hero comes from: so the door opens
// the same way outside as the door inside, which stands in the wall facing
// back toward this screen's cell.
void CheckFront(const Room& room, Location target, int x, int y, int line, Step s, Problems& problems) {
  if (OnAnyEdge(x, y) || (Walkable(room, x - s.dx, y - s.dy) && !Walkable(room, x + s.dx, y + s.dy))) return;
  problems.Error(room.file, line, "the door to " + LocationName(target) + " at (" + std::to_string(x) + ", " +
                                      std::to_string(y) + ") must open to the " + Heading(-s.dx, -s.dy) +
                                      " as the door inside does: ground on its " + Heading(-s.dx, -s.dy) +
                                      " side, the building on its " + Heading(s.dx, s.dy) + " side");
}

// Stairs and trapdoors climb or drop inside the room; they may stand
// anywhere.
bool IsStair(int frame) { return frame == 10 || frame == 11 || frame == 14; }

void CheckOne(const World& world, const Room& room, Location target, int x, int y, int line, Problems& problems) {
  Step step;
  if (!StepBetween(world.table, room.loc, target, step) || std::abs(step.dx) + std::abs(step.dy) != 1) return;
  if (!Faces(room, x, y, step))
    problems.Error(room.file, line, "the way to " + LocationName(target) + " at (" + std::to_string(x) + ", " +
                                        std::to_string(y) + ") must stand in the " + SideName(step) +
                                        ", which faces its mini-map cell");
  else
    CheckFront(room, target, x, y, line, step, problems);
}

}  // namespace

void CheckCellsOfExits(const WorldTable& table, Problems& problems) {
  for (const auto& [loc, row] : table.rows) {
    for (const Exit& exit : row.exits) {
      Step step;
      if (exit.kind == Exit::Portal || !StepBetween(table, loc, exit.target, step)) continue;
      if (std::abs(step.dx) + std::abs(step.dy) != 1)
        problems.Error(table.file, row.line,
                       "the cell of " + LocationName(exit.target) + " (" + CellName(*CellRow(table, exit.target)) +
                           ") is not beside the cell of " + LocationName(loc) + " (" +
                           CellName(*CellRow(table, loc)) + "), so no door can face it");
    }
  }
}

void CheckDoorsFaceNeighbours(const World& world, const Room& room, Problems& problems) {
  for (const Door& door : room.doors)
    if (door.target.map != 0 && !IsStair(door.frame))
      CheckOne(world, room, door.target, door.x, door.y, door.line, problems);
  for (const Thing& thing : room.things)
    if (thing.family == Thing::Blocks) CheckOne(world, room, {thing.dest, 0}, thing.x, thing.y, thing.line, problems);
}

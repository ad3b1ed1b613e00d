/*
 * Turns the route file into RouteStep records, one for each line that is neither empty nor a #
 * comment. ReadRoute splits a line at its tabs, reads the location, then lets ReadArgument
 * interpret the third field according to the goal. The first bad line ends the reading, and steps
 * appended before it stay in the caller's vector.
 */
#include "route.h"

#include <fstream>
#include <sstream>

#include "parse_numbers.h"

namespace {
// "31" or "31.2", read as the room sources write locations.
bool ReadLocation(const std::string& text, int& map, int& sub) {
  Location loc;
  if (!ParseLocation(text, loc, 4)) return false;
  map = loc.map;
  sub = loc.sub;
  return true;
}

// Two tabs in a row give an empty field, but a tab at the very end gives none, so a goal with an
// empty argument and no note has too few fields for ReadRoute.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream in(line);
  for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
  return fields;
}

bool ReadArgument(RouteStep& step, const std::string& argument) {
  const std::string& g = step.goal;
  if (g == "go" || g == "break") return ReadLocation(argument, step.target, step.targetSub);
  if (g == "take") return ParseInt(argument, step.target);
  if (g == "buy") {
    std::stringstream in(argument);
    std::string id, count;
    in >> id >> count;
    // "potions 5" sets target to anyHealingPotion and count to 5; any other first word must parse
    // as an item id.
    if (id == "potions") step.target = anyHealingPotion;
    if (id == "elixirs") step.target = anyElixir;
    return (id == "potions" || id == "elixirs" || ParseInt(id, step.target)) && ParseInt(count, step.count);
  }
  // "-" leaves count at 0, so no gold is held back.
  if (g == "shop") return argument == "-" || ParseInt(argument, step.count);
  // These goals ignore their argument. A new goal without one must be listed here, or ReadRoute
  // rejects its line.
  static const char* const bare[] = {"clear", "open-doors", "loot", "levers", "pull", "unlock", "save", "sell",
                                     "wake", "kill-vashek"};
  for (const char* name : bare)
    if (g == name) return true;
  return false;
}
}  // namespace

bool ReadRoute(const std::string& path, std::vector<RouteStep>& steps, std::string& error) {
  std::ifstream in(path);
  if (!in) return error = "cannot read " + path, false;
  std::string line;
  for (int number = 1; std::getline(in, line); number++) {
    // A leftover carriage return would stick to the last field and make a blank line look filled.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const auto f = Fields(line);
    RouteStep step;
    step.line = number;
    if (f.size() < 3 || !ReadLocation(f[0], step.map, step.sub)) return error = path + ":" + std::to_string(number) + ": want map, goal, argument, note", false;
    step.goal = f[1];
    if (!ReadArgument(step, f[2]))
      return error = path + ":" + std::to_string(number) + ": the goal or its argument is not understood", false;
    step.note = f.size() > 3 ? f.back() : "";
    steps.push_back(step);
  }
  if (steps.empty()) return error = path + ": no steps", false;
  return true;
}

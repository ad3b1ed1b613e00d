#include "route.h"

#include <fstream>
#include <sstream>

namespace {
bool Number(const std::string& text, int& value) {
  try {
    size_t used = 0;
    value = std::stoi(text, &used);
    return used == text.size();
  } catch (...) {
    return false;
  }
}

// "31" or "31.2".
bool Location(const std::string& text, int& map, int& sub) {
  const size_t dot = text.find('.');
  sub = 0;
  if (dot == std::string::npos) return Number(text, map);
  return Number(text.substr(0, dot), map) && Number(text.substr(dot + 1), sub);
}

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream in(line);
  for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
  return fields;
}

bool ReadArgument(RouteStep& step, const std::string& argument) {
  const std::string& g = step.goal;
  if (g == "go" || g == "break") return Location(argument, step.target, step.targetSub);
  if (g == "take") return Number(argument, step.target);
  if (g == "buy") {
    std::stringstream in(argument);
    std::string id, count;
    in >> id >> count;
    return Number(id, step.target) && Number(count, step.count);
  }
  static const char* const bare[] = {"clear", "open-doors", "loot", "levers", "pull", "unlock", "save", "wake", "kill-vashek"};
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
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const auto f = Fields(line);
    RouteStep step;
    step.line = number;
    if (f.size() < 3 || !Location(f[0], step.map, step.sub)) return error = path + ":" + std::to_string(number) + ": want map, goal, argument, note", false;
    step.goal = f[1];
    if (!ReadArgument(step, f[2]))
      return error = path + ":" + std::to_string(number) + ": the goal or its argument is not understood", false;
    step.note = f.size() > 3 ? f.back() : "";
    steps.push_back(step);
  }
  if (steps.empty()) return error = path + ": no steps", false;
  return true;
}

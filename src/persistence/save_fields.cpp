#include "persistence/save_fields.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "persistence/save_sections.h"
#include "state/game_state.h"
#include "story/quests.h"

namespace {
FieldRule Int(double low, double high) { return {FieldKind::Int, low, high}; }
FieldRule Real(double low, double high) { return {FieldKind::Real, low, high}; }

// Ranges shared by many fields. A room is 816 x 576 pixels; anything that
// lies in one, or just off it while it moves, is well inside `position`.
const FieldRule anyInt = Int(INT_MIN, INT_MAX);  // clocks and values the loader rebuilds, never uses
const FieldRule clockReal = Real(INT_MIN, INT_MAX);  // a clock kept as a real
const FieldRule position = Real(-10000, 10000);
const FieldRule pixel = Int(-10000, 10000);
const FieldRule flag = Int(0, 1);
const FieldRule frame = Int(0, 1000);            // a frame of a picture strip
const FieldRule stat = Int(0, 100000);           // attack, defence, most energy, an elixir's strength
const FieldRule energy = Int(-100000, 100000);   // a fallen unit's may lie below 0
const FieldRule code = Int(-1000000, 1000000);   // a unit's small codes and counters
const FieldRule alpha = Real(-1, 2);
const FieldRule count = Int(0, 1000000);         // a stack, a visit counter
const FieldRule itemRef = Int(0, 1000000);       // an item's number or id
const FieldRule anyMap = Int(0, storedUnitMaps - 1);
const FieldRule mapSub = Int(0, subLocations - 1);
const FieldRule bagSlot = Int(0, 79);
}  // namespace

// currentMap | currentSub | miniMapFloor
const FieldRules locationFields{Int(0, mapCounterMaps - 1), mapSub, Int(0, 15)};

// A unit's 36 fields, in the order of unit_line.h. Its kind picks a row of
// the 40 death cries; its frame time, next attack and hurt state are
// rebuilt when it comes back to life.
const FieldRules unitFields{
    code,   anyMap,  position, position, pixel, pixel,    Int(0, 100), frame,     Real(-1000, 1000),
    flag,   position, position, Int(0, 100), clockReal, Int(0, 100), anyInt, Int(-1000, 1000), anyInt,
    Int(0, 2), Int(-39, 39), count, stat, energy, stat, Real(0, 1000), stat, code, code, mapSub, code,
    code,   alpha,   {FieldKind::OptionalInt, 0, 1000000}, Int(-1, storedUnitMaps - 1), Int(-1, subLocations - 1),
    frame};

// objectId (not read) | level | xp | maxEnergy | energy | attack | defence |
// gold | poisoned | attackBuffLeft | attackBuff | defenceBuffLeft |
// defenceBuff | levelUpState. The level and experience bound the slot's
// caption; at most 999 levels keep every threshold sum well inside an int.
const FieldRules playerFields{anyInt, Int(1, mostHeroLevel), Int(0, mostHeroXp), Int(1, 100000), energy, stat,
                              stat,   Int(0, mostHeroGold), flag, count, stat, count, stat, Int(0, 2)};

// bag slot | item number | quantity | slot
const FieldRules inventoryFields{bagSlot, itemRef, count, bagSlot};

// map | stock slot | item id | quantity
const FieldRules merchantStockFields{Int(0, merchantStockMaps - 1), Int(0, merchantStockCells - 1), itemRef, count};

// x | y | frame | mapNumber | isHead
const FieldRules remainsFields{position, position, frame, anyMap, flag};

// x | y | floorY | frame | frameTime (not read) | vx | vy | spare | mapNumber | mapSub
const FieldRules coinFields{position, position, position,     frame,  anyInt,
                            Real(-1000, 1000), Real(-1000, 1000), Int(0, 0), anyMap, mapSub};

// floor | map | column | row | visited
const FieldRules miniMapFields{Int(0, 15), Int(0, 255), Real(0, 33), Real(0, 23), flag};

// map | sub | visits
const FieldRules mapCounterFields{Int(0, mapCounterMaps - 1), mapSub, count};

// item number | x | y | dropY | quantity | mapNumber | mapSub
const FieldRules groundItemFields{itemRef, pixel, pixel, pixel, count, anyMap, mapSub};

// x | y | frame (not read) | alpha | kind | alphaFloor
const FieldRules bloodFields{position, position, anyInt, alpha, {FieldKind::Word, 0, 0, "sangue marca"}, alpha};

// page | English text | done | the five items needed | needCount |
// doneNoticed | Portuguese text
const FieldRule questText{FieldKind::Text, 0, 1000};
// The first need may be a deed's code instead of an item (all negative).
const FieldRule firstNeed = Int(deedSevenGreenDiamonds, static_cast<int>(itemRef.high));
const FieldRules questFields{Int(0, 100), questText, flag,      firstNeed, itemRef, itemRef,
                             itemRef,     itemRef,   Int(0, 5), flag,      questText};

// map | column | row | 1: only opened doors are kept
const FieldRules openedDoorFields{Int(0, savedDoorMaps - 1), Int(0, gridColumns - 1), Int(0, gridRows - 1),
                                  Int(1, 1)};

// The castle's ten scripted values: flags, a drawn room and the picks of
// its scripts, all small.
const FieldRules scriptValueFields(10, Int(-1000, 1000));

namespace {
// Plain decimal as the writer makes it: "0", or digits not starting with 0
// after an optional "-". Longer than an int's digits is out of any range.
bool ReadPlainInt(const std::string& text, long long& value) {
  if (text.empty()) return false;
  const size_t digits = text.size() - (text[0] == '-' ? 1 : 0);
  if (digits == 0 || digits > 10) return false;
  const size_t first = text.size() - digits;
  if (text[first] == '0' && (digits > 1 || first > 0)) return false;
  for (size_t i = first; i < text.size(); i++)
    if (text[i] < '0' || text[i] > '9') return false;
  value = std::strtoll(text.c_str(), nullptr, 10);
  return true;
}

// "%#.9g" writes at most 16 characters ("-1.23456789e+38").
bool ReadPlainReal(const std::string& text, double& value) {
  if (text.empty() || text.size() > 24 || text[0] == ' ') return false;
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  return *end == '\0' && std::isfinite(value);
}

bool IsOneOf(const std::string& text, const std::string& words) {
  return !text.empty() && text.find(' ') == std::string::npos &&
         (" " + words + " ").find(" " + text + " ") != std::string::npos;
}

std::string Bound(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", value);
  return text;
}

std::string Range(const FieldRule& rule) { return Bound(rule.low) + ".." + Bound(rule.high); }

// Empty when the field keeps its rule.
std::string FieldProblem(const std::string& text, const FieldRule& rule) {
  long long whole = 0;
  double real = 0;
  switch (rule.kind) {
    case FieldKind::OptionalInt:
      if (text.empty()) return "";
      [[fallthrough]];
    case FieldKind::Int:
      if (!ReadPlainInt(text, whole)) return "is not a whole number";
      return whole < rule.low || whole > rule.high ? "is not within " + Range(rule) : "";
    case FieldKind::Real:
      if (!ReadPlainReal(text, real)) return "is not a number";
      return real < rule.low || real > rule.high ? "is not within " + Range(rule) : "";
    case FieldKind::Text:
      return static_cast<double>(text.size()) > rule.high ? "is longer than " + Bound(rule.high) + " characters" : "";
    case FieldKind::Word:
      return IsOneOf(text, rule.words) ? "" : "is none of " + std::string(rule.words);
  }
  return "";
}
}  // namespace

std::string LineProblem(const std::string& text, const FieldRules& rules) {
  std::vector<std::string> fields{""};
  for (char ch : text) {
    if (ch == '|') fields.emplace_back();
    else fields.back() += ch;
  }
  if (fields.size() != rules.size())
    return "has " + std::to_string(fields.size()) + " fields, not " + std::to_string(rules.size());
  for (size_t i = 0; i < fields.size(); i++) {
    const std::string problem = FieldProblem(fields[i], rules[i]);
    if (!problem.empty()) return "field " + std::to_string(i + 1) + " " + problem;
  }
  return "";
}

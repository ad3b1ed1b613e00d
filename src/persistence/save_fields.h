// What every field of a saved game may hold. The reader checks each data
// line against its section's rules before it touches the running game: a
// line with another number of fields, a number that is not plain decimal or
// a value outside its field's range is damage, and the slot is not loaded.
// The ranges are wide enough for any game that can be played and narrow
// enough that no value reaches arithmetic that overflows.
#pragma once

#include <string>
#include <vector>

enum class FieldKind {
  Int,          // plain decimal, an optional "-", no leading zeros
  OptionalInt,  // the same, or empty
  Real,         // as "%#.9g" writes it: finite
  Text,         // any text of at most `high` bytes
  Word,         // one of the words of `words`, separated by spaces
};

struct FieldRule {
  FieldKind kind;
  double low = 0, high = 0;  // Int, OptionalInt, Real: the range, both ends in it
  const char* words = "";
};
using FieldRules = std::vector<FieldRule>;

// The rules of the fourteen sections, field by field.
extern const FieldRules locationFields, unitFields, playerFields, inventoryFields, merchantStockFields, remainsFields,
    coinFields, miniMapFields, mapCounterFields, groundItemFields, bloodFields, questFields, openedDoorFields,
    scriptValueFields;

// Empty when the decoded line keeps the rules, otherwise what is wrong
// ("has 5 fields, not 14", "field 2 is not within 1..999").
std::string LineProblem(const std::string& text, const FieldRules& rules);

// The hero's level and experience as a slot caption may show them: the
// caption of any loadable game fits its button.
constexpr int mostHeroLevel = 999;
constexpr int mostHeroXp = 99999999;
// The most gold a loadable game's hero carries.
constexpr int mostHeroGold = 99999999;

/*
 * Turns the names a room's legend uses into pixel values for layer 2, by exact match against four
 * fixed tables. The lookups share Find and give an empty optional for an unknown name. The name
 * lists for error messages are joined from the same tables, so an entry added to kMonsters or
 * kObjects is both accepted and listed. CarrierNames goes the other way, from codes back to names,
 * by asking MonsterCarrier and ObjectCarrier about each entry.
 */
#include "thing_names.h"

#include <iterator>

#include "world/map_objects.h"

namespace {

// Grey (V, V, V) of each monster kind in layer 2.
const ThingName kMonsters[] = {
    {"blob", 87},       {"goblin", 117},          {"goblin-archer", 118},    {"goblin2", 119},
    {"swamp", 127},     {"swamp2", 128},          {"beholder", 137},         {"mummy", 147},
    {"mummy2", 148},    {"bat", 157},             {"bat2", 158},             {"rat", 167},
    {"skeleton", 177},  {"skeleton-archer", 178}, {"skeleton-warrior", 179}, {"zombie", 187},
    {"zombie2", 188},   {"orc", 197},             {"orc2", 198},             {"witch", 207},
    {"demon", 217},     {"demon2", 218},          {"spider", 227},           {"cyclops", 237},
    {"dark-knight", 247}, {"scorpion", 248},      {"elemental", 249},
};

// Green G of the containers and furniture, pixel (0, G, 255).
const ThingName kObjects[] = {
    {"vase", 0},        {"chest", 10},       {"coffin", 20},  {"stone-coffin", 30},
    {"barrel", 40},     {"box", 50},         {"lever", 60},   {"lever-red", 70},
    {"tombstones", 80}, {"graves", 90},      {"well", 100},   {"hay", 110},
    {"buckets", 120},   {"shelves", 130},    {"weapon-rack", 140},
    {"portal", 150},    {"portal-lit", 160},
};

// Blue B of the animated decorations, pixel (255, 255, B).
const ThingName kDecorations[] = {
    {"campfire", 200}, {"brazier", 202}, {"torch", 204}, {"candles", 206}, {"lava-bubbles", 208},
};

// Blue of the breakable blocks, pixel (0, destination map, blue).
const ThingName kBlocks[] = {
    {"blocks-cracked", 100}, {"blocks-loose", 101}, {"blocks-brick", 102},
};

// Callers must test whether a value is present, not whether it is nonzero: "vase" is found with
// code 0, which only the optional tells apart from an unknown name.
template <size_t N>
std::optional<int> Find(const ThingName (&table)[N], const std::string& name) {
  for (const ThingName& entry : table)
    if (name == entry.name) return entry.code;
  return std::nullopt;
}

template <size_t N>
std::string Join(const ThingName (&table)[N]) {
  std::string names;
  for (const ThingName& entry : table) names += (names.empty() ? "" : ", ") + std::string(entry.name);
  return names;
}

}  // namespace

std::optional<int> MonsterGrey(const std::string& name) { return Find(kMonsters, name); }
std::optional<int> ObjectGreen(const std::string& name) { return Find(kObjects, name); }
std::optional<int> BlocksBlue(const std::string& name) { return Find(kBlocks, name); }
std::string MonsterNames() { return Join(kMonsters); }
std::string ObjectNames() { return Join(kObjects); }

std::optional<int> DecorationBlue(const std::string& name) {
  if (auto blue = Find(kDecorations, name)) return blue;
  // A bare code names any decoration the sheet has (200 + base frame).
  try {
    // stoi stops at the first character it cannot use, and `used` tells how far it got: "210"
    // gives 210, but "210x" leaves `used` at 3 of 4 and is refused. Text with no number, or one
    // too large for an int, makes stoi throw and also ends as an unknown name.
    size_t used = 0;
    const int code = std::stoi(name, &used);
    if (used == name.size() && code >= 200 && code <= 255) return code;
  } catch (...) {
  }
  return std::nullopt;
}

std::string CarrierNames(Carrier carrier) {
  std::string names;
  const auto add = [&](const ThingName& thing, std::optional<Carrier> carries) {
    // An empty optional never equals a Carrier, so things that carry nothing are left out.
    if (carries == carrier) names += (names.empty() ? "" : " or ") + std::string(thing.name);
  };
  for (const ThingName& monster : kMonsters) add(monster, MonsterCarrier(monster.code));
  for (const ThingName& object : kObjects) add(object, ObjectCarrier(object.code));
  return names;
}

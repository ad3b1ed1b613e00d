#include "world/map_rules.h"

#include <algorithm>
#include <array>

namespace {
template <size_t N>
bool Listed(const std::array<int, N>& maps, int map) {
  return std::find(maps.begin(), maps.end(), map) != maps.end();
}

constexpr std::array darkEveryLoad{28, 44, 59, 60, 61, 62, 64, 69, 71, 72, 73, 75, 76, 77, 78,
                                   79, 80, 84, 85, 86, 88, 89, 90, 97, 98, 99, 100, 101, 102, 103,
                                   104, 108, 109, 110, 111, 112, 114, 123, 124, 125, 127, 129, 130};
constexpr std::array darkUntilOpened{60, 64, 72, 75, 77, 97, 98, 103, 104, 108, 111, 112, 124, 125, 127};
}  // namespace

bool DarkensOnEveryLoad(int map) { return Listed(darkEveryLoad, map); }
bool DoorStaysDarkUntilOpened(int map) { return Listed(darkUntilOpened, map); }

// The names a room's legend gives to what the game creates from layer 2,
// and the pixel values the game's loader reads for them.
#pragma once

#include <optional>
#include <string>

#include "world/quest_carriers.h"

struct ThingName {
  const char* name;
  int code;  // monster grey V, object G, decoration B, blocks blue
};

std::optional<int> MonsterGrey(const std::string& name);
std::optional<int> ObjectGreen(const std::string& name);
std::optional<int> DecorationBlue(const std::string& name);  // also "decor 200".."decor 255"
std::optional<int> BlocksBlue(const std::string& name);
// The list of valid names of one family, for error messages.
std::string MonsterNames();
std::string ObjectNames();
// The legend's names of the things that may take a quest item as this
// carrier, "a or b".
std::string CarrierNames(Carrier carrier);

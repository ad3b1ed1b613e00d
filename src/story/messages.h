// Floating messages over the play screen: damage, notes, the floor's name.
#pragma once

#include <string>

struct Tunit;
struct Tdoor;

// kind picks the style and the place ("hit", "andar", "chave", ...); the
// message floats over the unit or the door when one is given.
void AddMessage(const Tunit* unit, const std::string& text, const std::string& kind, const Tdoor* door = nullptr);

// Floating messages over the play screen: damage and miss notes, door and
// key hints, coins picked up, the floor's name, "New Quest", speeches.
#pragma once

#include <string>

struct Tunit;
struct Tdoor;

struct Tmessage {
  std::string text;
  float x = 0, y = 0;  // screen position of the text's top-left corner
  float alpha = 1.0f;
  int red = 255, green = 255, blue = 255;
  int drift = -1;  // pixels a frame: -1 up, 1 down, 0 still
  std::string kind;
};

// kind picks the style and the place ("hit", "andar", "chave", ...); the
// message floats over the unit or the door when one is given.
void AddMessage(const Tunit* unit, const std::string& text, const std::string& kind, const Tdoor* door = nullptr);
// Draws, moves and fades the messages; they go by themselves.
void UpdateMessages();

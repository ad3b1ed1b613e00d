// The character panel under the bag: attack and defence with what the worn
// items and a running elixir add, then level, experience and gold.
#pragma once

#include <string>

// "   (mm:ss)": the time an elixir has left, after its line.
std::string ElixirTimerText(int secondsLeft);

struct StatLine {
  std::string text;
  int r = 255, g = 255, b = 255;
};

// The attack or defence line: the base value, then the bonus of the elixir
// and the worn items with its sign ("+3", "-2", nothing for 0). Blue while
// an elixir runs, with its clock; red when the bonus is negative.
StatLine CharacterStatLine(const std::string& label, int base, int buff, int buffLeft, int equipment);

void DrawCharacterPanel();

// Where the panel's lines lie, in play-area pixels, room left for the
// longest experience line.
struct PanelArea {
  int left, top, right, bottom;
};
PanelArea CharacterPanelArea();

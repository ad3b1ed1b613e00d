// Scripts for the script runner: one command per line, "#" starts a comment.
#pragma once

#include <string>
#include <vector>

#include "platform/input.h"

struct ScriptCommand {
  enum Kind { Frames, Mouse, Down, Up, KeyPress, Type, Shot, State, Expect, Pixel, Focus, Goto, Give, MouseTile, MouseUnit, SaveSlot, LoadSlot, Win, Experience, Energy, DiskFull, Drop, Damage, HeroEnergy, Resize, WindowMouse, WindowClick, WindowShot, Close, Signal, MouseInGame, Drawing, ReadOnly, CompareDrawing } kind = Frames;
  int line = 0;  // in the script file, for messages
  int a = 0, b = 0, c = 0;
  int button = 0;
  int tolerance = 0;  // pixel: how far each channel may be from the wanted colour
  Key key = Key::Escape;
  uint32_t character = 0;
  std::string text;   // a path, or the name a check reads
  std::string value;  // the value a check wants
};

struct Script {
  int displayMode = -1;  // "window" 0, "fullscreen" 1, or as the options say
  std::vector<ScriptCommand> commands;
};

// Parses a whole script; on a malformed line returns false with a message
// naming the line.
bool ParseScript(const std::string& text, Script& script, std::string& error);

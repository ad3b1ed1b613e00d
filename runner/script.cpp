#include "script.h"

#include <csignal>
#include <sstream>

namespace {
// The whole word must be a number: for "12x" stoi uses 2 of the 3 characters, so it is refused.
// Numbers too large for an int throw and are refused as well.
bool ParseInt(const std::string& word, int& value) {
  if (word.empty()) return false;
  size_t used = 0;
  try {
    value = std::stoi(word, &used);
  } catch (...) {
    return false;
  }
  return used == word.size();
}

bool ParseButton(const std::string& word, int& button) {
  if (word == "left") button = mouseLeft;
  else if (word == "right") button = mouseRight;
  else return false;
  return true;
}

// Names match exactly, capitals included; `key` is left alone when none does.
bool ParseKey(const std::string& word, Key& key) {
  static const struct {
    const char* name;
    Key key;
  } keys[] = {{"ESC", Key::Escape}, {"TAB", Key::Tab}, {"SPACE", Key::Space}, {"I", Key::I},     {"Q", Key::Q},
              {"F1", Key::F1},      {"F3", Key::F3},   {"LEFT", Key::Left},   {"RIGHT", Key::Right}};
  for (const auto& k : keys)
    if (word == k.name) {
      key = k.key;
      return true;
    }
  return false;
}

// The first code point of a UTF-8 word.
bool ParseCharacter(const std::string& word, uint32_t& cp) {
  if (word.empty()) return false;
  const unsigned char* s = reinterpret_cast<const unsigned char*>(word.c_str());
  // The lead byte tells how many continuation bytes follow, and the word must have just that
  // length, so two characters are refused. For the bytes C3 A9, extra is 1, the mask 0x1F leaves
  // 3, and 3 << 6 | 0x29 gives 0xE9.
  int extra = s[0] >= 0xF0 ? 3 : s[0] >= 0xE0 ? 2 : s[0] >= 0xC0 ? 1 : 0;
  if (static_cast<int>(word.size()) != extra + 1) return false;
  cp = extra ? (s[0] & (0x3F >> extra)) : s[0];
  for (int i = 1; i <= extra; i++) cp = (cp << 6) | (s[i] & 0x3F);
  return true;
}

std::string RestOfLine(std::istringstream& in) {
  std::string rest;
  std::getline(in, rest);
  // Spaces before a comment are not part of the value.
  size_t start = rest.find_first_not_of(" \t");
  if (start == std::string::npos) return "";
  return rest.substr(start, rest.find_last_not_of(" \t") + 1 - start);
}

// Adds the line's commands, each a copy of one made from the line.
struct Adder {
  Script& script;
  ScriptCommand& c;
  void operator()(ScriptCommand::Kind kind) const {
    ScriptCommand copy = c;
    copy.kind = kind;
    script.commands.push_back(copy);
  }
  void Wait(int frames) const {
    c.a = frames;
    (*this)(ScriptCommand::Frames);
  }
  // The left button pressed and, a frame later, released.
  void Press() const {
    c.button = mouseLeft;
    (*this)(ScriptCommand::Down);
    Wait(1);
    (*this)(ScriptCommand::Up);
  }
  // After the pointer's move, a frame for the game to see what is under it,
  // then the press: what a player's click on a tile or a unit takes.
  void PointAndPress() const {
    Wait(1);
    Press();
  }
  // Where the pointer's kind put it at (x, y): a click there, and a frame.
  void ClickAt(ScriptCommand::Kind pointer, int x, int y) const {
    c.a = x;
    c.b = y;
    (*this)(pointer);
    Press();
    Wait(1);
  }
};

// From the program's start to the camp's first frame as a player gets
// there: the logo and the title played out, the Portuguese flag if asked,
// New Game, the story's start button. None of it is drawn but the camp.
// The clicks count from the corner of the game's own area, which is at
// (8, 8) in a window.
bool ParseNewGame(std::istringstream& in, Script& script, const Adder& add, std::string& why) {
  bool portuguese = false;
  script.displayMode = 0;
  for (std::string word; in >> word;) {
    if (word == "window" || word == "fullscreen") script.displayMode = word == "fullscreen";
    else if (word == "english" || word == "portuguese") portuguese = word == "portuguese";
    else return why = "new-game takes window or fullscreen, english or portuguese", false;
  }
  add.c.a = 0;
  add(ScriptCommand::Drawing);
  add.Wait(700);  // the studio logo and the title animation
  if (portuguese) {
    add.ClickAt(ScriptCommand::MouseInGame, 37, 586);  // the Portuguese flag
    add.Wait(2);
  }
  add.ClickAt(ScriptCommand::MouseInGame, 416, 227);  // New Game
  add.Wait(120);  // the title fades; the story's start button wakes
  add.c.a = 1;
  add(ScriptCommand::Drawing);
  add.ClickAt(ScriptCommand::MouseInGame, 416, 572);  // Start your journey!: its last frame is the camp's first
  return true;
}

// One line's command(s); `click`, `click-tile` and `click-unit` stand for
// five of them, `new-game` for the whole way to the first room.
bool ParseLine(const std::string& line, int number, bool first, Script& script, std::string& why) {
  std::istringstream in(line);
  std::string verb;
  in >> verb;
  ScriptCommand c;
  c.line = number;
  const Adder add{script, c};
  std::string w1, w2, w3;
  if (!script.commands.empty() && (script.commands.back().kind == ScriptCommand::Close ||
                                   script.commands.back().kind == ScriptCommand::Signal))
    return why = "the game has ended: nothing may follow close or signal", false;
  if (verb == "window" || verb == "fullscreen") {
    if (!first) return why = verb + " must be the first command", false;
    script.displayMode = verb == "fullscreen" ? 1 : 0;
  } else if (verb == "frames") {
    in >> w1;
    if (!ParseInt(w1, c.a) || c.a < 0) return why = "frames takes a count", false;
    add(ScriptCommand::Frames);
  } else if (verb == "new-game") {
    if (!first) return why = verb + " must be the first command", false;
    return ParseNewGame(in, script, add, why);
  } else if (verb == "mouse" || verb == "click") {
    in >> w1 >> w2;
    if (!ParseInt(w1, c.a) || !ParseInt(w2, c.b)) return why = verb + " takes X Y", false;
    add(ScriptCommand::Mouse);
    if (verb == "click") {
      add.Press();
      add.Wait(1);
    }
  } else if (verb == "down" || verb == "up") {
    in >> w1;
    if (!ParseButton(w1, c.button)) return why = verb + " takes left or right", false;
    add(verb == "down" ? ScriptCommand::Down : ScriptCommand::Up);
  } else if (verb == "key") {
    in >> w1;
    if (!ParseKey(w1, c.key)) return why = "unknown key " + w1, false;
    add(ScriptCommand::KeyPress);
  } else if (verb == "type") {
    in >> w1;
    if (!ParseCharacter(w1, c.character)) return why = "type takes one character", false;
    add(ScriptCommand::Type);
  } else if (verb == "resize") {
    in >> w1 >> w2;
    if (!ParseInt(w1, c.a) || !ParseInt(w2, c.b) || c.a < 1 || c.b < 1) return why = "resize takes W H", false;
    add(ScriptCommand::Resize);
  } else if (verb == "window-mouse" || verb == "window-click") {
    in >> w1 >> w2;
    if (!ParseInt(w1, c.a) || !ParseInt(w2, c.b)) return why = verb + " takes X Y", false;
    add(verb == "window-mouse" ? ScriptCommand::WindowMouse : ScriptCommand::WindowClick);
  } else if (verb == "close") {
    add(ScriptCommand::Close);
  } else if (verb == "signal") {
    in >> w1;
    if (w1 == "TERM") c.a = SIGTERM;
    else if (w1 == "HUP") c.a = SIGHUP;
    else return why = "signal takes TERM or HUP", false;
    add(ScriptCommand::Signal);
  } else if (verb == "shot" || verb == "state" || verb == "window-shot") {
    c.text = RestOfLine(in);
    if (c.text.empty()) return why = verb + " takes a path", false;
    add(verb == "shot" ? ScriptCommand::Shot : verb == "state" ? ScriptCommand::State : ScriptCommand::WindowShot);
  } else if (verb == "focus") {
    in >> w1;
    if (w1 != "in" && w1 != "out") return why = "focus takes in or out", false;
    c.a = w1 == "in";
    add(ScriptCommand::Focus);
  } else if (verb == "goto" || verb == "mouse-tile" || verb == "click-tile") {
    in >> w1 >> w2;
    if (!ParseInt(w1, c.a) || !ParseInt(w2, c.b)) return why = verb + (verb == "goto" ? " takes MAP SUB" : " takes TX TY"), false;
    add(verb == "goto" ? ScriptCommand::Goto : ScriptCommand::MouseTile);
    if (verb == "click-tile") add.PointAndPress();
  } else if (verb == "give") {
    in >> w1;
    c.b = 1;
    if (!ParseInt(w1, c.a)) return why = "give takes an item id and a quantity", false;
    if (in >> w2 && (!ParseInt(w2, c.b) || c.b < 1)) return why = "give takes an item id and a quantity", false;
    add(ScriptCommand::Give);
  } else if (verb == "win") {
    add(ScriptCommand::Win);
  } else if (verb == "compare-drawing") {
    add(ScriptCommand::CompareDrawing);
  } else if (verb == "disk-full") {
    add(ScriptCommand::DiskFull);
  } else if (verb == "read-only") {
    add(ScriptCommand::ReadOnly);
  } else if (verb == "xp") {
    in >> w1;
    if (!ParseInt(w1, c.a) || c.a < 1) return why = "xp takes a positive amount", false;
    add(ScriptCommand::Experience);
  } else if (verb == "hero-energy") {
    in >> w1;
    if (!ParseInt(w1, c.a) || c.a < 1) return why = "hero-energy takes a positive amount", false;
    add(ScriptCommand::HeroEnergy);
  } else if (verb == "energy") {
    in >> w1 >> w2;
    if (!ParseInt(w1, c.a) || !ParseInt(w2, c.b) || c.b < 1) return why = "energy takes a kind and a positive amount", false;
    add(ScriptCommand::Energy);
  } else if (verb == "save" || verb == "load" || verb == "damage") {
    in >> w1;
    if (!ParseInt(w1, c.a) || c.a < 1 || c.a > 5) return why = verb + " takes a slot 1 to 5", false;
    add(verb == "save" ? ScriptCommand::SaveSlot : verb == "load" ? ScriptCommand::LoadSlot : ScriptCommand::Damage);
  } else if (verb == "mouse-unit" || verb == "click-unit") {
    in >> w1;
    c.text = w1;
    if (w1.rfind("type:", 0) == 0 ? !ParseInt(w1.substr(5), c.a) : !ParseInt(w1, c.a))
      return why = verb + " takes a kind or type:T", false;
    c.b = w1.rfind("type:", 0) == 0;
    add(ScriptCommand::MouseUnit);
    if (verb == "click-unit") add.PointAndPress();
  } else if (verb == "drop") {
    in >> w1 >> w2 >> w3;  // "coin" stands for item 0
    if ((w1 != "coin" && !ParseInt(w1, c.a)) || !ParseInt(w2, c.b) || !ParseInt(w3, c.c))
      return why = "drop takes coin or an item id, then TX TY", false;
    if (w1 == "coin") c.a = 0;
    add(ScriptCommand::Drop);
  } else if (verb == "expect") {
    in >> c.text;
    c.value = RestOfLine(in);
    if (c.text.empty() || c.value.empty()) return why = "expect takes a name and a value", false;
    add(ScriptCommand::Expect);
  } else if (verb == "pixel") {
    in >> w1 >> w2 >> w3;
    if (!ParseInt(w1, c.a) || !ParseInt(w2, c.b) || w3.size() != 6 ||
        w3.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
      return why = "pixel takes X Y RRGGBB [TOLERANCE]", false;
    c.value = w3;
    std::string w4;
    if ((in >> w4) && (!ParseInt(w4, c.tolerance) || c.tolerance < 0 || c.tolerance > 255))
      return why = "a pixel's tolerance is 0 to 255", false;
    add(ScriptCommand::Pixel);
  } else {
    return why = "unknown command " + verb, false;
  }
  std::string extra;
  if (verb != "shot" && verb != "state" && verb != "window-shot" && verb != "expect" && (in >> extra)) return why = "unexpected " + extra, false;
  return true;
}
}  // namespace

bool ParseScript(const std::string& text, Script& script, std::string& error) {
  std::istringstream in(text);
  std::string line;
  int number = 0;
  bool first = true;
  while (std::getline(in, line)) {
    number++;
    // Lines ending in CR LF keep the CR after getline; it would otherwise end up in a path or
    // value.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Cuts at the first '#' wherever it stands, so a path or value cannot contain one. Without a
    // '#', find gives npos and the whole line stays.
    line = line.substr(0, line.find('#'));
    // Skipped lines are counted but leave `first` set, so "window" or "fullscreen" may follow
    // comments.
    if (line.find_first_not_of(" \t") == std::string::npos) continue;
    std::string why;
    if (!ParseLine(line, number, first, script, why)) {
      error = "line " + std::to_string(number) + ": " + why;
      return false;
    }
    first = false;
  }
  return true;
}

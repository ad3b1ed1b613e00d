// The room source format. A file has three parts, in this order:
//
//   name The entrance hall        header keys, one per line (below)
//   floor 1
//   ground floor
//
//   map                           the word "map", then exactly 12 rows of
//   #################             17 characters: one character per tile,
//   #.......S.......#             row 0 at the top
//   ...
//
//   legend                        the word "legend", then one line per
//   S save                        character the rows use that is not
//   g monster goblin              built in (see tile_looks.cpp)
//
// Lines starting with "//" are comments; blank lines are ignored outside the
// 12 rows. The legend keys are documented where they are read (@key).
#include "parse_numbers.h"
#include "room_source.h"

#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "thing_names.h"
#include "tile_looks.h"

namespace {

struct Source {
  const std::string& file;
  Problems& problems;
  void Error(int line, const std::string& message) const { problems.Error(file, line, message); }
};

struct LegendLine {
  int line = 0;
  std::vector<std::string> words;  // after the character
  std::string look;                // from "on LOOK", or empty
  bool dark = false;               // the trailing word "dark"
};

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// Header keys.
bool ReadHeaderKey(const Source& src, const std::vector<std::string>& w, int line, Room& room) {
  // @key name <words...>: what the room is, for people reading the file.
  if (w[0] == "name") {
    for (size_t i = 1; i < w.size(); i++) room.name += (i > 1 ? " " : "") + w[i];
    return true;
  }
  // @key floor <F>: the floor the room lies on (0 = underground). The
  // compiler writes it as the floor marker at tile (0, 0) of layer 2, or
  // on the tile of the legend's marker.
  if (w[0] == "floor") {
    if (w.size() != 2 || !ParseInt(w[1], room.floor) || room.floor < 0 || room.floor > 15)
      src.Error(line, "floor wants one number 0..15");
    room.floorLine = line;
    return true;
  }
  // @key ground <look>: what '.' means in the rows (default "floor", the
  // area's own floor; outdoors usually "grass").
  if (w[0] == "ground") {
    if (w.size() != 2 || !IsLook(w[1]) || LookBlocks(w[1])) {
      src.Error(line, "ground wants one walkable look");
      return true;
    }
    room.ground = w[1];
    for (auto& column : room.tiles)
      for (Tile& tile : column) tile.look = w[1];  // remembered until the rows are read
    return true;
  }
  return false;
}

// Splits "KIND ARGS... [on LOOK] [dark]".
LegendLine SplitLegend(const Source& src, const std::vector<std::string>& w, int line) {
  LegendLine entry;
  entry.line = line;
  for (size_t i = 1; i < w.size(); i++) {
    if (w[i] == "dark" && i + 1 == w.size()) {
      entry.dark = true;
    } else if (w[i] == "on" && i + 1 < w.size()) {
      entry.look = w[++i];
      if (!IsLook(entry.look)) src.Error(line, "unknown look \"" + entry.look + "\"");
    } else {
      entry.words.push_back(w[i]);
    }
  }
  // "x dark" or "x on floor" alone: the key is missing.
  if (entry.words.empty()) src.Error(line, "a legend line is: <character> <key> <values...>");
  return entry;
}

// @key door <target> frame <F>: a door or exit. <target> is a map ("20"), a
//   map and sub ("31.2"), or 0 for a door that opens in place. Frames are
//   those of the door sheet (0 wooden door, 2 iron door, 4 barred gate,
//   5 locked door, 8 gem door, 10 stairs up, 11 stairs down, 12 dark
//   doorway, 13 lit archway, 14 trapdoor, 15 edge exit). Default look: the
//   ground for an edge exit, "doorway" otherwise.
// @key darkdoor <target> frame <F>: a door in a dark spot (blue 110); it
//   stays dark until opened. Target sub is always 0.
bool ReadDoor(const Source& src, const LegendLine& e, Door& door) {
  const auto& w = e.words;
  if (w.size() != 4 || w[2] != "frame" || !ParseLocation(w[1], door.target, 4) ||
      !ParseInt(w[3], door.frame) || door.frame < 0 || door.frame > 255) {
    src.Error(e.line, w[0] + " wants: " + w[0] + " <map[.sub]> frame <F>");
    return false;
  }
  door.darkSpot = w[0] == "darkdoor";
  if (door.darkSpot && door.target.sub != 0) src.Error(e.line, "a door in a dark spot always leads to sub 0");
  if (door.target.map > 255) src.Error(e.line, "a door's target map must fit in one colour channel");
  if (e.dark) src.Error(e.line, "a door tile cannot also be a dark area: use darkdoor");
  door.line = e.line;
  return true;
}

// @key monster <name>: a monster (names in thing_names.cpp: goblin, rat,
//   bat, zombie, skeleton-warrior, demon2, ...).
// @key object <name>: a container or piece of furniture (chest, coffin,
//   stone-coffin, barrel, box, lever, lever-red, tombstones, graves, well,
//   hay, buckets, shelves, weapon-rack, vase, portal, portal-lit).
// @key decor <name or code>: an animated decoration (campfire, brazier,
//   torch, candles, lava-bubbles, or its code 200..255).
// @key blocks-cracked|blocks-loose|blocks-brick <map>: breakable blocks
//   whose broken wall leads to <map> (blocks-loose leads somewhere only on
//   map 67).
// @key save: the save point. @key merchant: the merchant.
bool ReadThing(const Source& src, const LegendLine& e, Thing& thing) {
  const auto& w = e.words;
  thing.line = e.line;
  auto fail = [&](const std::string& why) {
    src.Error(e.line, why);
    return false;
  };
  if ((w[0] == "save" || w[0] == "merchant") && w.size() == 1) {
    thing.family = w[0] == "save" ? Thing::SavePoint : Thing::Merchant;
    thing.name = w[0];
    return true;
  }
  if (w.size() != 2) return fail(w[0] + " wants one name");
  thing.name = w[1];
  std::optional<int> code;
  if (w[0] == "monster") {
    thing.family = Thing::Monster;
    if (!(code = MonsterGrey(w[1]))) return fail("unknown monster \"" + w[1] + "\"; known: " + MonsterNames());
  } else if (w[0] == "object") {
    thing.family = Thing::Object;
    if (!(code = ObjectGreen(w[1]))) return fail("unknown object \"" + w[1] + "\"; known: " + ObjectNames());
  } else if (w[0] == "decor") {
    thing.family = Thing::Decoration;
    if (!(code = DecorationBlue(w[1]))) return fail("unknown decoration \"" + w[1] + "\"");
  } else if ((code = BlocksBlue(w[0]))) {
    thing.family = Thing::Blocks;
    thing.name = w[0];
    if (!ParseInt(w[1], thing.dest) || thing.dest < 0 || thing.dest > 255)
      return fail("blocks want the map their broken wall leads to");
  } else {
    return fail("unknown legend key \"" + w[0] + "\"");
  }
  thing.code = *code;
  return true;
}

// Gives the tile at (x, y) what its legend line says.
void ApplyLegend(const Source& src, const LegendLine& e, int x, int y, Room& room) {
  if (e.words.empty()) return;  // named when the legend was read
  Tile& tile = room.tiles[x][y];
  const std::string ground = tile.look;
  // @key look <look>: only a look (tent, stairs-up, doorway, ...).
  if (e.words[0] == "look") {
    if (e.words.size() != 2 || !IsLook(e.words[1])) return src.Error(e.line, "look wants one known look");
    tile.look = e.words[1];
  } else if (e.words[0] == "marker" && e.words.size() == 1) {
    // @key marker: the floor marker stands on this tile instead of (0, 0);
    //   the game lights a brazier on it in Vashek's room. Nothing may come
    //   before it in the loader's scan (the carriers of floor 11 must not).
    if (room.markerLine) src.Error(e.line, "a room has one floor marker");
    room.markerX = x, room.markerY = y, room.markerLine = e.line;
  } else if (e.words[0] == "door" || e.words[0] == "darkdoor") {
    Door door;
    if (!ReadDoor(src, e, door)) return;
    door.x = x;
    door.y = y;
    room.doors.push_back(door);
    tile.look = door.frame == 15 ? ground : "doorway";
  } else {
    Thing thing;
    if (!ReadThing(src, e, thing)) return;
    thing.x = x;
    thing.y = y;
    room.things.push_back(thing);
  }
  if (!e.look.empty()) tile.look = e.look;
  tile.dark = e.dark;
  tile.wall = LookBlocks(tile.look);
  // A door that opens in place must block until it is opened.
  if (!room.doors.empty() && room.doors.back().x == x && room.doors.back().y == y &&
      room.doors.back().target.map == 0)
    tile.wall = true;
}

struct Parsed {
  std::vector<std::pair<int, std::string>> rows;  // line, text
  std::map<char, LegendLine> legend;
};

void ReadLines(const Source& src, std::istream& in, Room& room, Parsed& parsed) {
  enum { Header, Rows, Legend } part = Header;
  std::string text;
  for (int line = 1; std::getline(in, text); line++) {
    if (!text.empty() && text.back() == '\r') text.pop_back();
    if (part == Rows && parsed.rows.size() < kRoomRows) {
      parsed.rows.emplace_back(line, text);
      continue;
    }
    const auto w = Words(text);
    if (w.empty() || w[0].rfind("//", 0) == 0) continue;
    if (part == Header && w[0] == "map" && w.size() == 1) {
      part = Rows;
    } else if (part == Header) {
      if (!ReadHeaderKey(src, w, line, room)) src.Error(line, "unknown header key \"" + w[0] + "\"");
    } else if (w[0] == "legend" && w.size() == 1) {
      part = Legend;
    } else if (part == Legend && w[0].size() == 1 && w.size() >= 2) {
      const char c = w[0][0];
      if (!BuiltInLook(c).empty()) src.Error(line, std::string("'") + c + "' is built in and cannot be redefined");
      if (parsed.legend.count(c)) src.Error(line, std::string("'") + c + "' is defined twice");
      parsed.legend[c] = SplitLegend(src, w, line);
    } else {
      src.Error(line, part == Legend ? "a legend line is: <character> <key> <values...>"
                                     : "expected \"legend\" after the 12 rows");
    }
  }
}

void ApplyRows(const Source& src, const Parsed& parsed, Room& room) {
  for (int y = 0; y < static_cast<int>(parsed.rows.size()); y++) {
    const auto& [line, text] = parsed.rows[y];
    if (text.size() != kRoomColumns) {
      src.Error(line, "a row has 17 characters, this one " + std::to_string(text.size()));
      continue;
    }
    for (int x = 0; x < kRoomColumns; x++) {
      const char c = text[x];
      Tile& tile = room.tiles[x][y];
      const std::string builtIn = c == '.' ? tile.look : BuiltInLook(c);
      if (!builtIn.empty()) {
        tile.look = builtIn;
        tile.wall = LookBlocks(builtIn);
      } else if (auto it = parsed.legend.find(c); it != parsed.legend.end()) {
        ApplyLegend(src, it->second, x, y, room);
      } else {
        src.Error(line, std::string("'") + c + "' has no meaning: add it to the legend");
      }
    }
  }
}

// The loader reads layer 2 column by column, top to bottom: the floor
// marker must come first, and its tile holds nothing else.
void CheckMarker(const Source& src, const Room& room) {
  const int marker = room.markerX * kRoomRows + room.markerY;
  for (const Thing& thing : room.things) {
    const int at = thing.x * kRoomRows + thing.y;
    if (at == marker)
      src.Error(thing.line, "tile (" + std::to_string(thing.x) + ", " + std::to_string(thing.y) +
                                ") of layer 2 holds the floor marker");
    else if (at < marker)
      src.Error(thing.line, "this thing comes before the floor marker in the loader's scan");
  }
}

}  // namespace

bool ReadRoomSource(const std::string& path, Location loc, Room& room, Problems& problems) {
  room.loc = loc;
  room.file = RoomFileName(loc);
  std::ifstream in(path);
  if (!in) {
    problems.Error(room.file, 0, "cannot be read");
    return false;
  }
  for (auto& column : room.tiles)
    for (Tile& tile : column) tile.look = "floor";
  const int before = problems.Errors();
  const Source src{room.file, problems};
  Parsed parsed;
  ReadLines(src, in, room, parsed);
  if (parsed.rows.size() != kRoomRows)
    src.Error(0, "the map has 12 rows, this one " + std::to_string(parsed.rows.size()));
  ApplyRows(src, parsed, room);
  CheckMarker(src, room);
  if (room.floorLine == 0) src.Error(1, "the floor line is missing (floor <F>)");
  return problems.Errors() == before;
}

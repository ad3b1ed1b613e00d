/*
 * Reads the table line by line: Split cuts a line into columns, ParseRow fills a fresh row or
 * gives the reason it cannot, and ReadWorldTable stores the row under its location. A bad line is
 * reported and left out while reading goes on, so one run shows the errors of the whole table.
 */
#include "parse_numbers.h"
#include "world_table.h"

#include <fstream>
#include <sstream>

namespace {

const char* const kAreas[] = {"camp", "tutorial", "grounds", "castle1", "castle2",
                              "castle3", "castle4", "castle5", "vashek"};


// Empty pieces in the middle are kept, but one after the last separator is not: "a,,b" gives three
// parts and "a,b," two. A row whose last column is empty therefore has too few columns.
std::vector<std::string> Split(const std::string& text, char sep) {
  std::vector<std::string> parts;
  std::istringstream in(text);
  for (std::string part; std::getline(in, part, sep);) parts.push_back(part);
  return parts;
}

// One exit token: "20", "31.2", "39>", "portal:31.2", "blocks:232".
bool ParseExit(std::string token, Exit& exit) {
  if (token.rfind("portal:", 0) == 0) {
    exit.kind = Exit::Portal;
    // Both prefixes are 7 characters long.
    token = token.substr(7);
  } else if (token.rfind("blocks:", 0) == 0) {
    exit.kind = Exit::Blocks;
    token = token.substr(7);
  } else if (!token.empty() && token.back() == '>') {
    exit.kind = Exit::OneWay;
    token.pop_back();
  }
  return ParseLocation(token, exit.target, 4);
}

// "-" succeeds and leaves hasCell false. "2,3" sets column 2, row 3; "5,0" fails because columns
// end at 4.
bool ParseCell(const std::string& text, DesignRow& row) {
  if (text == "-") return true;
  const auto parts = Split(text, ',');
  row.hasCell = parts.size() == 2 && ParseInt(parts[0], row.cellColumn) && ParseInt(parts[1], row.cellRow) &&
                row.cellColumn >= 0 && row.cellColumn <= 4 && row.cellRow >= 0 && row.cellRow <= 5;
  return row.hasCell;
}

bool ParseRow(const std::vector<std::string>& f, DesignRow& row, std::string& why) {
  // The comma operator sets `why` and then returns false. The fixed indexes below rely on this
  // count.
  if (f.size() != 8) return why = "a row has 8 tab-separated columns", false;
  if (!ParseInt(f[0], row.loc.map) || !ParseInt(f[1], row.loc.sub) || !ParseInt(f[2], row.floor))
    return why = "map, sub and floor are numbers", false;
  row.area = f[3];
  bool knownArea = false;
  for (const char* area : kAreas) knownArea |= row.area == area;
  if (!knownArea) return why = "unknown area \"" + row.area + "\"", false;
  if (f[4] != "built" && f[4] != "later") return why = "state is built or later", false;
  row.later = f[4] == "later";
  if (!ParseCell(f[5], row)) return why = "cell is - or column,row within 0..4, 0..5", false;
  if (f[6] != "-") {
    for (const std::string& token : Split(f[6], ',')) {
      Exit exit;
      if (!ParseExit(token, exit)) return why = "bad exit \"" + token + "\"", false;
      row.exits.push_back(exit);
    }
  }
  row.name = f[7];
  return true;
}

}  // namespace

const DesignRow* WorldTable::Find(Location loc) const {
  auto it = rows.find(loc);
  return it == rows.end() ? nullptr : &it->second;
}

bool ReadWorldTable(const std::string& path, WorldTable& table, Problems& problems) {
  table.file = "world.tsv";
  std::ifstream in(path);
  if (!in) {
    problems.Error(table.file, 0, "cannot be read");
    return false;
  }
  // Only errors added by this call decide the result, not those already in `problems`.
  const int before = problems.Errors();
  std::string text;
  for (int line = 1; std::getline(in, text); line++) {
    // With Windows line ends, getline leaves a carriage return that would end up in the name.
    if (!text.empty() && text.back() == '\r') text.pop_back();
    if (text.empty() || text[0] == '#') continue;
    DesignRow row;
    row.line = line;
    std::string why;
    if (!ParseRow(Split(text, '\t'), row, why)) {
      problems.Error(table.file, line, why);
    } else if (!table.rows.emplace(row.loc, row).second) {
      problems.Error(table.file, line, LocationName(row.loc) + " has two rows");
    }
  }
  return problems.Errors() == before;
}

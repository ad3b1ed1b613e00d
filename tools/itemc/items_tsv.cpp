/*
 * Turns the designer's tab-separated text into rows ready for encoding. ReadItemsTsv walks the
 * lines, demands the exact header before any data, then sends the first 13 cells of each row
 * through FileCell, which checks them and converts names to Latin-1. The accepted cells are joined
 * with "|". The first bad cell or line stops the reading with a message, and rows already appended
 * stay in the caller's vector.
 */
#include "items_tsv.h"

#include <cctype>

#include "items/line_encoding.h"

namespace {

constexpr int fileColumns = 13, tableColumns = 14;
// The order here is also the field order in the output line. Columns 1, 4, 7, 12 and 13 are picked
// by number further down, so moving a name means changing those too.
const char* const columns[tableColumns] = {
    "equipSlot", "id",    "attackBonus",   "category", "iconFrame", "pointerFrame", "price",
    "nameEng",   "power", "defenceBonus", "levelRequired", "rarity", "namePor", "look"};

bool IsNameColumn(int column) { return column == 7 || column == 12; }

std::vector<std::string> SplitTabs(const std::string& line) {
  // Starting with one empty cell keeps empty columns: two tabs in a row give an empty cell between
  // them, and a trailing tab adds one at the end.
  std::vector<std::string> cells(1);
  for (char ch : line) {
    if (ch == '\t') cells.emplace_back();
    else cells.back() += ch;
  }
  return cells;
}

// The game reads numbers leniently; the designer's table holds plain ones.
bool IsPlainInteger(const std::string& cell) {
  // A lone "-" keeps i at 0 and fails the digit test below; an empty cell fails on the next line.
  size_t i = cell.size() > 1 && cell[0] == '-' ? 1 : 0;
  if (i == cell.size()) return false;
  for (; i < cell.size(); i++)
    if (cell[i] < '0' || cell[i] > '9') return false;
  // Nine digits reach at most 999999999, so the later std::stoi calls cannot overflow. Leading
  // zeros count as digits.
  return cell.size() - (cell[0] == '-' ? 1 : 0) <= 9;  // fits an int
}

// The cell as the game's file holds it, or an error.
bool FileCell(const std::string& cell, int column, std::string& out, std::string& error) {
  if (!IsNameColumn(column)) {
    if (!IsPlainInteger(cell)) return error = std::string(columns[column]) + " \"" + cell + "\" is not an integer", false;
    out = cell;
    return true;
  }
  bool exact = false;
  out = Utf8ToLatin1(cell, &exact);
  if (cell.empty()) return error = std::string(columns[column]) + " is empty", false;
  // "|" separates the fields, so one inside a name would shift every field after it.
  if (cell.find('|') != std::string::npos) return error = std::string(columns[column]) + " holds \"|\"", false;
  if (!exact) return error = std::string(columns[column]) + " \"" + cell + "\" has a letter the game's file cannot store", false;
  bool letter = false;
  // The bytes are read unsigned because std::isalpha must not get a negative value, and so that
  // accented Latin-1 letters, such as 193 for Á, compare as 192 or more.
  for (unsigned char ch : out) {
    if (ch < 32 || ch == 127) return error = std::string(columns[column]) + " holds a control character", false;
    letter = letter || std::isalpha(ch) || ch >= 192;
  }
  // A name without a letter is a column slipped out of place.
  if (!letter) return error = std::string(columns[column]) + " \"" + cell + "\" has no letter", false;
  return true;
}

bool IsHeader(const std::vector<std::string>& cells) {
  if (cells.size() != tableColumns) return false;
  for (int k = 0; k < tableColumns; k++)
    if (cells[k] != columns[k]) return false;
  return true;
}

}  // namespace

bool ReadItemsTsv(const std::string& text, std::vector<TsvRow>& rows, std::string& error) {
  bool headerSeen = false;
  int sourceLine = 0;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    // Comments and blank lines are counted too, so messages match the line numbers an editor
    // shows.
    sourceLine++;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const std::vector<std::string> cells = SplitTabs(line);
    auto fail = [&](const std::string& why) { return error = "line " + std::to_string(sourceLine) + ": " + why, false; };
    if (!headerSeen) {
      if (!IsHeader(cells)) return fail("the header must name the 14 columns equipSlot ... namePor, look in order");
      headerSeen = true;
      continue;
    }
    if (cells.size() != tableColumns)
      return fail(std::to_string(cells.size()) + " columns instead of " + std::to_string(tableColumns));
    // The look cell is kept as written, with no check and no conversion to Latin-1.
    TsvRow row{sourceLine, "", 0, 0, cells[13]};
    for (int column = 0; column < fileColumns; column++) {
      std::string cell, why;
      if (!FileCell(cells[static_cast<size_t>(column)], column, cell, why)) return fail(why);
      if (column) row.line += '|';
      row.line += cell;
    }
    row.id = std::stoi(cells[1]);
    row.iconFrame = std::stoi(cells[4]);
    rows.push_back(row);
  }
  // Reached by an empty text or one with only comments. A header without rows is accepted and adds
  // nothing.
  if (!headerSeen) return error = "no header line", false;
  return true;
}

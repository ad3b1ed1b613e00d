// brenmoor-itemc ITEMS_TSV ITENS_DAT: compiles the designer's item table
// into the game's encoded itens.dat, refusing a table that breaks the
// game's rules (one line on stderr naming the row, exit status 1).
#include <cstdio>
#include <string>
#include <vector>

#include "items/item_table.h"
#include "items/item_table_check.h"
#include "items/line_encoding.h"
#include "items_tsv.h"
#include "platform/files.h"

static int Refuse(const std::string& where, const std::string& why) {
  std::fprintf(stderr, "brenmoor-itemc: %s: %s\n", where.c_str(), why.c_str());
  return 1;
}

// The target is written only after the reading and the table check have both passed, so a refused
// table leaves the existing file untouched. Wrong usage exits with 2, a refusal with 1.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: brenmoor-itemc ITEMS_TSV ITENS_DAT\n");
    return 2;
  }
  const std::string source = argv[1], target = argv[2];
  std::string text, error;
  if (!ReadWholeFile(source, text)) return Refuse(source, "cannot read it");
  std::vector<TsvRow> rows;
  if (!ReadItemsTsv(text, rows, error)) return Refuse(source, error);

  std::vector<tItem> items;
  // Items are numbered from 1 in row order, which lets a problem's number lead back to rows[number
  // - 1] below.
  for (const TsvRow& row : rows) items.push_back(ParseItemLine(row.line, static_cast<int>(items.size()) + 1));
  const std::vector<TableProblem> problems = CheckItemTable(items);
  if (!problems.empty()) {
    const TableProblem& first = problems.front();
    const std::string where = first.number >= 1 && first.number <= static_cast<int>(rows.size())
                                  ? "line " + std::to_string(rows[static_cast<size_t>(first.number - 1)].sourceLine) +
                                        " (item " + std::to_string(first.number) + ")"
                                  : "the table";
    return Refuse(source, where + ": " + first.text);
  }

  std::string bytes;
  // The row's own text is encoded, not the parsed item; the line ending is added after encoding
  // and stays plain.
  for (const TsvRow& row : rows) bytes += EncodeLine(row.line, lineShift) + "\r\n";
  if (!WriteFileAtomic(target, bytes, error)) return Refuse(target, error);
  return 0;
}

// content/items.tsv: the item table as its designer writes it. One row per
// line of itens.dat in the same order, the 13 fields as tab-separated
// columns under a header naming them, then a 14th column of the table's own,
// `look`: what the item's icon shows ("sword steel", "potion red"), read by
// the picture generator and left out of itens.dat. "#" lines and blank lines
// are comments. Names are UTF-8 here and Latin-1 in the game's file.
#pragma once

#include <string>
#include <vector>

struct TsvRow {
  int sourceLine;    // line in the .tsv, for messages
  std::string line;  // the item's line as itens.dat holds it, before encoding
  int id, iconFrame;
  std::string look;
};

// Reads the rows; false with a message naming the .tsv line on a malformed
// row (wrong column count, a number that is not a plain integer, a name
// that is empty, holds "|" or has a letter Latin-1 cannot store).
bool ReadItemsTsv(const std::string& text, std::vector<TsvRow>& rows, std::string& error);

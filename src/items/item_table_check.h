// The rules a finished item table must keep for the game to work: the tool
// that builds itens.dat refuses a table breaking them. They judge the items
// as the game loads them (after the load adjustments).
#pragma once

#include <string>
#include <vector>

#include "state/item.h"

struct TableProblem {
  int number;  // the item's line; 0 when it is about the table as a whole
  std::string text;
};

// The problems of one item on its own.
std::vector<TableProblem> CheckItem(const tItem& item);
// Every problem of the table, each item's first, then the whole table's.
std::vector<TableProblem> CheckItemTable(const std::vector<tItem>& items);

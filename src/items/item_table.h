// The item table: every item of the game, read once at start-up from
// "itens.dat" (one encoded line per item, see line_encoding.h) into
// world.itemDefs, with the merchants' random-pick tables ui.itemIndexA
// (wares) and ui.itemIndexB (potions, elixirs, books and the iron key).
//
// Fields of a line, separated by "|" (content/items.tsv keeps them readable):
//   1 equipSlot      inventory slot the item belongs in (20-30 when worn)
//   2 id             type code the game's rules test
//   3 attackBonus    while worn; an attack elixir's strength  (+1 for ids 108, 1203)
//   4 category       2 worn equipment, 6 potions and books; others never worn
//   5 iconFrame      frame of images/itens.bmp, of images/chaves.bmp for ids 600-699
//   6 pointerFrame   frame of images/mouse.bmp while worn as the weapon
//   7 price          base price in gold, loaded as the whole part of value x 1.5
//   8 nameEng        English name
//   9 power          energy a healing potion restores
//  10 defenceBonus   while worn; a defence elixir's strength  (-1 for id 1203)
//  11 levelRequired  level needed to wear it or drink it (0 or less: none)
//  12 rarity         drops at random only against a roll of at least this,
//                    never when 101 or more  (-10 for ids 45, 47, 49)
//  13 namePor        Portuguese name
// Numbers are read leniently (ToInt): a malformed line still loads, with 0
// for what it lacks. Every line is an item, a blank one too, so an item's
// number always equals its line.
#pragma once

#include <string>

#include "state/item.h"

// One decoded line (Latin-1) as the item numbered `number`.
tItem ParseItemLine(const std::string& line, int number);

// Appends the items of a whole file's bytes to world.itemDefs, numbered from
// 1, and fills the index tables from their first cell on.
void LoadItemLines(const std::string& bytes);

// Loads the table from a file; false when it cannot be read.
bool LoadItemTableFile(const std::string& path);

// Start-up: loads "itens.dat" from the game folder; the game cannot run
// without it, so a missing, unreadable or damaged table (one breaking the
// rules of item_table_check.h) ends the program with one line naming it.
void LoadItemTable();

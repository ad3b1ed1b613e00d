#include "items/item_table.h"

#include <algorithm>
#include <climits>
#include <memory>

#include "items/item_ids.h"
#include "items/item_table_check.h"
#include "items/line_encoding.h"
#include "platform/fatal.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "state/game_state.h"
#include "state/utility.h"

tItem ParseItemLine(const std::string& line, int number) {
  auto field = [&](int n) { return SplitField(line, "|", n); };
  auto number_at = [&](int n) { return ToInt(field(n)); };
  // A damaged line's adjusted fields stay at the ends of an int's range,
  // where the table check refuses them.
  auto whole = [](long long value) { return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX)); };
  auto adjusted = [&](int n, int by) { return whole(static_cast<long long>(number_at(n)) + by); };
  tItem item;
  item.number = number;
  item.equipSlot = number_at(1);
  item.id = number_at(2);
  item.attackBonus = adjusted(3, item.id == 108 || item.id == 1203 ? 1 : 0);
  item.category = number_at(4);
  item.iconFrame = number_at(5);
  item.pointerFrame = number_at(6);
  item.price = whole(static_cast<long long>(number_at(7)) * 3 / 2);  // half again, truncated toward zero
  item.nameEng = Latin1ToUtf8(field(8));
  item.power = number_at(9);
  item.defenceBonus = adjusted(10, item.id == 1203 ? -1 : 0);
  item.levelRequired = number_at(11);
  item.rarity = adjusted(12, IsHealingPotion(item.id) ? -10 : 0);
  item.namePor = Latin1ToUtf8(field(13));
  return item;
}

void LoadItemLines(const std::string& bytes) {
  int number = 0, nextWare = 0, nextPotion = 0;
  for (const std::string& line : SplitFileLines(bytes)) {
    auto item = std::make_shared<const tItem>(ParseItemLine(DecodeLine(line, lineShift), ++number));
    world.itemDefs.Add(item);
    // A full table leaves the surplus out.
    switch (IndexTableFor(*item)) {
      case IndexTable::wares:
        if (nextWare < itemIndexASize) ui.itemIndexA[nextWare++] = item->number;
        break;
      case IndexTable::potions:
        if (nextPotion < itemIndexBSize) ui.itemIndexB[nextPotion++] = item->number;
        break;
      case IndexTable::none:
        break;
    }
  }
}

bool LoadItemTableFile(const std::string& path) {
  // The table is some kilobytes: a file of more than a megabyte is none.
  constexpr size_t mostTableBytes = size_t{1} << 20;
  std::string bytes;
  if (!ReadWholeFile(path, bytes, mostTableBytes)) return false;
  LoadItemLines(bytes);
  return true;
}

void LoadItemTable() {
  const std::string path = ContentPath("itens.dat");
  if (!LoadItemTableFile(path))
    FatalError("cannot read " + path + ": the game's item table is missing, no plain file or over a megabyte");
  // A table emptied, cut short or overwritten would start games without the
  // items the story needs: the rules its tool keeps must hold here too.
  std::vector<tItem> items;
  for (const auto& item : world.itemDefs.items) items.push_back(*item);
  const std::vector<TableProblem> problems = CheckItemTable(items);
  if (problems.empty()) return;
  const TableProblem& first = problems.front();
  FatalError(path + " is damaged" + (first.number > 0 ? " at line " + std::to_string(first.number) : "") + ": " +
             first.text);
}

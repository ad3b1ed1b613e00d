// The item table as start-up reads it, then the table check the item
// compiler runs over what was read.
#include "items/item_table.h"
#include "items/item_table_check.h"
#include "state/game_state.h"
#include "support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  UseFuzzHome();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = ScratchPath("itens.dat");
  WriteScratchFile(path, data, size);
  world.itemDefs.Clear();
  LoadItemTableFile(path);
  std::vector<tItem> items;
  world.itemDefs.Walk([&](const auto& item) { items.push_back(*item); });
  CheckItemTable(items);
  world.itemDefs.Clear();
  return 0;
}

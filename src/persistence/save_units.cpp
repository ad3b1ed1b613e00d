// UNITS and INVENTARIO_MERCADOR: every unit but the hero, and the wares of
// every merchant met so far.
#include <memory>

#include "persistence/save_sections.h"
#include "world/unit_line.h"
#include "state/utility.h"

namespace {
// A merchant on a visited map carries his wares in his inventory.
void KeepLiveStock(SaveWriter& out, const Tunit& merchant) {
  if (!InRange(merchant.mapNumber, merchantStockMaps)) return;
  for (int slot = 0; slot < merchantStockCells; slot++) {
    const auto& entry = merchant.inventory[static_cast<size_t>(slot)];
    if (entry && entry->item)
      out.stock[static_cast<size_t>(merchant.mapNumber)][static_cast<size_t>(slot)] =
          Num(entry->item->id) + "|" + Num(entry->quantity);
  }
}

// A merchant still waiting from a loaded game keeps the stock that came with it.
void KeepStoredStock(SaveWriter& out, int map) {
  if (!InRange(map, merchantStockMaps)) return;
  for (int slot = 0; slot < merchantStockCells; slot++) {
    const std::string& cell = maps.merchantStock[map][slot];
    if (!cell.empty()) out.stock[static_cast<size_t>(map)][static_cast<size_t>(slot)] = cell;
  }
}

void WriteStoredUnits(SaveWriter& out) {
  for (auto& map : maps.storedUnits)
    for (auto& sub : map)
      for (auto& place : sub) {
        if (place[0] != "0" || place[1].empty()) continue;
        out.Add(place[1]);
        if (ToInt(SplitField(place[1], "|", unitLineTypeField)) == unitMerchant)
          KeepStoredStock(out, ToInt(SplitField(place[1], "|", unitLineMapField)));
      }
}
}  // namespace

void WriteUnits(SaveWriter& out) {
  world.unitList.Walk([&](const std::shared_ptr<Tunit>& unit) {
    if (unit->moveMode == 1) return;  // the hero has a section of his own
    out.Add(UnitLine(*unit));
    if (unit->type == unitMerchant) KeepLiveStock(out, *unit);
  });
  WriteStoredUnits(out);
}

// A unit waits as its line until the level loader enters its location.
void ReadUnit(const SaveLine& line) {
  const int map = line.Int(unitLineMapField), sub = line.Int(unitLineSubField);
  if (!InRange(map, storedUnitMaps) || !InRange(sub, subLocations)) return;
  maps.storedUnits[map][sub].push_back({"0", line.text});
}

void WriteMerchantStock(SaveWriter& out) {
  for (int map = 0; map < merchantStockMaps; map++)
    for (int slot = 0; slot < merchantStockCells; slot++) {
      const std::string& cell = out.stock[static_cast<size_t>(map)][static_cast<size_t>(slot)];
      if (!cell.empty()) out.Add(Fields({Num(map), Num(slot), cell}));
    }
}

void ReadMerchantCell(const SaveLine& line) {
  const int map = line.Int(1), slot = line.Int(2);
  if (!InRange(map, merchantStockMaps) || !InRange(slot, merchantStockCells)) return;
  maps.merchantStock[map][slot] = SplitField(line.text, "|", 3, 4);
}

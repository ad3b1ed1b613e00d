#include "mini_map.h"

namespace {

constexpr int kGridColumns = 34, kGridRows = 24;
// A room's picture covers 6 x 4 grid cells; the design's cells are counted
// in pictures.
constexpr int kCellColumns = 6, kCellRows = 4;
// Red 255 means an empty cell to the game.
constexpr Rgb kEmpty{255, 255, 255};

}  // namespace

std::map<int, Canvas> MiniMapLayouts(const World& world) {
  std::map<int, Canvas> floors;
  for (const auto& [loc, row] : world.table.rows) {
    if (loc.sub != 0 || !row.hasCell || !world.FindRoom(loc)) continue;
    auto it = floors.try_emplace(row.floor, kGridColumns, kGridRows, kEmpty).first;
    it->second.Put(row.cellColumn * kCellColumns, row.cellRow * kCellRows,
                   Rgb{40, static_cast<uint8_t>(loc.map), 40});
  }
  return floors;
}

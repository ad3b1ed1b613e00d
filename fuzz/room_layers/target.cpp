// A compiled room's layer file as the level loader reads it: the picture
// decoded, then the walls, the darkness, the doors, the decorations and the
// map objects built from its pixels. Input that no picture reader takes is
// read as plain pixels (three bytes each, row by row) so that the pixel
// codes are explored without the picture format in the way. The room's map
// and sub-location come from the input's last two bytes.
#include <algorithm>
#include <memory>

#include "platform/pixmap.h"
#include "state/game_state.h"
#include "world/map_loader.h"
#include "support.h"

namespace {
constexpr int layerColumns = 3 * gridColumns;  // walls, darkness, objects side by side

PixelMap RawPixels(const uint8_t* data, size_t size) {
  PixelMap map;
  map.width = layerColumns;
  map.height = gridRows;
  map.pixels.assign(static_cast<size_t>(map.width) * map.height, 0);
  for (size_t i = 0; i < map.pixels.size() && 3 * i + 2 < size; i++)
    map.pixels[i] = static_cast<uint32_t>(data[3 * i] << 16 | data[3 * i + 1] << 8 | data[3 * i + 2]);
  return map;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  StartHeadlessGame(false);
  LoadBuiltItemTable();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = ScratchPath("map.dat");
  WriteScratchFile(path, data, size);
  PixelMap layers;
  std::string error;
  if (!LoadPixelMap(path, layers, error) || layers.width < layerColumns || layers.height < gridRows)
    layers = RawPixels(data, size);
  ResetGame();
  progress.player = std::make_shared<Tunit>();
  progress.player->level = 1;
  flow.currentMap = size >= 1 ? data[size - 1] % merchantStockMaps : 0;
  flow.currentSub = size >= 2 ? data[size - 2] % subLocations : 0;
  LoadMapFromPixels(layers, 2);
  ResetGame();
  return 0;
}

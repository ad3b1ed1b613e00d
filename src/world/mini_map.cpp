#include "world/mini_map.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/fatal.h"
#include "platform/files.h"
#include "platform/image.h"
#include "platform/paths.h"
#include "platform/pixmap.h"
#include "state/game_state.h"

namespace {
constexpr int floors = 16, layoutColumns = 34, layoutRows = 24;
// The castle's floors, the underground included, each with its layout;
// the two above may have one.
constexpr int castleFloors = 14;
bool built = false;

// Never destroyed: a program that ends without shutting the platform down
// keeps its pictures to the end instead of losing them to the map's
// destructor.
std::map<int, Image*>& Pictures() {
  static auto* pictures = new std::map<int, Image*>;
  return *pictures;
}

// The small pictures last the whole program; they go before the display.
void FreeMiniMapPictures() {
  for (auto& [map, picture] : Pictures()) FreeImage(picture);
  Pictures().clear();
  world.miniMapCells.Walk([](const std::shared_ptr<TminiMapCell>& cell) { cell->image = nullptr; });
}
}  // namespace

// The green value is the map number, so 0 means no room, and full red or full blue rules a pixel
// out as well. For example (0, 7, 0) shows map 7, while white (255, 255, 255) shows nothing.
bool LayoutPixelShowsMap(int r, int g, int b) { return r != 255 && g != 0 && b != 255; }

namespace {
// A floor's layout as cells; empty with the reason when the file is not a
// layout of the castle: too small, without a room, or with a pixel of
// another colour than the layouts have (a room's cell has equal red and
// blue, and its number in green; an empty cell red or blue 255, or no
// green). A random picture has such pixels all over.
std::string ReadLayout(int floor, const PixelMap& layout, std::vector<std::shared_ptr<TminiMapCell>>& cells) {
  if (layout.width < layoutColumns || layout.height < layoutRows)
    return "it is smaller than " + std::to_string(layoutColumns) + " x " + std::to_string(layoutRows) + " pixels";
  for (int x = 0; x < layoutColumns; x++)
    for (int y = 0; y < layoutRows; y++) {
      int r, g, b;
      ReadPixel(layout, x, y, r, g, b);
      if (!LayoutPixelShowsMap(r, g, b)) continue;
      if (r != b)
        return "its pixel " + std::to_string(x) + ", " + std::to_string(y) + " has a colour no layout has";
      auto cell = std::make_shared<TminiMapCell>();
      cell->floor = floor;
      cell->map = g;
      cell->x = static_cast<float>(x);
      cell->y = static_cast<float>(y);
      cells.push_back(cell);
    }
  return cells.empty() ? "it shows no room" : "";
}
}  // namespace

// A floor of the castle without its layout, or a damaged layout, is a
// damaged game: it stops with the file's name, as a damaged picture does.
void BuildMiniMap() {
  if (built) return;
  built = true;
  for (int floor = 0; floor < floors; floor++) {
    const std::string path = ContentPath("maps\\mini_map_" + std::to_string(floor) + ".dat");
    if (floor >= castleFloors && !PathTaken(path)) continue;
    PixelMap layout;
    std::string error;
    if (!LoadPixelMap(path, layout, error)) FatalError(error);
    std::vector<std::shared_ptr<TminiMapCell>> cells;
    const std::string problem = ReadLayout(floor, layout, cells);
    if (!problem.empty()) FatalError("cannot read " + path + ": " + problem);
    for (const auto& cell : cells) world.miniMapCells.Add(cell);
  }
}

void ResetMiniMapVisits() {
  world.miniMapCells.Walk([](const std::shared_ptr<TminiMapCell>& cell) { cell->visited = 0; });
}

void LoadMiniMaps(bool firstLoad) {
  if (firstLoad)
    BuildMiniMap();
  else
    ResetMiniMapVisits();
}

const Image* MiniMapPicture(int map, const Image* fullPicture) {
  auto& pictures = Pictures();
  auto found = pictures.find(map);
  // A stored null counts as found too, so a picture that failed to load is not read from disk
  // again.
  if (found != pictures.end()) return found->second;
  Image* small = nullptr;
  if (fullPicture) {
    small = ScaledCopy(fullPicture, miniMapPictureWidth, miniMapPictureHeight);
  } else {
    std::string error;
    Image* full = LoadImage(ContentPath("maps\\map_" + std::to_string(map) + ".map"), 0, 0, 1, imageFiltered, error);
    small = full ? ScaledCopy(full, miniMapPictureWidth, miniMapPictureHeight) : nullptr;
    FreeImage(full);
  }
  pictures[map] = small;  // a room without a picture shows none
  ReleaseAtShutdown(FreeMiniMapPictures);
  return small;
}

void MarkMiniMapVisited(int floor, int map) {
  world.miniMapCells.Walk([&](const std::shared_ptr<TminiMapCell>& cell) {
    if (cell->floor == floor && cell->map == map) cell->visited = 1;
  });
}

void GiveMiniMapPicture(int map, const Image* fullPicture) {
  world.miniMapCells.Walk([&](const std::shared_ptr<TminiMapCell>& cell) {
    // Unlike the visited mark, the picture goes to the map's cells on every floor, and they share
    // one cached copy.
    if (cell->map == map && !cell->image && fullPicture) cell->image = MiniMapPicture(map, fullPicture);
  });
}

// brenmoor-roomc: compiles the room sources of content/world into the
// game's map files, after checking the whole world against its design.
//
//   brenmoor-roomc <content/world> <game/maps>
//   brenmoor-roomc --areas <content/world> <sheet.png>
//       paints the entrance hall in every art area, for reviewing the art
//
// Nothing is written when a check fails: the build stops with the list of
// problems, each naming its file and line.
#include <cstdio>
#include <filesystem>
#include <regex>

#include "area_sheet.h"
#include "background.h"
#include "facing_check.h"
#include "key_order.h"
#include "layer_image.h"
#include "mini_map.h"
#include "palette.h"
#include "png_file.h"
#include "room_rules.h"
#include "room_source.h"
#include "world_check.h"

namespace fs = std::filesystem;

namespace {

// Every map_N.txt and map_N_S.txt of the folder.
void ReadRooms(const fs::path& dir, World& world, Problems& problems) {
  const std::regex pattern(R"(map_(\d+)(?:_(\d+))?\.txt)");
  for (const auto& entry : fs::directory_iterator(dir)) {
    std::smatch match;
    const std::string name = entry.path().filename().string();
    if (!std::regex_match(name, match, pattern)) continue;
    const Location loc{std::stoi(match[1]), match[2].matched ? std::stoi(match[2]) : 0};
    Room room;
    if (!ReadRoomSource(entry.path().string(), loc, room, problems)) continue;
    if (const DesignRow* row = world.table.Find(loc)) room.area = row->area;
    world.rooms.emplace(loc, std::move(room));
  }
}

void CheckWorld(World& world, Problems& problems) {
  SealDoorsToLaterRooms(world, problems);
  CheckDesign(world.table, problems);
  CheckCellsOfExits(world.table, problems);
  CheckRoomsAgainstDesign(world, problems);
  CheckReachability(world, problems);
  CheckKeyOrder(world, problems);
  for (const auto& [loc, room] : world.rooms) {
    CheckRoomRules(room, problems);
    CheckDoorsFaceNeighbours(world, room, problems);
  }
}

std::string OutputName(Location loc, const char* ending) {
  std::string name = "map_" + std::to_string(loc.map);
  if (loc.sub) name += "_" + std::to_string(loc.sub);
  return name + ending;
}

bool WriteWorld(const World& world, const fs::path& out) {
  std::error_code ec;
  fs::create_directories(out, ec);
  std::string error;
  bool ok = true;
  auto save = [&](const Canvas& canvas, const std::string& name) {
    if (!SavePng(canvas, (out / name).string(), error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      ok = false;
    }
  };
  for (const auto& [loc, room] : world.rooms) {
    save(LayerImage(room), OutputName(loc, ".dat"));
    // Sub-locations show the picture of sub 0.
    if (loc.sub == 0) save(PaintBackground(room), OutputName(loc, ".map"));
  }
  for (const auto& [floor, layout] : MiniMapLayouts(world))
    save(layout, "mini_map_" + std::to_string(floor) + ".dat");
  return ok;
}

}  // namespace

// The entrance hall has a bit of every castle tile: walls and their tops,
// doorways, stairs, carpet and open floor.
int WriteAreaSheet(const fs::path& source, const std::string& out) {
  Problems problems;
  Room room;
  std::string error;
  const bool read = ReadRoomSource((source / "map_4.txt").string(), Location{4, 0}, room, problems);
  for (const std::string& line : problems.Lines()) std::fprintf(stderr, "%s\n", line.c_str());
  if (!read || problems.Failed()) return 1;
  if (!LoadPalette((source / "..").string(), error) || !SavePng(AreaSheet(room), out, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  return 0;
}

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--areas") return WriteAreaSheet(argv[2], argv[3]);
  if (argc != 3) {
    std::fprintf(stderr, "usage: brenmoor-roomc <content/world> <output maps folder>\n"
                         "       brenmoor-roomc --areas <content/world> <sheet.png>\n");
    return 2;
  }
  const fs::path source = argv[1];
  World world;
  Problems problems;
  ReadWorldTable((source / "world.tsv").string(), world.table, problems);
  ReadRooms(source, world, problems);
  if (!problems.Failed()) CheckWorld(world, problems);
  for (const std::string& line : problems.Lines()) std::fprintf(stderr, "%s\n", line.c_str());
  if (problems.Failed()) {
    std::fprintf(stderr, "brenmoor-roomc: %d problem(s); no map written\n", problems.Errors());
    return 1;
  }
  // The pictures take their colours from the art's named palette.
  std::string error;
  if (!LoadPalette((source / "..").string(), error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  if (!WriteWorld(world, argv[2])) return 1;
  std::printf("brenmoor-roomc: %zu rooms compiled\n", world.rooms.size());
  return 0;
}

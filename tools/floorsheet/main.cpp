// brenmoor-floorsheet WORLD_TSV GAME_DIR OUT_DIR: one review picture per
// floor, OUT_DIR/floor_F.png, with every room of the floor as a player
// entering it first sees it, laid out like the mini-map, and how much of
// each room shows and how bright under the tint, OUT_DIR/brightness.tsv
// (the areas' summary goes to the standard output). The shots come from
// one run of the script runner (GAME_DIR/brenmoor-script) in a temporary
// folder that is removed afterwards.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "brightness.h"
#include "floor_picture.h"
#include "floor_rooms.h"
#include "visits.h"

namespace fs = std::filesystem;

namespace {

int Fail(const std::string& message) {
  std::fprintf(stderr, "brenmoor-floorsheet: %s\n", message.c_str());
  return 1;
}

// The play area's place in the window, as the game reported it at the end.
PlayOrigin ReadOrigin(const std::string& path) {
  PlayOrigin origin;
  std::ifstream in(path);
  const auto state = nlohmann::json::parse(in, nullptr, false);
  if (state.is_object() && state.contains("originX") && state.contains("originY"))
    origin = {state["originX"].get<int>(), state["originY"].get<int>()};
  return origin;
}

bool DrawFloors(const std::vector<FloorRoom>& rooms, const std::string& shotDir, const std::string& outDir,
                std::string& error) {
  std::map<int, std::vector<FloorRoom>> floors;
  for (const FloorRoom& room : rooms) floors[room.floor].push_back(room);
  const PlayOrigin origin = ReadOrigin(StatePath(shotDir));
  fs::create_directories(outDir);
  for (const auto& [floor, onFloor] : floors) {
    Canvas sheet(0, 0, {});
    if (!DrawFloor(floor, onFloor, shotDir, origin, sheet, error)) return false;
    if (!SaveCanvas(sheet, outDir + "/floor_" + std::to_string(floor) + ".png", error)) return false;
  }
  return true;
}

bool MeasureRooms(const std::vector<FloorRoom>& rooms, const std::string& shotDir, const std::string& outDir,
                  std::string& error) {
  const PlayOrigin origin = ReadOrigin(StatePath(shotDir));
  std::vector<RoomLight> lights;
  for (const FloorRoom& room : rooms) {
    PixelMap shot;
    if (!LoadPixelMap(ShotPath(shotDir, room.map), shot, error)) return false;
    RoomLight light = MeasureShot(shot, origin);
    light.map = room.map, light.area = room.area, light.name = room.name;
    lights.push_back(light);
  }
  if (!WriteLightTable(lights, outDir + "/brightness.tsv", error)) return false;
  std::printf("%s", AreaTable(SummariseAreas(lights)).c_str());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: brenmoor-floorsheet WORLD_TSV GAME_DIR OUT_DIR\n");
    return 2;
  }
  const std::string worldTable = argv[1], gameDir = argv[2], outDir = argv[3];
  std::vector<FloorRoom> rooms;
  std::string error;
  if (!ReadFloorRooms(worldTable, gameDir + "/maps", rooms, error)) return Fail(error);
  if (rooms.empty()) return Fail("no room of " + worldTable + " has a cell and a map");

  std::string pattern = (fs::temp_directory_path() / "brenmoor-floorsheet-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return Fail("cannot make a temporary folder");
  const std::string work = pattern;
  fs::create_directory(work + "/home");
  const bool visited = RunVisits(gameDir, work, VisitScript(rooms, work));
  // The pictures are drawn even after a failed check: they show what went wrong.
  const bool drawn = DrawFloors(rooms, work, outDir, error) && MeasureRooms(rooms, work, outDir, error);
  fs::remove_all(work);
  if (!drawn) return Fail(error);
  if (!visited) return Fail("the script runner reported faults (above)");
  std::printf("brenmoor-floorsheet: %zu rooms drawn into %s\n", rooms.size(), outDir.c_str());
  return 0;
}

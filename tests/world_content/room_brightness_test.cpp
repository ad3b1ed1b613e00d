// Every room of the castle can be seen when the hero walks in: under the
// game's light for its floor, each area is bright enough to read, only a
// few rooms the rules keep dark are mostly black, and each area keeps its
// own colour. Measured on the floor sheets' shots of every room as a player
// first enters it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "brightness.h"
#include "runner/run_game.h"
#include "world/map_rules.h"

namespace fs = std::filesystem;

namespace {

const std::string kSheetTool = BRENMOOR_GAME_DIR "/../brenmoor-floorsheet";
const std::set<std::string> kCastleAreas = {"castle1", "castle2", "castle3", "castle4", "castle5", "vashek"};
constexpr double kAreaMedian = 40, kDarkestRoom = 28, kColourApart = 9;
constexpr int kMostlyBlackRooms = 8;

TEST(RoomBrightness, EveryCastleRoomCanBeSeenOnEntryInItsAreasColour) {
  const ScratchFolder scratch;
  const fs::path world = fs::path(__FILE__).parent_path() / "../../content/world/world.tsv";
  const std::string command = kSheetTool + " " + world.string() + " " BRENMOOR_GAME_DIR " " + scratch.path + " > " +
                              scratch.path + "/log.txt 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << command << "\n" << ReadText(scratch.path + "/log.txt");
  std::vector<RoomLight> rooms;
  std::string error;
  ASSERT_TRUE(ReadLightTable(scratch.path + "/brightness.tsv", rooms, error)) << error;
  ASSERT_GT(rooms.size(), 100u);

  int mostlyBlack = 0;
  for (const RoomLight& room : rooms) {
    if (!kCastleAreas.count(room.area)) continue;
    EXPECT_GE(room.lit, kDarkestRoom) << "map " << room.map << " " << room.name;
    if (room.blackShare <= 0.5) continue;
    mostlyBlack++;
    // Black on entry only where the rules keep it dark until a door or a death lights it.
    EXPECT_TRUE(DarkensOnEveryLoad(room.map) || WitchKeepsTheRoomDark(room.map)) << "map " << room.map << " is mostly black";
  }
  EXPECT_LE(mostlyBlack, kMostlyBlackRooms);

  std::vector<AreaLight> castle;
  for (const AreaLight& area : SummariseAreas(rooms))
    if (kCastleAreas.count(area.area)) castle.push_back(area);
  ASSERT_EQ(castle.size(), kCastleAreas.size());
  for (size_t i = 0; i < castle.size(); i++) {
    EXPECT_GE(castle[i].median, kAreaMedian) << castle[i].area;
    for (size_t j = i + 1; j < castle.size(); j++) {
      const double apart = std::hypot(castle[i].r - castle[j].r, castle[i].g - castle[j].g, castle[i].b - castle[j].b);
      EXPECT_GE(apart, kColourApart) << castle[i].area << " and " << castle[j].area << " look alike in play";
    }
  }
}

}  // namespace

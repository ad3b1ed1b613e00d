// The room compiler refuses a broken world and says where the mistake is.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "runner/run_game.h"

namespace fs = std::filesystem;

namespace {

// The compiler is built into the build root, beside the game folder.
const std::string kCompiler = BRENMOOR_GAME_DIR "/../brenmoor-roomc";

// Tab-separated, with the map number first, the floor third and the mini-map cell and neighbouring
// maps before the name. The camp lies at cell (0, 0) and the crypt at (1, 0), so the way from map
// 1 to map 7 goes through the east wall.
const char* const kDesign =
    "1\t0\t1\tcamp\tbuilt\t0,0\t7\tCamp\n"
    "7\t0\t1\tgrounds\tlater\t1,0\t1\tCrypt\n";

// A sound room of 17 by 12 tiles, which the tests change by character index. The "map" line takes
// 4 characters and each row 18 with its newline, so tile (x, y) is at 4 + 18 * y + x: index 22 is
// (0, 1), 38 is (16, 1) in the east wall and 94 is (0, 5) in the west wall.
const char* const kRows =
    "map\n"
    "&&&&&&&&&&&&&&&&&\n"
    "&,,,,,,,,,,,,,,,&\n&,,,,,,,,,,,,,,,&\n&,,,,,,,,,,,,,,,&\n&,,,,,,,,,,,,,,,&\n"
    "&,,,,,,,,,,,,,,,&\n&,,,,,,,,,,,,,,,&\n&,,,,,,,,,,,,,,,&\n&,,,,,,,,,,,,,,,&\n"
    "&,,,,,,,,,,,,,,,&\n&,,,,,,,,,,,,,,,&\n"
    "&&&&&&&&&&&&&&&&&\n";

struct Broken {
  const char* what;
  std::string file;     // map_1.txt unless another room is broken
  std::string source;   // that room's text
  std::string expected;  // "file:line" (or "file:") the compiler must name
};

std::string Camp(const std::string& header, const std::string& rows, const std::string& legend) {
  return header + rows + "legend\n" + legend;
}

// A bad row is reported at that row, a badly placed thing at its legend line. In the moved marker
// case the rat stands at (0, 1) and the marker at (0, 2), so a column-by-column read meets the rat
// first. Sub-location 3 is refused because door pixels stop at blue 102, which is sub-location 2.
const Broken kBroken[] = {
    {"a row one character short", "map_1.txt",
     Camp("floor 1\nground grass\n", std::string(kRows).replace(std::string(kRows).find("&,,,,"), 17, "&,,,,,,,,,,,,,,&"), ""),
     "map_1.txt:5:"},
    {"an unknown monster", "map_1.txt",
     Camp("floor 1\nground grass\n", std::string(kRows).replace(22, 1, "g"), "g monster dragon\n"), "map_1.txt:17:"},
    {"a legend line with no key", "map_1.txt",
     Camp("floor 1\nground grass\n", std::string(kRows).replace(22, 1, "g"), "g on floor dark\n"), "map_1.txt:17:"},
    {"a character without meaning", "map_1.txt",
     Camp("floor 1\nground grass\n", std::string(kRows).replace(22, 1, "Q"), ""), "map_1.txt:5:"},
    {"no floor line", "map_1.txt", Camp("ground grass\n", kRows, ""), "map_1.txt:1:"},
    {"a floor other than the design's", "map_1.txt", Camp("floor 2\nground grass\n", kRows, ""), "map_1.txt:1:"},
    {"a door to a location with no row", "map_1.txt",
     Camp("floor 1\nground grass\n", std::string(kRows).replace(22, 1, "E"), "E door 9 frame 15\n"), "map_1.txt:17:"},
    {"something on the floor marker's tile", "map_1.txt",
     Camp("floor 1\nground grass\n", std::string(kRows).replace(4, 1, "r"), "r monster rat\n"), "map_1.txt:17:"},
    {"something the loader reads before a floor marker moved from (0, 0)", "map_1.txt",
     Camp("floor 1\nground grass\n", std::string(kRows).replace(22, 1, "r").replace(40, 1, "M"), "r monster rat\nM marker\n"),
     "map_1.txt:17: error: this thing comes before the floor marker"},
    {"a door to open where nothing can light", "map_1.txt",
     Camp("floor 1\nground grass\n", std::string(kRows).replace(22, 1, "O"), "O door 0 frame 0\n"), "map_1.txt:17:"},
    {"a door to a sub-location a door pixel cannot name", "map_1.txt",
     Camp("floor 1\nground grass\n", std::string(kRows).replace(38, 1, "E"), "E door 7.3 frame 15\n"),
     "map_1.txt:17: error: a door can lead to sub-locations 0 to 2 only"},
    {"a portal that leads back into its own room", "map_1.txt",
     Camp("floor 1\nground grass\n", std::string(kRows).replace(24, 1, "p"), "p object portal\n"),
     "map_1.txt:17: error: a portal here leads back into this room"},
    {"a door in the wall turned away from the next room's cell", "map_1.txt",
     Camp("floor 1\nground grass\n", std::string(kRows).replace(94, 1, "E"), "E door 7 frame 15\n"),
     "map_1.txt:17: error: the way to map 7 at (0, 5) must stand in the east wall"},
    {"a building's door opening away from the way its inside door faces", "map_1.txt",
     Camp("floor 1\nground grass\n", std::string(kRows).replace(105, 2, "#E"), "E door 7 frame 0\n"),
     "map_1.txt:17: error: the door to map 7 at (12, 5) must open to the west as the door inside does"},
    {"a crypt with too few coffins for the Castle key", "map_7.txt",
     Camp("floor 1\nground grass\n", std::string(kRows).replace(22, 1, "c"), "c object coffin\n"), "map_7.txt:"},
};

class RoomCompiler : public testing::Test {
 protected:
  // Declared before dir, which copies its path: members are initialised in this order.
  ScratchFolder scratch;
  fs::path dir = scratch.path;

  // The compiler paints with the art's palette, which lies beside the world
  // folder; the real one is copied in.
  void SetUp() override {
    fs::create_directories(dir / "world");
    fs::create_directories(dir / "art");
    const fs::path palette = fs::path(__FILE__).parent_path() / "../../content/art/palette.txt";
    fs::copy_file(palette, dir / "art" / "palette.txt");
  }

  // The temporary stream closes at the end of the statement, so the text is written out before Run
  // starts the compiler.
  void Write(const std::string& name, const std::string& text) { std::ofstream(dir / "world" / name) << text; }

  // Runs the compiler; returns its exit status and what it printed.
  int Run(std::string& output) {
    const fs::path log = dir / "log.txt";
    const std::string command =
        kCompiler + " " + (dir / "world").string() + " " + (dir / "maps").string() + " > " + log.string() + " 2>&1";
    // The value is in the platform's own encoding, so compare it only with 0, which means success.
    const int status = std::system(command.c_str());
    std::ostringstream text;
    text << std::ifstream(log).rdbuf();
    output = text.str();
    return status;
  }
};

}  // namespace

TEST_F(RoomCompiler, RefusesBrokenRoomsNamingFileAndLine) {
  for (const Broken& broken : kBroken) {
    // All cases share one fixture, so the last case's rooms must go first, or a broken map_7.txt
    // could still be there for the next one. The art folder lies beside world and stays.
    fs::remove_all(dir / "world");
    fs::create_directories(dir / "world");
    Write("world.tsv", kDesign);
    // A mistake in another room needs a sound camp beside it, so that the camp is not what gets
    // refused.
    if (broken.file != "map_1.txt") Write("map_1.txt", Camp("floor 1\nground grass\n", kRows, ""));
    Write(broken.file, broken.source);
    std::string output;
    EXPECT_NE(Run(output), 0) << broken.what;
    EXPECT_NE(output.find(broken.expected), std::string::npos) << broken.what << "\n" << output;
    // The maps folder is not emptied between cases, so output written for one refused world would
    // fail the later cases too.
    EXPECT_FALSE(fs::exists(dir / "maps" / "map_1.dat")) << broken.what << ": nothing is written";
  }
}

// The Blue key's cellar draws buckets or shelves per game, so it needs
// both; the ring may hide in any room of its draw, so each needs a goblin2.
TEST_F(RoomCompiler, RefusesARoomShortOfTheCarriersItsQuestItemMayGoTo) {
  const struct {
    const char *design, *file, *expected;
  } cases[] = {
      {"13\t0\t1\tgrounds\tlater\t2,0\t-\tCellar\n", "map_13.txt", "item 601 needs 1 carrier(s) of kind shelves"},
      {"124\t0\t1\tgrounds\tlater\t2,0\t-\tBarracks\n", "map_124.txt", "item 1208 needs 1 carrier(s) of kind goblin2"},
  };
  for (const auto& c : cases) {
    fs::remove_all(dir / "world");
    fs::create_directories(dir / "world");
    Write("world.tsv", std::string(kDesign) + c.design);
    Write("map_1.txt", Camp("floor 1\nground grass\n", kRows, ""));
    // One room text serves both cases: buckets at (0, 1) and no other carrier, so the cellar lacks
    // its shelves and the barracks its goblin2.
    Write(c.file, Camp("floor 1\nground grass\n", std::string(kRows).replace(22, 1, "b"), "b object buckets\n"));
    std::string output;
    EXPECT_NE(Run(output), 0) << c.file;
    EXPECT_NE(output.find(c.expected), std::string::npos) << c.file << "\n" << output;
  }
}

TEST_F(RoomCompiler, CompilesASoundRoomAndSealsTheDoorToALaterOne) {
  Write("world.tsv", kDesign);
  // The door at (16, 1) faces the crypt's cell. Map 7 is marked later in the design, so its door
  // is sealed with a note and the run still succeeds.
  Write("map_1.txt", Camp("floor 1\nground grass\n", std::string(kRows).replace(38, 1, "E"), "E door 7 frame 15\n"));
  std::string output;
  EXPECT_EQ(Run(output), 0) << output;
  EXPECT_NE(output.find("map_1.txt:17: note: door to map 7 sealed"), std::string::npos) << output;
  EXPECT_TRUE(fs::exists(dir / "maps" / "map_1.dat"));
  EXPECT_TRUE(fs::exists(dir / "maps" / "map_1.map"));
  EXPECT_TRUE(fs::exists(dir / "maps" / "mini_map_1.dat"));
}

TEST_F(RoomCompiler, RefusesARoomThatCannotBeReached) {
  // The chapel is marked built and gets a sound text, but its row lists no neighbours, so no way
  // leads to it from the camp.
  Write("world.tsv", std::string(kDesign) + "5\t0\t1\tgrounds\tbuilt\t2,0\t-\tChapel\n");
  Write("map_1.txt", Camp("floor 1\nground grass\n", kRows, ""));
  Write("map_5.txt", Camp("floor 1\nground grass\n", kRows, ""));
  std::string output;
  EXPECT_NE(Run(output), 0);
  EXPECT_NE(output.find("map 5 cannot be reached from map 1"), std::string::npos) << output;
}

// The design itself: rooms joined on one floor lie side by side on the
// mini-map, and no key lies behind the door it opens.
TEST_F(RoomCompiler, RefusesADesignThatCannotBePlayedOrDrawn) {
  // In the first design the neighbours sit two columns apart, at (0, 0) and (2, 0). In the second
  // the maps form a chain 1, 3, 4, 7, so the crypt with the key lies beyond the gate between 3 and
  // 4.
  const struct {
    const char* what;
    std::string design;
    std::string expected;
  } designs[] = {
      {"neighbours whose cells are apart",
       "1\t0\t1\tcamp\tbuilt\t0,0\t7\tCamp\n7\t0\t1\tgrounds\tlater\t2,0\t1\tCrypt\n",
       "is not beside the cell of map 1"},
      {"the Castle key behind the gate it opens",
       "1\t0\t1\tcamp\tbuilt\t0,0\t3\tCamp\n3\t0\t1\tgrounds\tlater\t1,0\t1,4\tGate\n"
       "4\t0\t1\tcastle1\tlater\t2,0\t3,7\tHall\n7\t0\t1\tgrounds\tlater\t3,0\t4\tCrypt\n",
       "the way from map 3 to map 4 needs the Castle key 602, which cannot be had before passing it"},
  };
  for (const auto& design : designs) {
    fs::remove_all(dir / "world");
    fs::create_directories(dir / "world");
    Write("world.tsv", design.design);
    // The camp's door must name the neighbour in its own design row, 7 in the first design and 3
    // in the second, so that the room text agrees with the design and only the design is at fault.
    Write("map_1.txt", Camp("floor 1\nground grass\n", std::string(kRows).replace(38, 1, "E"),
                            std::string("E door ") + (design.design.find("\t3\tCamp") != std::string::npos ? "3" : "7") +
                                " frame 15\n"));
    std::string output;
    EXPECT_NE(Run(output), 0) << design.what;
    EXPECT_NE(output.find(design.expected), std::string::npos) << design.what << "\n" << output;
  }
}

// The map files the room compiler wrote into the game folder, read back the
// way the game's loader reads them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/pixmap.h"

namespace fs = std::filesystem;

namespace {

const std::string kMaps = BRENMOOR_GAME_DIR "/maps/";

// A file that does not load fails the test but does not end it: gtest's ASSERT macros need a
// function returning void, and this one returns the map.
PixelMap Load(const std::string& name) {
  PixelMap map;
  std::string error;
  EXPECT_TRUE(LoadPixelMap(kMaps + name, map, error)) << name << ": " << error;
  return map;
}

// The sums in x spell out the layer: 34 + 6 is layer 2, tile column 6, while a plain 33 is 17 +
// 16, so layer 1, column 16.
struct Spot {
  const char* file;
  int x, y;  // pixel: layer L tile (tx, ty) is (17 L + tx, ty)
  int r, g, b;
  const char* what;
};

// What the room sources say, pixel by pixel.
const Spot kSpots[] = {
    {"map_1.dat", 33, 5, 3, 15, 100, "camp: the way to the castle at (16, 5), an edge exit to map 3"},
    {"map_1.dat", 16, 5, 255, 255, 255, "camp: the way out is walkable ground"},
    {"map_1.dat", 0, 0, 0, 0, 0, "camp: trees are walls"},
    {"map_1.dat", 34 + 6, 6, 255, 255, 200, "camp: the campfire decoration"},
    {"map_1.dat", 34 + 3, 4, 63, 72, 204, "camp: the save point"},
    {"map_1.dat", 34 + 10, 8, 10, 10, 10, "camp: the merchant"},
    {"map_1.dat", 34 + 6, 9, 167, 167, 167, "camp: a rat"},
    {"map_1.dat", 34 + 1, 1, 255, 240, 200, "camp: an empty layer-2 tile has no meaning"},
    {"map_2.dat", 34, 0, 0, 100, 0, "tutorial: floor 0"},
    {"map_2.dat", 34 + 4, 3, 0, 10, 255, "tutorial: the chest"},
    {"map_2.dat", 34 + 12, 3, 117, 117, 117, "tutorial: a goblin"},
    {"map_2.dat", 33, 6, 131, 15, 100, "tutorial: the edge exit to the far side"},
    {"map_3.dat", 17 + 13, 2, 4, 4, 100, "gate: the barred gate to the castle, in its west wall"},
    {"map_3.dat", 12, 3, 0, 0, 0, "gate: the moat"},
    {"map_7.dat", 34 + 2, 2, 0, 20, 255, "crypt: the first coffin"},
    {"map_7.dat", 34 + 3, 5, 0, 30, 255, "crypt: a stone coffin"},
    {"map_11.dat", 17 + 4, 5, 0, 0, 100, "farm: the farmhouse door opens in place"},
    {"map_11.dat", 4, 5, 0, 0, 0, "farm: the closed farmhouse door blocks"},
    {"map_11.dat", 17 + 2, 2, 255, 174, 201, "farm: the farmhouse is dark"},
    {"map_11.dat", 17 + 13, 3, 13, 11, 100, "farm: the cellar stairs"},
    {"map_13.dat", 34, 0, 0, 100, 0, "cellar: underground"},
    {"map_13.dat", 34 + 1, 1, 0, 130, 255, "cellar: shelves"},
    {"map_13.dat", 34 + 12, 1, 0, 120, 255, "cellar: buckets"},
    {"map_4.dat", 17 + 0, 6, 3, 4, 100, "hall: the gate back to the road, in the west wall"},
    {"map_4.dat", 17 + 8, 0, 20, 10, 100, "hall: the great stair up to the first landing"},
    {"map_8.dat", 17 + 8, 0, 4, 2, 100, "stables: the blue iron door to the hall"},
};

// Blue 100 to 102 names sub-location 0 to 2 of the map given in red; 110 marks a dark passage and
// leads to sub-location 0. Red 0 leads to no other map, as with the farmhouse door that opens in
// place, so callers test for it themselves.
bool IsDoorPixel(int b) { return (b >= 100 && b <= 102) || b == 110; }

// Sub-location 0 has no suffix: (7, 0) gives map_7.dat and (7, 2) gives map_7_2.dat.
std::string LayerFile(int map, int sub) {
  return "map_" + std::to_string(map) + (sub ? "_" + std::to_string(sub) : "") + ".dat";
}

// Keeps only the layer images: the name must start with map_, which drops mini_map_1.dat, and end
// in .dat, which drops backgrounds such as map_1.map. The order is whatever the directory gives,
// so the tests treat each file on its own.
std::vector<fs::path> LayerImages() {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(kMaps)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("map_", 0) == 0 && entry.path().extension() == ".dat") files.push_back(entry.path());
  }
  return files;
}

}  // namespace

TEST(GeneratedMaps, PixelsAreWhatTheSourcesSay) {
  for (const Spot& spot : kSpots) {
    const PixelMap map = Load(spot.file);
    int r, g, b;
    ReadPixel(map, spot.x, spot.y, r, g, b);
    EXPECT_EQ((std::array{r, g, b}), (std::array{spot.r, spot.g, spot.b})) << spot.what;
  }
}

// The loader hands floor 11's diamond to carriers read after the marker, so
// nothing may come before it in its column-by-column scan of layer 2.
TEST(GeneratedMaps, FloorMarkerIsTheFirstThingOfLayerTwo) {
  // With no files the loop below would check nothing and pass.
  ASSERT_FALSE(LayerImages().empty());
  for (const fs::path& file : LayerImages()) {
    const PixelMap map = Load(file.filename().string());
    // Three layers of 17 by 12 tiles need 51 by 12 pixels, the range the scan below relies on.
    EXPECT_GE(map.width, 51);
    EXPECT_GE(map.height, 12);
    bool found = false;
    for (int x = 34; x < 51 && !found; x++)
      for (int y = 0; y < 12 && !found; y++) {
        int r, g, b;
        ReadPixel(map, x, y, r, g, b);
        if (r == 255 && g == 240 && b == 200) continue;  // nothing on this tile
        // The first tile with a meaning settles the file, marker or not. A marker has no red or
        // blue and a green of at least 100: (0, 100, 0) passes, while a rat's (167, 167, 167) is
        // reported once and ends the scan.
        EXPECT_TRUE(r == 0 && b == 0 && g >= 100) << file.filename() << ": (" << x << ", " << y << ") comes before the floor marker";
        found = true;
      }
    EXPECT_TRUE(found) << file.filename() << " has no floor marker";
  }
}

TEST(GeneratedMaps, EveryExitLeadsToAMapFile) {
  for (const fs::path& file : LayerImages()) {
    const PixelMap map = Load(file.filename().string());
    for (int x = 17; x < 34; x++) {
      for (int y = 0; y < 12; y++) {
        int r, g, b;
        ReadPixel(map, x, y, r, g, b);
        if (!IsDoorPixel(b) || r == 0) continue;
        const int sub = b == 110 ? 0 : b - 100;
        EXPECT_TRUE(fs::exists(kMaps + LayerFile(r, sub)))
            << file.filename() << " tile (" << x - 17 << ", " << y << ") leads to a missing " << LayerFile(r, sub);
        // The background is looked up by map number alone, whatever the sub-location.
        EXPECT_TRUE(fs::exists(kMaps + "map_" + std::to_string(r) + ".map")) << "no background for map " << r;
      }
    }
  }
}

// The loader blocks a plain passage's tile but leaves a dark-spot one to
// layer 0: unless that says wall, monsters wander onto the stair, where a
// click on them takes the hero out of the room mid-fight.
TEST(GeneratedMaps, NoMonsterCanStandOnADarkPassage) {
  for (const fs::path& file : LayerImages()) {
    const PixelMap map = Load(file.filename().string());
    for (int x = 0; x < 17; x++) {
      for (int y = 0; y < 12; y++) {
        int r, g, b, wallR, wallG, wallB;
        // The same tile is read twice: from layer 1 for the passage, then from layer 0 for the
        // ground under it, where black is a wall.
        ReadPixel(map, 17 + x, y, r, g, b);
        if (b != 110 || r == 0) continue;
        ReadPixel(map, x, y, wallR, wallG, wallB);
        EXPECT_EQ((std::array{wallR, wallG, wallB}), (std::array{0, 0, 0}))
            << file.filename() << " tile (" << x << ", " << y << ") leads to map " << r << " but can be walked on";
      }
    }
  }
}

TEST(GeneratedMaps, BackgroundsFillThePlayArea) {
  for (const char* name : {"map_1.map", "map_2.map", "map_4.map", "map_13.map"}) {
    const PixelMap map = Load(name);
    // The play area is 17 by 12 tiles of 48 pixels: 17 * 48 = 816 and 12 * 48 = 576.
    EXPECT_EQ(map.width, 816) << name;
    EXPECT_EQ(map.height, 576) << name;
  }
}

TEST(GeneratedMaps, MiniMapShowsTheCampOnFloorOne) {
  const PixelMap layout = Load("mini_map_1.dat");
  EXPECT_GE(layout.width, 34);
  EXPECT_GE(layout.height, 24);
  int r, g, b;
  ReadPixel(layout, 0, 12, r, g, b);  // the camp's cell: picture column 0, row 3
  EXPECT_EQ(g, 1);
  // Red 255 is what the next check takes for an empty cell, so the camp's own cell must differ.
  EXPECT_TRUE(r != 255 && b != 255);
  ReadPixel(layout, 1, 12, r, g, b);
  EXPECT_EQ(r, 255) << "cells between pictures stay empty";
}

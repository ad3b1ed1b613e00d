#include "world/map_loader.h"

#include <cstdio>

#include "assets/sounds.h"
#include "platform/fatal.h"
#include "platform/image.h"
#include "platform/paths.h"
#include "platform/pixmap.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/screen_requests.h"
#include "state/utility.h"
#include "story/messages.h"
#include "world/door.h"
#include "world/door_steps.h"
#include "world/map_anim.h"
#include "world/map_objects.h"
#include "world/map_rules.h"
#include "world/mini_map.h"
#include "world/occupancy.h"
#include "world/quest_item.h"
#include "world/restore_unit.h"

namespace {
constexpr int layerWidth = 3 * gridColumns;  // three layers side by side
// Owned here and freed before the next picture loads; flow.mapImage holds the same pointer and
// must not outlive it.
Image* background = nullptr;                 // the picture of the current map

struct Pixel {
  int r, g, b;
};

bool Is(const Pixel& p, int r, int g, int b) { return p.r == r && p.g == g && p.b == b; }

// world.unitList is left out: units carry a mapNumber and stay when the screen changes.
void ClearScreenLists() {
  world.doorList.Clear();
  world.mapAnimList.Clear();
  world.messageList.Clear();
  world.particleList.Clear();
  world.bloodList.Clear();
  world.swingList.Clear();
  world.puffList.Clear();
  world.deathFxList.Clear();
  world.projectileList.Clear();
}

// Only pure black blocks. Other colours write 0, which also clears what the previous map left in
// the cell.
void Walls(int x, int y, const Pixel& p) { grids.blockGrid[x][y] = Is(p, 0, 0, 0) ? 1 : 0; }

// The green channel is the frame, unless a mechanism already worked: on map 47 the door to 48 is
// then drawn open whatever its green says.
int DoorFrame(const Pixel& p) {
  if (flow.currentMap == 47 && p.r == 48 && flags.mechanismFlag47) return ironDoorOpenFrame;
  if (flow.currentMap == 58 && p.r == 0 && flags.mechanismFlag58) return litArchwayFrame;
  return p.g;
}

// A passage to another location: one record, or two on a corner tile (one
// for the side edge, one for the top or bottom edge).
void Passage(int x, int y, const Pixel& p) {
  // Red is the target map and blue carries the sub-location: blue 101 leads to sub-location 1.
  const int frame = DoorFrame(p), sub = p.b - 100;
  const bool sideEdge = x == 0 || x == gridColumns - 1, endEdge = y == 0 || y == gridRows - 1;
  if (sideEdge) AddDoor(p.r, 0, x, y, 0, frame, sub);
  if (endEdge) AddDoor(p.r, 0, x, y, 0, frame, sub);
  if (!sideEdge && !endEdge) AddDoor(p.r, 0, x, y, 0, frame, sub);
  grids.blockGrid[x][y] = 1;
}

void Darkness(int x, int y, const Pixel& p) {
  const int map = flow.currentMap;
  const bool fresh = maps.mapFresh[map] == 1;
  if (Is(p, 255, 174, 201)) {
    // Dark areas stay dark until their own door is opened; the door steps
    // light the areas behind the doors remembered open.
    grids.tileVisible[x][y] = 0;
    return;
  }
  grids.tileVisible[x][y] = 1;
  if (p.b == 110) {  // a door standing in a dark spot
    // A fresh map darkens the spot in any room. Later loads do so only in the listed rooms and
    // while the cell is 0; Remember in doors.cpp sets it to 1, so on map 60 an opened door's spot
    // stays lit.
    if (fresh || (DoorStaysDarkUntilOpened(map) && maps.mapTileState[map][x][y] == 0)) grids.tileVisible[x][y] = 0;
    AddDoor(p.r, p.r == 0 ? 1 : 0, x, y, 0, p.g, 0);
  } else if (p.b >= 100 && p.b <= 102) {
    if (p.r != 0) {
      Passage(x, y, p);
    } else {
      AddDoor(0, 1, x, y, 0, DoorFrame(p), p.b - 100);
      // On a fresh map the tile keeps what Walls gave it. Later loads block it again, and the door
      // steps then reopen the doors remembered open.
      if (!fresh) grids.blockGrid[x][y] = 1;
    }
  }
}

void ShowFloorName(int floor) {
  const std::string text = floor == 0 ? Tr("Underground", "Subterrâneo")
                                      : Tr("Floor ", "Andar ") + std::to_string(floor);
  AddMessage(nullptr, text, "andar");
}

void FloorMarker(int x, int y, const Pixel& p, int previousFloor) {
  const int floor = p.g - 100;
  if (floor != previousFloor) {
    flow.transitionBusy = 1;
    PauseChannel(sounds.musicChannel);
    ShowFloorName(floor);
  }
  flow.miniMapFloor = floor;
  MarkMiniMapVisited(floor, flow.currentMap);
  if (floor == 12 && flags.randomKeyMap == 0) {
    flags.randomKeyMap = Rand(firstRingRoom, lastRingRoom);
    std::printf("fa: %d\n", flags.randomKeyMap);
    std::fflush(stdout);
  }
  QuestItemAtFloorMarker(floor);
  if (flow.currentMap == vashekMap) AddVashekFire(x, y);
}

// Markers and decorations are handled on every load, objects only on the first visit. A colour
// with red and blue both 0 is taken as a marker, so an object with red 0 needs some blue.
void Layer2(int x, int y, const Pixel& p, int previousFloor, bool firstVisit) {
  if (p.r == 0 && p.b == 0) {
    FloorMarker(x, y, p, previousFloor);
  } else if (p.r == 255 && p.g == 255) {
    AddDecoration(x, y, p.b);
  } else if (firstVisit) {
    CreateMapObject(x, y, p.r, p.g, p.b);
  }
}

// A room whose picture is missing or damaged is a damaged game: it stops,
// naming the file. Without a display (the tests) there is no picture to
// make, and a picture that decodes is all that can be asked.
void LoadBackground() {
  FreeImage(background);
  // Both pointers are cleared at once, so a failed load leaves null rather than the freed picture.
  flow.mapImage = background = nullptr;
  const std::string path = ContentPath("maps\\map_" + std::to_string(flow.currentMap) + ".map");
  std::string error;
  background = LoadImage(path, 0, 0, 1, imageFiltered, error);  // a painted room has nothing to see through
  PixelMap decoded;
  if (!background && !LoadPixelMap(path, decoded, error)) FatalError(error);
  flow.mapImage = background;
  GiveMiniMapPicture(flow.currentMap, background);
}
}  // namespace

std::string LayerFileName(int map, int sub) {
  return "maps\\map_" + std::to_string(map) + (sub ? "_" + std::to_string(sub) : "") + ".dat";
}

void LoadMapFromPixels(const PixelMap& layers, int highestLayer) {
  const int map = flow.currentMap, sub = flow.currentSub;
  PrepareQuestItem();
  flow.monstersLeft = 0;
  // Drawn once, while the flag is still 0: later loads of map 103 keep the same 109 or 110.
  if (map == 103 && flags.map103Pick == 0) flags.map103Pick = Rand(0, 1) ? 110 : 109;
  // Must be read before the next line clears it, or each marker would look like a change of floor.
  const int previousFloor = flow.miniMapFloor;
  if (highestLayer == 2) flow.miniMapFloor = 0;
  // The old visibility has to be copied before the layer loop, where Darkness overwrites it.
  for (int x = 0; x < gridColumns; x++)
    for (int y = 0; y < gridRows; y++) grids.tileVisiblePrev[x][y] = grids.tileVisible[x][y];
  const bool firstVisit = maps.mapCounters[map][sub] == 0;
  for (int layer = 0; layer <= highestLayer; layer++)
    for (int x = 0; x < gridColumns; x++)
      for (int y = 0; y < gridRows; y++) {
        Pixel p;
        // Layers lie side by side, 17 columns each: tile (5, 2) of layer 1 is the pixel at column
        // 22, row 2.
        ReadPixel(layers, gridColumns * layer + x, y, p.r, p.g, p.b);
        if (layer == 0) Walls(x, y, p);
        if (layer == 1) Darkness(x, y, p);
        if (layer == 2) Layer2(x, y, p, previousFloor, firstVisit);
      }
  // Asked after the loop because the decorations it looks for are created there.
  if (!FireOnScreen()) StopChannel(sounds.soundChannel2);
}

void LoadMap(int layers) {
  ReuseFreedMemory();
  const int map = flow.currentMap, sub = flow.currentSub;
  flow.unitIdSeq = 1;
  ClearScreenLists();
  ResetOccupancy();
  const std::string file = LayerFileName(map, sub);
  PixelMap pixels;
  std::string error;
  const bool readable = LoadPixelMap(ContentPath(file), pixels, error);
  if (!readable || pixels.width < layerWidth || pixels.height < gridRows) {
    std::printf("mapa_%d_%d\n", map, sub);
    FatalError(readable ? ContentPath(file) + " is smaller than 51 x 12 pixels" : error);
  }
  LoadMapFromPixels(pixels, layers);
  LoadBackground();
  if (flow.menuChoice == 2) RestoreSavedUnits();
  maps.mapCounters[map][sub] = 1;
  DoorAndMechanismSteps();
  // The fade is a screen of its own: the loop that asked for the room runs it.
  if (flow.transitionBusy == 1) AskForFade(map, flow.previousMap);
  panels.merchantOpen = 0;
  flow.mapChangePending = 0;
  panels.overlayOpen = 0;
}

#include "monkey.h"

#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#include "assets/asset_bank.h"
#include "platform/display.h"
#include "platform/image.h"
#include "platform/input.h"
#include "state/game_state.h"
#include "units/loot.h"

namespace {
struct Point {
  int x = 0, y = 0;
};

struct Monkey {
  std::mt19937 random;
  int holdFrames = 0;  // frames until the held button is let go
  int button = mouseLeft;
  Point dragTo;
  bool dragging = false;
  int restFrames = 0;        // frames the hand stays off the buttons and keys
  int playUntilRest = 300;   // free steps in play before the next rest
};
Monkey monkey;

int Roll(int low, int high) { return std::uniform_int_distribution<int>(low, high)(monkey.random); }

// Somewhere on a button of a menu table (x and y relative to the play area).
Point OnButton(const std::string (*table)[5], int rows) {
  const int r = Roll(0, rows - 1);
  const int w = imgButton ? ImageWidth(imgButton) : 200, h = imgButton ? ImageHeight(imgButton) : 40;
  return {display.originX + std::atoi(table[r][menuX].c_str()) + Roll(4, w - 4),
          display.originY + std::atoi(table[r][menuY].c_str()) + Roll(4, h - 4)};
}

// On a unit, a coin's or an item's tile of the room, when there is one.
Point OnSomethingInTheRoom() {
  std::vector<Point> spots;
  world.unitList.Walk([&](const std::shared_ptr<Tunit>& unit) {
    if (unit != progress.player && unit->mapNumber == flow.currentMap && unit->mapSub == flow.currentSub)
      spots.push_back({static_cast<int>(unit->tileCentreX), static_cast<int>(unit->tileCentreY)});
  });
  world.groundItemList.Walk([&](const auto& ground) { spots.push_back({ground->x, ground->y}); });
  if (spots.empty()) return {display.originX + Roll(0, gridColumns * tileSize - 1), display.originY + Roll(0, gridRows * tileSize - 1)};
  const Point p = spots[Roll(0, static_cast<int>(spots.size()) - 1)];
  return {display.originX + p.x + Roll(-10, 10), display.originY + p.y + Roll(-10, 10)};
}

Point Anywhere() { return {Roll(0, ScreenWidth() - 1), Roll(0, ScreenHeight() - 1)}; }

// The title's Exit Game ends the program, and with it the soak.
bool LeavesTheGame(Point p) {
  if (flow.screen != Screen::Title || !imgButton) return false;
  const int x = display.originX + std::atoi(ui.mainMenuTable[3][menuX].c_str());
  const int y = display.originY + std::atoi(ui.mainMenuTable[3][menuY].c_str());
  return p.x >= x - 8 && p.x < x + ImageWidth(imgButton) + 8 && p.y >= y - 8 && p.y < y + ImageHeight(imgButton) + 8;
}

Point Target() {
  const int pick = Roll(0, 99);
  if (pick < 35) return Anywhere();
  if (pick < 50) return OnButton(ui.mainMenuTable, 4);
  if (pick < 60) return OnButton(ui.gameMenuTable, 4);
  if (pick < 70) return OnButton(ui.saveSlotTable, 5);
  return OnSomethingInTheRoom();
}

void PressKey() {
  static const Key keys[] = {Key::Escape, Key::Tab, Key::Space, Key::I, Key::Q, Key::F1, Key::F3,
                             Key::Left, Key::Right, Key::Enter, Key::Backspace};
  const Key key = keys[Roll(0, static_cast<int>(std::size(keys)) - 1)];
  if (key == Key::Escape && flow.screen == Screen::Title) return;  // Escape on the title ends the game too
  InjectKeyHit(key);
}

void StartClick(bool drag) {
  Point p = Target();
  for (int tries = 0; tries < 10 && LeavesTheGame(p); tries++) p = Anywhere();
  if (LeavesTheGame(p)) return;
  InjectMouseMove(p.x, p.y);
  monkey.button = Roll(0, 9) == 0 ? mouseRight : mouseLeft;
  InjectMouseButton(monkey.button, true);
  monkey.holdFrames = Roll(1, 4);
  monkey.dragging = drag;
  if (drag) {
    monkey.dragTo = Target();
    monkey.holdFrames += 4;
  }
}

// A held button is let go where it is, or at the drag's end.
void GoOnHolding() {
  if (monkey.dragging && monkey.holdFrames == 2) {
    if (LeavesTheGame(monkey.dragTo)) monkey.dragTo = {0, 0};
    InjectMouseMove(monkey.dragTo.x, monkey.dragTo.y);
  }
  if (--monkey.holdFrames == 0) InjectMouseButton(monkey.button, false);
}
}  // namespace

void StartMonkey(uint32_t seed) { monkey.random.seed(seed); }

// Lit rooms of the upper floors whose monsters soon kill a hero who does not
// fight back.
constexpr int deadlyRooms[] = {41, 74, 91, 94, 96, 100};

// Now and then the hand lets the monsters have their way for a while in
// play, half the time after a passage up to a deadly room (as the doors
// would take him), so that the soak also sees the hero die, the game over
// screen and what a player does after it.
bool Resting() {
  if (monkey.restFrames > 0) {
    monkey.restFrames--;
    if (Roll(0, 29) == 0) InjectMouseMove(Anywhere().x, Anywhere().y);
    return true;
  }
  const bool inPlay = flow.screen == Screen::Play && !panels.overlayOpen && !flow.mapChangePending &&
                      progress.player && progress.player->state != unitDead;
  if (!inPlay || --monkey.playUntilRest > 0) return false;
  monkey.playUntilRest = Roll(200, 800);
  monkey.restFrames = Roll(1200, 3600);
  if (Roll(0, 1) == 0) {
    flow.previousMap = flow.currentMap;
    flow.currentMap = deadlyRooms[Roll(0, static_cast<int>(std::size(deadlyRooms)) - 1)];
    flow.currentSub = 0;
    flow.mapChangePending = 1;
  }
  return true;
}

void MonkeyStep() {
  if (monkey.holdFrames > 0) {
    GoOnHolding();
    return;
  }
  if (Resting()) return;
  const int pick = Roll(0, 99);
  if (pick < 40) StartClick(false);
  else if (pick < 48) StartClick(true);
  else if (pick < 53) PressKey();
  else if (pick < 56) InjectChar(static_cast<uint32_t>('1' + Roll(0, 4)));  // the quick-use slots
  else if (pick < 70) {
    const Point p = Anywhere();
    if (!LeavesTheGame(p)) InjectMouseMove(p.x, p.y);
  }
  // Otherwise the hand rests this frame: timers, monsters and fades go on.
}

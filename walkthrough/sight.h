// What the walkthrough's player sees of the room on screen, and nothing
// more: the monsters, objects, doors and loot standing on lit tiles, fully
// shown. Hidden chests, drawn codes and carried items stay unknown to him.
#pragma once

#include <memory>
#include <vector>

#include "state/game_state.h"
#include "units/loot.h"
#include "state/unit.h"
#include "world/door.h"

struct ScreenPoint {
  int x = 0, y = 0;
};

bool TileLit(int column, int row);
ScreenPoint UnitPoint(const Tunit& unit);
ScreenPoint TilePoint(int column, int row);

std::vector<std::shared_ptr<Tunit>> MonstersInView();
// The objects of the room in view: containers, levers, the save point, the
// merchant...
std::vector<std::shared_ptr<Tunit>> ObjectsInView();
std::vector<std::shared_ptr<Tdoor>> DoorsInView();
std::vector<std::shared_ptr<TgroundItem>> ItemsInView();
std::vector<std::shared_ptr<Tcoin>> CoinsInView();

// The hero's bag and quick bar (slots 0 to 19).
int CarriedCount(int itemId);
// The quick-bar slot holding this item, or -1.
int QuickSlotOf(int itemId);

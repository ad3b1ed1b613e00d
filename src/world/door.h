// Doors, stairs and edge exits of the current screen.
#pragma once

#include <memory>

struct Tunit;

struct Tdoor {
  int tileX = 0, tileY = 0;
  int targetMap = 0;     // 0: a door that opens in place
  int opensByClick = 0;  // 1 for a door that opens in place
  int spare = 0;
  int frame = 0;  // of the door sheet; 15 is the edge-exit arrow
  int targetSub = 0;
  int blinkTime = 0;  // drives the edge arrow's blinking
  int blinkCount = 0;
  std::weak_ptr<Tunit> linkedUnit;  // the lever working this door, if any
  int closedMark = 0;  // 1 while an ambush holds the door shut
};

// Frames of the door sheet a rule names.
constexpr int ironDoorFrame = 2;      // the doors the levers of map 30 work
constexpr int ironDoorOpenFrame = 3;
// The barred gate the door sheet shows for a door an ambush holds shut.
constexpr int shutDoorFrame = 4;
constexpr int lockedDoorFrame = 5;    // opens with its key
constexpr int lockedDoorOpenFrame = 6;
constexpr int litArchwayFrame = 13;
constexpr int edgeExitFrame = 15;

void AddDoor(int targetMap, int opensByClick, int tileX, int tileY, int spare, int frame, int targetSub);

// How fast the walkthrough's player plays. At full pace he clicks as soon
// as the attack timer allows and sees every step a monster takes at once;
// at a human's pace he acts on what he saw a reaction time ago and clicks
// at most about four times a second, so a monster that steps away between
// seeing and clicking makes him miss.
#pragma once

#include <memory>
#include <vector>

#include "sight.h"

enum class Pace { Full, Human };

void SetPace(Pace pace);
bool HumanPace();

// What the player has seen of a monster: where it stood and how hurt it was.
struct Glimpse {
  std::shared_ptr<Tunit> unit;
  ScreenPoint at;
  ScreenPoint before;  // where it stood a reaction time earlier still
  int energy = 0;
};

// Called once a frame in the room: the eye takes in the screen.
void LookAtRoom();
// Forgets what was seen (a new room, a loaded game).
void ForgetRoom();
// The monsters as the player knows them now: as they are at full pace, as
// they were a reaction time ago at a human's.
std::vector<Glimpse> MonstersSeen();
// The hero's energy as the player reads it off the bar.
int EnergySeen();

// The run floor by floor, for tuning how dangerous the castle is: deaths,
// potions drunk, the lowest energy in a fight and the time each floor took.
#pragma once

#include <string>

// One frame of play on the floor the hero is on; `fighting` when monsters
// are in view.
void TallyFrame(bool fighting);
void TallyDeath();
void TallyPotion();
int Deaths();
// Writes floors.tsv into `dir` (when not empty) and prints the table.
void ReportFloors(const std::string& dir);

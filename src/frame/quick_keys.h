// The keys 1 to 5 use what lies in the quick bar; the level-up choice; the
// poison and elixir clocks and their timers on screen.
#pragma once

void QuickUseKeys();
// Called when the play loop starts.
void StartLevelUpChoice();
void LevelUpChoice();
enum LevelUpChoiceRow { chooseAttack, chooseDefence, chooseEnergy };
// Spends one earned level on the row's statistic.
void ApplyLevelUpChoice(int choice);
void TimedEffects();
void ElixirTimers();

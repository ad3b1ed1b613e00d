#include "world/door_steps.h"

#include "state/game_state.h"

// The doors' own rules arrive with the play screen's doors; until then the
// doors stay as the scan made them and a floor change needs no fade.
void DoorAndMechanismSteps() {}
void Transition(int, int) { flow.transitionBusy = 0; }

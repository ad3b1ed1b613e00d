// The fade between floors: the room left behind sinks into the dark, then
// the new floor's room comes up out of it, for almost two seconds.
#pragma once

// The fade from the old map's picture to the new one's; the loader asked
// for it when the floor changed (it set transitionBusy and paused the music).
void Transition(int newMap, int oldMap);
// Runs the fade a room change asked for; false when none was asked for.
bool RunAskedFade();

// The millisecond clock: counts from program start and never goes negative.
// Headless runs may drive it by frames instead of real time.
#pragma once

int Millisecs();
// A paced virtual clock never runs ahead of the real one: a headless run
// then plays its sound at the pace a player hears it, for a capture.
void StartClock(bool virtualClock, bool paced = false);
bool ClockIsVirtual();
void AdvanceVirtualClock();  // one frame: 1000/60 ms

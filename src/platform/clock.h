// The millisecond clock: counts from program start and never goes negative.
// Headless runs may drive it by frames instead of real time.
#pragma once

int Millisecs();
void StartClock(bool virtualClock);
bool ClockIsVirtual();
void AdvanceVirtualClock();  // one frame: 1000/60 ms

// What the loader does with the screen's doors and mechanisms after its
// scan, and the fade between floors.
#pragma once

// Re-opens the doors remembered open, links the levers, marks broken
// passages, counts the monsters guarding doors.
void DoorAndMechanismSteps();
// The fade from the screen left behind to the new floor.
void Transition(int newMap, int oldMap);
// Darkens the play area by level percent (the whole window once Vashek is dead).
void FadeOverlay(int level);

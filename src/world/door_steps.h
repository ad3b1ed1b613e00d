// What the loader does with the screen's doors and mechanisms after its
// scan.
#pragma once

// Re-opens the doors remembered open, links the levers, marks broken
// passages, counts the monsters guarding doors.
void DoorAndMechanismSteps();

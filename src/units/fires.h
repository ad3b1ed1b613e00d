// The room's torches, braziers and campfires: drawn in their own light,
// flickering, and the campfire's crackle while one burns on screen.
#pragma once

void UpdateFires();

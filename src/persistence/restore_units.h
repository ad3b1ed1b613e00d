// Bringing back the units of a location from a read saved game.
#pragma once

// Recreates the location's saved units that wait in storedUnits.
void RestoreSavedUnits();

#include "persistence/restore_units.h"

// Saved units arrive with the save files.
void RestoreSavedUnits() {}

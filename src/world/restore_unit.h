// Bringing back the units of a location from a saved game: the loader
// hands each waiting line of the location to RestoreUnit.
#pragma once

#include <string>

void RestoreUnit(const std::string& line);
// The location's stored lines whose flag is "0", each restored once.
void RestoreSavedUnits();

// Units of every visited location stay in the unit list; only those of the
// location on screen, its map and its sub-location, take part in play.
#pragma once

#include "state/game_state.h"
#include "state/unit.h"

inline bool OfCurrentLocation(const Tunit& unit) {
  return unit.mapNumber == flow.currentMap && unit.mapSub == flow.currentSub;
}

#include "world/pathfinder.h"

// The monsters' walking arrives with the world's units.
void CreatePathFinder() {}

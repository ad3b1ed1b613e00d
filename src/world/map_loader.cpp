#include "world/map_loader.h"

#include "state/game_state.h"

// Until the castle's rooms exist, every location is an empty, lit room.
void LoadMap(int) {
  for (int x = 0; x < gridAllocColumns; x++)
    for (int y = 0; y < gridRows; y++) {
      grids.tileVisiblePrev[x][y] = grids.tileVisible[x][y];
      grids.tileVisible[x][y] = 1;
      grids.blockGrid[x][y] = 0;
      grids.unitGrid[x][y].reset();
      grids.crowdMarks[x][y] = 0;
    }
  flow.mapImage = nullptr;
  flow.mapChangePending = 0;
}

// Opening doors in place and passing through doors, stairs and exits.
#pragma once

#include <memory>

struct Tdoor;

// Unblocks and lights what the door hides and remembers it open (door may
// be null: some rooms light up when their guardian is gone).
void OpenDoor(const std::shared_ptr<Tdoor>& door);
// The key item a passage from one map to another asks for, 0 for none.
int PassageKey(int from, int to);
// Sets mapChangePending when the hero may pass; otherwise says why not.
// Past Vashek's fall, the door asks for the ending.
void PassDoor(const Tdoor& door);
// The music of the castle area the map lies in: the grounds' world music,
// one track per castle area, Vashek's own in his room.
int AreaMusicTrack(int map);
// Whole rows of the map light up: used by the loader's own steps too.
void LightTiles(int x0, int x1, int y0, int y1);

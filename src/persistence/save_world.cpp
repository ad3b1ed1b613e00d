// MANCHASSANGUE, MOEDAS, MINIMAP, FASES, ITENSFASE, PLAYERHIT and
// PORTAS_VISITADAS: what lies in the world and what the hero has seen and
// opened of it.
#include <memory>

#include "items/item_lookup.h"
#include "persistence/save_sections.h"
#include "world/unit_line.h"
#include "platform/clock.h"
#include "state/random.h"
#include "state/utility.h"
#include "units/effects.h"
#include "units/loot.h"
#include "world/mini_map.h"

// ReadRemains takes these five fields back by position, so a field added or moved here must change
// there too, and in the section's rules. The same holds for each writer and reader pair below.
void WriteRemains(SaveWriter& out) {
  world.remainsList.Walk([&](const std::shared_ptr<Tremains>& r) {
    out.Add(Fields({RealText(r->x), RealText(r->y), Num(r->frame), Num(r->mapNumber), Num(r->isHead)}));
  });
}

void ReadRemains(const SaveLine& line) {
  auto remains = std::make_shared<Tremains>();
  remains->x = line.Real(1);
  remains->y = line.Real(2);
  remains->frame = line.Int(3);
  remains->mapNumber = line.Int(4);
  remains->isHead = line.Int(5);
  world.remainsList.Add(remains);
}

void WriteCoins(SaveWriter& out) {
  world.coinList.Walk([&](const std::shared_ptr<Tcoin>& c) {
    // The frame time stays as field 5 although ReadCoin passes over it: without it vx and all the
    // fields after it would move down by one number.
    out.Add(Fields({RealText(c->x), RealText(c->y), RealText(c->floorY), Num(c->frame), Num(c->frameTime),
                    RealText(c->vx), RealText(c->vy), Num(c->spare), Num(c->mapNumber), Num(c->mapSub)}));
  });
}

// The coin's clock and glint start afresh; the saved frame time is not read.
void ReadCoin(const SaveLine& line) {
  auto coin = std::make_shared<Tcoin>();
  coin->x = line.Real(1);
  coin->y = line.Real(2);
  coin->floorY = line.Real(3);
  coin->frame = line.Int(4);
  coin->frameTime = Millisecs();
  coin->vx = line.Real(6);
  coin->vy = line.Real(7);
  coin->spare = ToInt(line.Field(8));  // a real there is cut at its point
  coin->mapNumber = line.Int(9);
  coin->mapSub = line.Int(10);
  // The glint is made from the coin's position, so x and y must be filled in first.
  coin->shine = NewShine(coin->x, coin->y);
  world.coinList.Add(coin);
}

void WriteMiniMap(SaveWriter& out) {
  world.miniMapCells.Walk([&](const std::shared_ptr<TminiMapCell>& c) {
    out.Add(Fields({Num(c->floor), Num(c->map), RealText(c->x), RealText(c->y), Num(c->visited)}));
  });
}

// The cell's small picture is made when the mini-map first shows it.
void ReadMiniMapCell(const SaveLine& line) {
  auto cell = std::make_shared<TminiMapCell>();
  cell->floor = line.Int(1);
  cell->map = line.Int(2);
  cell->x = line.Real(3);
  cell->y = line.Real(4);
  cell->visited = line.Int(5);
  world.miniMapCells.Add(cell);
}

// Every location's visit counter, zeros included.
void WriteMapCounters(SaveWriter& out) {
  // Because zeros are written too, reading the section back overwrites every counter, whatever it
  // held before.
  for (int map = 0; map < mapCounterMaps; map++)
    for (int sub = 0; sub < subLocations; sub++)
      out.Add(Fields({Num(map), Num(sub), Num(maps.mapCounters[map][sub])}));
}

void ReadMapCounter(const SaveLine& line) {
  const int map = line.Int(1), sub = line.Int(2);
  // Both numbers index the table directly, so a line outside it is dropped without a message.
  if (InRange(map, mapCounterMaps) && InRange(sub, subLocations)) maps.mapCounters[map][sub] = line.Int(3);
}

void WriteGroundItems(SaveWriter& out) {
  world.groundItemList.Walk([&](const std::shared_ptr<TgroundItem>& g) {
    // An entry without an item has no number to be found by again, so it gets no line and is gone
    // after a load.
    if (!g->item) return;
    out.Add(Fields({Num(g->item->number), Num(g->x), Num(g->y), Num(g->dropY), Num(g->quantity), Num(g->mapNumber),
                    Num(g->mapSub)}));
  });
}

void ReadGroundItem(const SaveLine& line) {
  // The item is looked up by its number; when none is found the line is skipped and nothing is
  // laid on the ground.
  auto item = ItemByNumber(line.Int(1));
  if (!item) return;
  auto ground = std::make_shared<TgroundItem>();
  ground->item = item;
  ground->x = line.Int(2);
  ground->y = line.Int(3);
  ground->dropY = line.Int(4);
  ground->quantity = line.Int(5);
  ground->mapNumber = line.Int(6);
  ground->mapSub = line.Int(7);
  world.groundItemList.Add(ground);
}

void WriteBlood(SaveWriter& out) {
  world.bloodList.Walk([&](const std::shared_ptr<TbloodSplash>& b) {
    // The kind goes in as bare text, so it must not contain "|": one bar in it would push
    // alphaFloor from field 6 to field 7.
    out.Add(Fields({RealText(b->x), RealText(b->y), Num(b->frame), RealText(b->alpha), b->kind, RealText(b->alphaFloor)}));
  });
}

// A splash comes back with a new random shape.
void ReadBlood(const SaveLine& line) {
  auto splash = std::make_shared<TbloodSplash>();
  splash->x = line.Real(1);
  splash->y = line.Real(2);
  // Field 3, the saved frame, is passed over, but it still holds its place so that alpha stays
  // field 4.
  splash->frame = Rand(0, 5);
  splash->alpha = line.Real(4);
  splash->kind = line.Field(5);
  splash->alphaFloor = line.Real(6);
  world.bloodList.Add(splash);
}

void WriteOpenedDoors(SaveWriter& out) {
  // Only tiles in state 1 get a line, such as "12|5|7|1" for column 5, row 7 of map 12. Any other
  // state, and any map from savedDoorMaps up, is not kept.
  for (int map = 0; map < savedDoorMaps; map++)
    for (int x = 0; x < gridColumns; x++)
      for (int y = 0; y < gridRows; y++)
        if (maps.mapTileState[map][x][y] == 1) out.Add(Fields({Num(map), Num(x), Num(y), "1"}));
}

void ReadOpenedDoor(const SaveLine& line) {
  const int map = line.Int(1), x = line.Int(2), y = line.Int(3);
  // Only tiles named by a line are set; a tile without one keeps the state it had before the
  // section was read.
  if (InRange(map, savedDoorMaps) && InRange(x, gridColumns) && InRange(y, gridRows))
    maps.mapTileState[map][x][y] = line.Int(4);
}

// What a monster leaves where it fell; it stays on its map for the rest of
// the game.
#include <cmath>
#include <memory>

#include "assets/asset_bank.h"
#include "platform/draw.h"
#include "state/game_state.h"
#include "state/random.h"
#include "units/effects.h"
#include "state/unit.h"
#include "world/world_tint.h"

namespace {
// Gives the record the current map's number, since one list holds the remains of every map and
// DrawRemains filters by it.
void AddRecord(float x, float y, int frame, int isHead) {
  auto remains = std::make_shared<Tremains>();
  remains->x = x;
  remains->y = y;
  remains->frame = frame;
  remains->mapNumber = flow.currentMap;
  remains->isHead = isHead;
  world.remainsList.Add(remains);
}

// Vashek's stain is fixed at frame 0, which other kinds can also get by chance from the range 0 to
// 5.
int StainFrame(int kind) {
  if (kind == kindVashek) return 0;
  if (kind == kindGreenBlob || kind == kindGoblin || kind == kindOrc) return Rand(6, 7);  // green blood
  return Rand(0, 5);
}

bool OnVisibleTile(const Tremains& r) {
  // Rounding down matters just outside the grid: an x of -1 gives column -1, which the test below
  // rejects, while a plain cast would give column 0.
  const int column = static_cast<int>(std::floor(r.x / tileSize));
  const int row = static_cast<int>(std::floor(r.y / tileSize));
  if (column < 0 || column >= gridColumns || row < 0 || row >= gridRows) return false;
  return grids.tileVisible[column][row] == 1;
}
}  // namespace

void AddRemains(float x, float y, const Tunit& unit) {
  AddRecord(x, y, StainFrame(unit.kind), 0);
  // The head is a second record on the same spot, since its frame belongs to another image than
  // the stain's.
  if (unit.kind == kindVashek) AddRecord(x, y, Rand(0, 1), 1);
}

void DrawRemains() {
  if (flow.mapChangePending) return;
  WorldTint();
  const float ox = static_cast<float>(display.originX), oy = static_cast<float>(display.originY);
  world.remainsList.Walk([ox, oy](const std::shared_ptr<Tremains>& r) {
    if (r->mapNumber != flow.currentMap || !OnVisibleTile(*r)) return;
    DrawImage(images[r->isHead == 1 ? imgCabecaVashek : imgManchasanguefx], r->x + ox, r->y + oy, r->frame);
  });
}

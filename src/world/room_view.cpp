/*
 * Draws the shared parts of a room view and keeps the small animation clocks behind them.
 * Positions start from the display's origin, and the play area is 816 by 576 pixels, or 17 by 12
 * tiles of 48. The pulse and the arrow blink keep their state with the caller or the door, and
 * move on only when their function is called.
 */
#include "world/room_view.h"

#include <algorithm>
#include <iterator>

#include "assets/asset_bank.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "state/game_state.h"
#include "world/door.h"
#include "world/world_tint.h"

void DrawPlayRoom() {
  SetColor(255, 255, 255);
  DrawImage(images[imgBackground], 0, 0);
  WorldTint();
  const float ox = static_cast<float>(display.originX), oy = static_cast<float>(display.originY);
  DrawImage(images[imgFrame], ox - 8, oy - 8);
  if (flow.mapImage) DrawImage(flow.mapImage, ox, oy);
}

void DrawPulsingSquare(float& alpha, float& step) {
  // Below the play area, or with nothing to highlight, the pulse also stands still, because alpha
  // is not stepped.
  if (pointer.hoverKind >= hoverNone || MouseY() >= display.originY + 576) return;
  SetColor(255, 255, 255);
  SetBlend(Blend::Alpha);
  SetAlpha(alpha);
  DrawImage(images[imgMovimento], static_cast<float>(display.originX + tileSize * pointer.mouseTileX),
            static_cast<float>(display.originY + tileSize * pointer.mouseTileY), pointer.hoverKind);
  // Clamping before turning round keeps the overshoot from building up. At 0.02 a call, the way
  // from 0.3 to 1 takes about 35 calls.
  if (alpha >= 1.0f) {
    alpha = 1.0f;
    step = -0.02f;
  } else if (alpha <= 0.3f) {
    alpha = 0.3f;
    step = 0.02f;
  }
  alpha += step;
}

bool IsFlatKind(int type) {
  static const int flat[] = {unitSavePoint,  unitCoffin, unitStoneCoffin, unitLever,       unitLeverRed,
                             unitTombstones, unitGraves, unitWell,        unitHay,         unitShelves,
                             unitWeaponRack, unitBlocks, unitPortal,      unitLooseBlocks, unitBrickBlocks};
  return std::find(std::begin(flat), std::end(flat), type) != std::end(flat);
}

// Three 200 ms flashes after a pause of about two and a half seconds.
bool ArrowShown(Tdoor& door) {
  // Count 0 is the pause, odd counts are the dark gaps and 2, 4 and 6 the flashes, so the first
  // flash comes 200 ms after the pause ends. A call advances one step at most, so it must be
  // called every frame.
  const int now = Millisecs();
  if (door.blinkCount == 0) {
    if (now - door.blinkTime > 2500) {
      door.blinkCount = 1;
      door.blinkTime = now;
    }
  } else if (now - door.blinkTime > 200) {
    door.blinkTime = now;
    if (++door.blinkCount >= 7) door.blinkCount = 0;
  }
  return door.blinkCount == 2 || door.blinkCount == 4 || door.blinkCount == 6;
}

// Later tests win: in a corner the column decides over the row. A door on no edge gets 0, the same
// as the right edge.
float ArrowRotation(const Tdoor& door) {
  float rotation = 0;
  if (door.tileY == 0) rotation = 270;
  if (door.tileY == gridRows - 1) rotation = 90;
  if (door.tileX == 0) rotation = 180;
  if (door.tileX == gridColumns - 1) rotation = 0;
  return rotation;
}

void FadeOverlay(int level) {
  // Out-of-range levels are clamped, so 130 draws fully black and -5 draws nothing.
  level = std::clamp(level, 0, 100);
  if (level == 0) return;
  SetColor(0, 0, 0);
  SetAlpha(level / 100.0f);
  if (flow.gameWon == 1)
    DrawRect(0, 0, static_cast<float>(ScreenWidth()), static_cast<float>(ScreenHeight()));
  else
    DrawRect(static_cast<float>(display.originX), static_cast<float>(display.originY), 816, 576);
  SetAlpha(1.0f);
}

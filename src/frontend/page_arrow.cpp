/*
 * Fades, tests and draws one page arrow per call, while the caller keeps its alpha and held flag
 * between frames.
 */
#include "frontend/page_arrow.h"

#include "assets/asset_bank.h"
#include "frontend/button.h"
#include "platform/draw.h"
#include "platform/image.h"

int PageArrow(int drawX, int drawY, int boxX, int boxY, float scale, float& alpha, int& held, float rotation,
              bool enabled) {
  const Image* arrow = images[imgSeta];
  const int w = static_cast<int>(ImageWidth(arrow) * scale), h = static_cast<int>(ImageHeight(arrow) * scale);
  int turned = 0;
  if (enabled && PointerOver(boxX, boxY, w, h)) {
    // Steps of 0.05 are held within 0.4..1, so full brightness takes about 12 frames.
    alpha = alpha + 0.05f > 1.0f ? 1.0f : alpha + 0.05f;
    turned = PushButton(true, held);
  } else {
    held = 0;
    alpha = alpha - 0.05f < 0.4f ? 0.4f : alpha - 0.05f;
  }
  SetAlpha(alpha);
  SetScale(scale, scale);
  SetRotation(rotation);
  SetColor(255, 255, 255);
  DrawImage(arrow, static_cast<float>(drawX), static_cast<float>(drawY));
  // Rotation and scale are put back, but the alpha stays at the arrow's value for the caller to
  // reset.
  SetRotation(0);
  SetScale(1, 1);
  return turned;
}

/*
 * Launches shots, flies them and settles their hits. Shoot fixes a shot's angle once from start
 * and aim and adds it to the world list; UpdateProjectiles then walks that list, and Fly moves,
 * grows and draws each entry. Scale doubles as the flight clock, so the hit depends on growth and
 * not on reaching the aim point. A shot that leaves the grid is dropped without striking.
 */
#include "units/projectiles.h"

#include <cmath>
#include <numbers>

#include "assets/asset_bank.h"
#include "assets/sounds.h"
#include "platform/draw.h"
#include "state/game_state.h"
#include "units/combat.h"
#include "state/unit.h"
#include "world/world_tint.h"

namespace {
constexpr float degrees = 180.0f / std::numbers::pi_v<float>;
// Scale starts at 1 and gains 0.1 a frame, so a shot travels for about 30 frames, some 60 pixels,
// then grows in place for about 5 more.
constexpr float stopsMoving = 4.0f;  // a shot near the viewer hangs in place
constexpr float arrives = 4.5f;

bool IsArrow(int kind) { return kind == kindGoblinArcher || kind == kindSkeletonArcher; }

bool OffTheGrid(const Tprojectile& shot) {
  // Floor matters left of and above the grid: one pixel outside gives -1, where a plain cast would
  // give 0 and count as inside.
  const int column = static_cast<int>(std::floor((shot.x - static_cast<float>(display.originX)) / tileSize));
  const int row = static_cast<int>(std::floor((shot.y - static_cast<float>(display.originY)) / tileSize));
  return column < 0 || column >= gridColumns || row < 0 || row >= gridRows;
}

int MagicFrame(int kind) {
  if (kind == kindDemon) return 1;
  if (kind == kindBeholder) return 2;
  if (kind == kindVashek) return 3;
  return 0;
}

void DrawShot(const Tprojectile& shot, bool exploding) {
  // A shot without a shooter counts as kind 0 here, and as attack 0 in Strike.
  const int kind = shot.shooter ? shot.shooter->kind : 0;
  SetRotation(-shot.angle);
  SetScale(shot.scale, shot.scale);
  if (IsArrow(kind)) DrawImage(images[exploding ? imgSparkleFlecha : imgFlecha], shot.x, shot.y, 0);
  else if (kind == kindGreenBlob) DrawImage(images[imgBlobShotGreen], shot.x, shot.y, exploding ? 3 : 2);
  else if (exploding) DrawImage(images[imgSparkle], shot.x, shot.y, 0);
  else DrawImage(images[imgMagia], shot.x, shot.y, MagicFrame(kind));
}

// Reads the player without a check, so the caller must make sure there is one, as Fly does.
void Strike(const Tprojectile& shot) {
  const int attack = shot.shooter ? shot.shooter->attack : 0;
  const int damage = MonsterBlowDamage(attack);
  if (damage < 1) progress.player->hurt = -1;
  else WoundPlayer(damage, shot.x, shot.y);
}

void Fly(const std::shared_ptr<Tprojectile>& shot) {
  if (shot->scale < stopsMoving && !panels.overlayOpen) {
    const float radians = shot->angle / degrees;
    shot->x += std::cos(radians) * 2;
    shot->y -= std::sin(radians) * 2;
  }
  if (OffTheGrid(*shot)) {
    world.projectileList.Remove(shot.get());
    return;
  }
  shot->scale += 0.1f;
  const bool exploding = shot->scale >= arrives;
  DrawShot(*shot, exploding);
  if (!exploding) return;
  PlaySound(sounds.sndAttack[3], options.soundVolume, "som", 0, ColumnOf(shot->x));
  if (progress.player) Strike(*shot);
  world.projectileList.Remove(shot.get());
}
}  // namespace

int AngleBetween(float x1, float y1, float x2, float y2) {
  // Measured from the downward screen axis, then turned to start at +x.
  const int a = static_cast<int>(std::atan2(x2 - x1, y2 - y1) * degrees);
  // Straight right gives a = 90 and returns 0, up gives 180 and returns 90, left gives -90 and
  // returns 180, down gives 0 and returns 270.
  return (a >= 90 && a <= 180) ? a - 90 : a + 270;
}

void Shoot(float startX, float startY, float aimX, float aimY, const std::shared_ptr<Tunit>& shooter) {
  auto shot = std::make_shared<Tprojectile>();
  shot->startX = shot->x = startX;
  shot->startY = shot->y = startY;
  shot->aimX = aimX;
  shot->aimY = aimY;
  shot->angle = static_cast<float>(AngleBetween(startX, startY, aimX, aimY));
  // Shared ownership keeps the shooter's kind and attack readable until the shot is gone.
  shot->shooter = shooter;
  world.projectileList.Add(shot);
}

void UpdateProjectiles() {
  WorldTint();
  world.projectileList.Walk(Fly);
  // DrawShot leaves its rotation and scale set, so both are put back for later drawing.
  SetRotation(0);
  SetScale(1, 1);
}

// Short-lived effects of fights and objects: particles, a monster's swing,
// blood over the view, smoke puffs, the pieces of a dying monster and the
// remains it leaves. Positions are screen positions unless said otherwise.
#pragma once

#include <string>

struct Tunit;

struct Tparticle {
  float x = 0, y = 0;
  float vx = 0, vy = 0;
  float alpha = 1;
  float width = 0, height = 0;
  int red = 0, green = 0, blue = 0;
};

struct Tswing {
  float x = 0, y = 0;
  int frame = 0;
  int frameTime = 0;
};

struct TbloodSplash {
  float x = 0, y = 0;
  int frame = 0;
  float alpha = 1;
  std::string kind;  // "sangue" (blood) or "marca" (the hit mark)
  float alphaFloor = 0;
};

struct Tpuff {
  float x = 0, y = 0;
  int frame = 0;
  int frameTime = 0;
  float alpha = 1;
  int spillsLoot = 0;  // 0: spills loot as it fades; any other value: plain smoke
};

struct TdeathFx {
  float x = 0, y = 0;
  float startY = 0;
  float vx = 0, vy = 0;
  float bounce = 0;
  float alpha = 1;
  int frame = 0;
  float rotation = 0;
};

struct Tremains {
  float x = 0, y = 0;  // play-area position
  int frame = 0;
  int mapNumber = 0;
  int isHead = 0;  // 1: Vashek's head
};

// (x, y) on the play area; unit (may be null) and kind ("moeda", "item",
// "fogo") choose the colour.
void SpawnParticles(float x, float y, int count, const Tunit* unit, const std::string& kind);
void DrawParticles();

void AddSwing(float x, float y);
void DrawSwings();

void AddBloodSplash(float x, float y);
void DrawBloodSplashes();

// (x, y) on the play area. A puff with spillsLoot 0 may leave coins or an item.
void AddPuff(float x, float y, int spillsLoot);
// onTop 1: drawn in full colour over an open panel.
void DrawPuffs(int onTop);

void AddDeathFx(float x, float y);
void DrawDeathFx();

// (x, y) on the play area; the remains stay on the current map.
void AddRemains(float x, float y, const Tunit& unit);
void DrawRemains();

// Lets the inventory's potions make their puff; called once at start-up.
void ConnectEffects();

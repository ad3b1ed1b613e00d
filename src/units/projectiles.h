// Shots of the ranged monsters: they fly toward the viewer, growing, and
// strike the hero when they arrive. Positions are screen positions.
#pragma once

#include <memory>

struct Tunit;

struct Tprojectile {
  float startX = 0, startY = 0;
  float x = 0, y = 0;
  float aimX = 0, aimY = 0;
  float angle = 0;  // degrees, counter-clockwise, screen y downward
  float scale = 1;  // drawing scale and flight progress
  int live = 1;
  std::shared_ptr<Tunit> shooter;
};

// The direction from (x1, y1) to (x2, y2) in whole degrees 0..359,
// counter-clockwise from the positive x axis with screen y growing downward.
int AngleBetween(float x1, float y1, float x2, float y2);
void Shoot(float startX, float startY, float aimX, float aimY, const std::shared_ptr<Tunit>& shooter);
// Moves, draws and resolves every shot; once a frame.
void UpdateProjectiles();

/*
 * Moves the ending by fixed amounts per call, so its pace follows the frame rate. The scroll state
 * runs from waiting through rising to stopped: StepHead starts the rise once the head is whole,
 * and StepScroll ends it. StepHead runs first, so the text already moves in that same frame.
 */
#include "screens/ending_scene.h"

namespace {
constexpr float glowMost = 0.25f;
constexpr float headRestY = 260;     // the head rises no higher
constexpr float textBelowHead = 50;  // the text pushes the head from this far below it

void StepGlow(EndingScene& scene) {
  scene.glowAlpha += 0.0025f;
  if (scene.glowAlpha > glowMost) scene.glowAlpha = glowMost;
  scene.spin += 1;
  if (scene.spin >= 360) scene.spin = 0;
}

void StepHead(EndingScene& scene) {
  scene.headAlpha += 0.005f;
  if (scene.headAlpha <= 1) return;
  scene.headAlpha = 1;
  if (scene.scroll == scrollWaiting) scene.scroll = scrollRising;
}

void StepScroll(EndingScene& scene) {
  if (scene.scroll != scrollRising) return;
  scene.textBaseY -= 2;
  // On a screen 600 high the text starts at 610 and meets the head, at 300, on its 130th step, at
  // 350. Both then rise until the head is at 260 and the text at 312.
  if (scene.textBaseY <= scene.headY + textBelowHead) scene.headY -= 2;
  if (scene.headY <= headRestY) scene.scroll = scrollStopped;
}
}  // namespace

EndingScene StartEnding(int screenWidth, int screenHeight) {
  EndingScene scene;
  scene.screenWidth = screenWidth;
  scene.screenHeight = screenHeight;
  scene.headX = screenWidth / 2.0f;
  scene.headY = screenHeight / 2.0f;
  scene.textBaseY = static_cast<float>(screenHeight + 10);
  return scene;
}

void RecentreEnding(EndingScene& scene, int screenWidth, int screenHeight) {
  const float dx = (screenWidth - scene.screenWidth) / 2.0f;
  const float dy = (screenHeight - scene.screenHeight) / 2.0f;
  scene.headX += dx;
  scene.headY += dy;
  scene.textBaseY += dy;
  scene.screenWidth = screenWidth;
  scene.screenHeight = screenHeight;
}

void StepEnding(EndingScene& scene) {
  StepGlow(scene);
  StepHead(scene);
  StepScroll(scene);
}

bool EndingFadedOut(EndingScene& scene) {
  if (!scene.leaving) return false;
  // From 255 the fade takes 50 calls and ends at 5; asking is what darkens the scene, so call this
  // once a frame.
  scene.brightness -= 5;
  return scene.brightness < 10;
}

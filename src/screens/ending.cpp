/*
 * Plays the ending as a blocking run of frames and returns when it is over. Ending first darkens
 * the last room, then PlayEndingScene loops over one EndingScene: step it, draw it, present it,
 * and check for Escape and the end of the fade. The caller's screen is remembered at the start and
 * put back last.
 */
#include "screens/ending.h"

#include "assets/asset_bank.h"
#include "assets/sounds.h"
#include "frontend/display_mode.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "screens/ending_scene.h"
#include "screens/ending_text.h"
#include "state/game_state.h"
#include "world/room_view.h"

namespace {
// The last room sinks to half dark; the won game makes the fade cover the
// whole screen.
void DarkenLastRoom() {
  for (int i = 0; i <= 100; i++) {
    ToggleDisplayMode();
    Cls();
    DrawPlayRoom();
    // Whole-number division raises the overlay by one every second frame, from 0 to 50 over 101
    // frames.
    FadeOverlay(i / 2);
    Flip();
  }
}

void DrawGlowAndHead(const EndingScene& scene) {
  SetAlpha(scene.glowAlpha);
  SetRotation(scene.spin);
  DrawImage(images[imgAnimacao], scene.headX, scene.headY);
  SetRotation(270);
  SetScale(3, 3);
  SetAlpha(scene.headAlpha);
  // The scale and rotation set for the head are put back below, or the closing text would be drawn
  // with them.
  DrawImage(images[imgCabecaVashek], scene.headX, scene.headY, 0);
  SetScale(1, 1);
  SetRotation(0);
}

void DrawClosingText(const EndingScene& scene) {
  SetAlpha(1);
  SetFont(font26);
  for (const EndingLine& line : endingLines) {
    const char* text = options.language == "POR" ? line.portuguese : line.english;
    const float x = static_cast<float>(scene.screenWidth / 2 - TextWidth(text) / 2);
    const float y = scene.textBaseY + line.height;
    // The black copy goes first, two pixels down and right, so that the bright text lies over it
    // as a shadowed line.
    SetColor(0, 0, 0);
    DrawText(text, x + 2, y + 2);
    SetColor(scene.brightness, scene.brightness, scene.brightness);
    DrawText(text, x, y);
  }
}

void PlayEndingScene() {
  EndingScene scene = StartEnding(ScreenWidth(), ScreenHeight());
  for (;;) {
    ToggleDisplayMode();
    if (ScreenWidth() != scene.screenWidth) RecentreEnding(scene, ScreenWidth(), ScreenHeight());
    Cls();
    // This colour also tints the glow and the head, so they darken together with the text.
    SetColor(scene.brightness, scene.brightness, scene.brightness);
    StepEnding(scene);
    DrawGlowAndHead(scene);
    DrawClosingText(scene);
    Flip();
    // The scene keeps this flag, so one press is enough and the fade starts in this same frame.
    if (KeyHit(Key::Escape)) scene.leaving = 1;
    if (EndingFadedOut(scene)) return;
  }
}
}  // namespace

void Ending() {
  const Screen previous = flow.screen;
  flow.screen = Screen::Ending;
  StopChannel(sounds.soundChannel);
  StopChannel(sounds.soundChannel2);
  ResetDrawState();
  SetClsColor(0, 0, 0);
  Cls();
  DarkenLastRoom();
  PlayEndingScene();
  ResetDrawState();
  FlushKeys();
  FlushMouse();
  PlaySound(sounds.music[musicIntro], options.musicVolume, "musica");
  flow.screen = previous;
}

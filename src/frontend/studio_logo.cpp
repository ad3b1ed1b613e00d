// The studio logo and the title animation that opens the game.
#include <algorithm>
#include <string>

#include "assets/asset_bank.h"
#include "assets/sounds.h"
#include "frontend/button.h"
#include "frontend/menus.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/fatal.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/paths.h"
#include "state/game_state.h"
#include "state/utility.h"

namespace {
// Positions in sounds.sndEffects: the first plays as the logo starts to shrink, the second once it
// reaches normal size.
enum LogoSound { sndLogoEnters = 18, sndLogoShines = 19 };

// Runs a fixed 380 frames. The logo shrinks from 10 times its size by 0.5 a frame, reaching 1 in
// frame 18; in frames 41 to 250 a light-blended copy glows over it; then it fades by 0.01 a frame
// and is gone near frame 350, leaving black.
void PlayStudioLogo() {
  Image* logo = images[imgZorvat1];
  MidHandleImage(logo);
  // The shine comes in the middle of the animation: both are ready before.
  PrepareSound(sounds.sndEffects[sndLogoEnters]);
  PrepareSound(sounds.sndEffects[sndLogoShines]);
  PlaySound(sounds.sndEffects[sndLogoEnters], options.soundVolume, "som");
  const float cx = static_cast<float>(display.originX + 416), cy = static_cast<float>(display.originY + 317);
  float scale = 10.0f, alpha = 1.0f, glow = 0.1f;
  bool shone = false;
  for (int frame = 1; frame <= 380; frame++) {
    SetClsColor(0, 0, 0);
    Cls();
    SetBlend(Blend::Alpha);
    SetColor(255, 255, 255);
    SetScale(scale, scale);
    SetAlpha(alpha);
    DrawImage(logo, cx, cy);
    if (scale > 1.0f) scale -= 0.5f;
    if (scale <= 1.0f) {
      scale = 1.0f;
      // This branch runs in every later frame too, so shone keeps the sound from starting again.
      if (!shone) PlaySound(sounds.sndEffects[sndLogoShines], options.soundVolume, "som");
      shone = true;
    }
    if (frame >= 41 && frame <= 250) {
      SetBlend(Blend::Light);
      SetAlpha(glow);
      DrawImage(logo, cx, cy);
      // Rising by 0.008 for 100 frames from 0.1 would end at 0.9, hence the cap at 0.8.
      glow += frame <= 140 ? 0.008f : -0.008f;
      if (glow > 0.8f) glow = 0.8f;
    }
    if (frame > 250) alpha -= 0.01f;
    ResetDrawState();
    Flip();
    ContinueLoadingAssets();
  }
  // Presses made during the logo are dropped, or an early Escape or click would end the title
  // animation at once.
  FlushKeys();
  FlushMouse();
}

// The caller owns the copy and must free it.
Image* LoadLogoCopy(const char* file) {
  std::string error;
  Image* copy = LoadImage(ContentPath(file), 0, 0, 1, imageMasked | imageFiltered, error);
  if (!copy) FatalError(error);
  MidHandleImage(copy);
  return copy;
}

// Positions are stored as text in the menu table, which must be built before this is called.
void DrawTitleButtons(float alpha) {
  SetFont(font20);
  SetAlpha(alpha);
  for (int row : {0, 1, 3}) {
    const auto& cells = ui.mainMenuTable[row];
    DrawLongButton(display.originX + ToInt(cells[menuX]), display.originY + ToInt(cells[menuY]), cells[menuLabel],
                   false, false);
  }
}

// Three phases follow each other: the top logo spins and shrinks for about 120 frames (9 / 0.075),
// the bottom logo fades in over about 50, then both rise 2 pixels a frame to their resting places.
// Escape or a left click ends it in any phase, and both copies are still freed.
void PlayTitleAnimation() {
  PlaySound(sounds.music[musicIntro], options.musicVolume, "musica");
  Image* top = LoadLogoCopy("images\\logo top.png");
  Image* bottom = LoadLogoCopy("images\\logo bottom.png");
  const float ox = static_cast<float>(display.originX), oy = static_cast<float>(display.originY);
  // The logos slide up together and stop where the title menu draws them,
  // so nothing jumps when the menu takes over. The pictures' handles are
  // their centres.
  const float topRest = logoTopY + ImageHeight(top) / 2.0f;
  // This distance stays fixed during the slide, so the bottom logo reaches its own resting place
  // exactly when the top one does.
  const float bottomBelowTop = logoBottomY + ImageHeight(bottom) / 2.0f - topRest;
  const float firstButtonY = static_cast<float>(ToInt(ui.mainMenuTable[0][menuY]));
  float backAlpha = 0, rotation = 0, scale = 10.0f, bottomAlpha = 0, buttonAlpha = 0;
  float topY = 317.0f;
  for (;;) {
    const float bottomY = topY + bottomBelowTop;
    SetClsColor(0, 0, 0);
    Cls();
    SetColor(70, 70, 70);
    SetAlpha(backAlpha);
    DrawImage(images[imgBackground], 0, 0);
    DrawImage(images[display.fullScreen == 1 ? imgFundoMenu1 : imgFundoMenu0], 0, 0);
    backAlpha += 0.0075f;
    SetColor(255, 255, 255);
    SetAlpha(1.0f);
    SetRotation(rotation);
    SetScale(scale, scale);
    DrawImage(top, ox + logoTopCentreX, oy + topY);
    ResetDrawState();
    bool done = false;
    if (scale > 1.0f) {
      rotation = rotation + 15.0f >= 360.0f ? rotation + 15.0f - 360.0f : rotation + 15.0f;
      scale -= 0.075f;
      if (scale <= 1.0f) scale = 1.0f, rotation = 0;
    } else {
      SetAlpha(bottomAlpha);
      DrawImage(bottom, ox + logoBottomCentreX, oy + bottomY);
      if (bottomAlpha < 1.0f) {
        bottomAlpha += 0.02f;
      } else if (topY > topRest) {
        topY = std::max(topRest, topY - 2.0f);
        // The buttons stay invisible until the bottom logo's centre has risen above the first
        // button's row.
        if (bottomY < firstButtonY && buttonAlpha < 1.0f) buttonAlpha += 0.02f;
      } else {
        done = true;
      }
      DrawTitleButtons(buttonAlpha);
    }
    ResetDrawState();
    Flip();
    if (done || KeyHit(Key::Escape) || MouseHit(mouseLeft)) break;
  }
  ResetDrawState();
  FreeImage(top);
  FreeImage(bottom);
}
}  // namespace

// The order matters: the title animation draws loaded pictures and reads the button rows that
// BuildMenuTables fills.
void BuildMenus() {
  flow.screen = Screen::Logo;
  PlayStudioLogo();
  FinishLoadingAssets();  // on a slow disk the logo's black last frame stays until the title is ready
  BuildMenuTables();
  PlayTitleAnimation();
}

#include "units/progression.h"

#include <algorithm>
#include <string>

#include "assets/asset_bank.h"
#include "assets/sounds.h"
#include "frontend/tooltip.h"
#include "platform/clock.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "state/game_state.h"
#include "state/utility.h"

HeartBeat heart;

// Experience is a running total and is not reduced here. With earnedLevel 1 and a threshold of
// 300, reaching 300 makes earnedLevel 2 and adds 2 * 350, giving 1000. A gain that passes two
// thresholds needs a second call for the second level.
void EarnLevelIfDue() {
  Tunit* hero = progress.player.get();
  if (!hero || hero->xp < progress.nextLevelXp) return;
  PlaySound(sounds.sndLevelUp, options.soundVolume, "som");
  progress.earnedLevel += 1;
  progress.nextLevelXp += progress.earnedLevel * 350;
  hero->levelUpState = levelUpAvailable;
  progress.levelUpNotice = 1;
  progress.levelUpNoticeTime = Millisecs();
}

void StepLevelUpNotice(int now) {
  if (now <= progress.levelUpNoticeTime) return;
  progress.levelUpNotice++;
  progress.levelUpNoticeTime = now + 100;
  // The step from 8 reaches 9 and turns to 0 within this same call, so the icon is not drawn with
  // frame 9 on the way.
  if (progress.levelUpNotice == 9) {
    progress.levelUpNoticeTime += 500;  // a rest between two runs of the blink
    progress.levelUpNotice = 0;
  }
  // Brings a counter that is already past 9 back into the cycle; the ordinary run has turned 9
  // into 0 by now.
  if (progress.levelUpNotice > 9) progress.levelUpNotice = 1;
}

namespace {
constexpr int heartbeatSound = 3;

// The black copy goes down first and the white one a pixel right and below, so the dark edge shows
// at the upper left. The colour is left white.
void ShadowedText(const std::string& text, int x, int y) {
  SetColor(0, 0, 0);
  DrawText(text, static_cast<float>(display.originX + x), static_cast<float>(display.originY + y));
  SetColor(255, 255, 255);
  DrawText(text, static_cast<float>(display.originX + x + 1), static_cast<float>(display.originY + y + 1));
}

// The heart beats faster the more energy is missing.
void Heart(const Tunit& hero) {
  const bool dead = hero.state == unitDead;
  float scale = 1.0f;
  const int now = Millisecs();
  if (!dead && now > heart.heartBeatTime) {
    heart.heartBeatStep++;
    const int missing = 5 * (hero.maxEnergy - hero.energy);
    if (heart.heartBeatStep == 1 || heart.heartBeatStep == 3) {
      PlaySound(sounds.sndEffects[heartbeatSound], 0.5f * options.soundVolume, "som");  // half as loud as the effects
      scale = 1.2f;
      heart.heartBeatTime = now + 170 - std::min(missing, 150);
    } else if (heart.heartBeatStep == 2) {
      heart.heartBeatTime = now + 300 - std::min(missing, 220);
    } else {
      heart.heartBeatTime = now + 900 - std::min(missing, 500);
      heart.heartBeatStep = 0;
    }
  }
  SetScale(scale, scale);
  DrawImage(images[imgCoracao], static_cast<float>(display.originX + 28), static_cast<float>(display.originY + 602),
            dead ? 1 : 0);
  SetScale(1, 1);
}

// A bar of 100 one-pixel cells drawn twice as large, filled up to `filled`.
// Each cell covers the right half of the one before, and the cells are
// solid but for the corners of the two end ones: so the cells before the
// last few look the same drawn as one run at their own width, twice as
// high, and the last ones are drawn one by one over their neighbours.
void Bar(int x, int y, int filled, ImageId fill) {
  constexpr int cells = 100, run = 97;
  SetScale(1, 2);
  const float left = static_cast<float>(display.originX + x), top = static_cast<float>(display.originY + y);
  DrawFrameRun(images[imgBarraVazia], left, top, 0, run);
  // The index is inclusive, hence the + 1: 50 paints cells 0 to 50, 0 still paints the first cell,
  // and a negative value paints none.
  if (filled >= 0) DrawFrameRun(images[fill], left, top, 0, std::min(filled + 1, run));
  SetScale(2, 2);
  // Cells 97 to 99. With filled at 98, the run covers 0 to 96 and this loop adds 97 and 98.
  for (int i = run; i < cells; i++) {
    const float cx = static_cast<float>(display.originX + x + i), cy = static_cast<float>(display.originY + y);
    DrawImage(images[imgBarraVazia], cx, cy, i);
    if (i <= filled) DrawImage(images[fill], cx, cy, i);
  }
  SetScale(1, 1);
}

void Experience(const Tunit& hero) {
  const bool dead = hero.state == unitDead;
  // Whole percent of the total, not of the way since the last level: 300 of 1000 shows 30. The
  // check on the threshold also prevents a division by zero.
  const int p = dead || progress.nextLevelXp <= 0 ? 0 : hero.xp * 100 / progress.nextLevelXp;
  Bar(681, 584, p, imgBarraLevel);
  SetScale(0.75f, 0.75f);
  DrawImage(images[imgLevelUp], static_cast<float>(display.originX + 802), static_cast<float>(display.originY + 600), 0);
  SetScale(1, 1);
  SetFont(font20);
  ShadowedText(std::to_string(hero.xp) + "/" + std::to_string(progress.nextLevelXp), 684, 581);
  ShadowedText(Tr("Level: ", "Nível: ") + std::to_string(hero.level), 684, 603);
}

// The flushes discard the click or key that opened the choice, so it is not read again as an
// answer to it.
void OpenLevelUpChoice(Tunit& hero) {
  hero.levelUpState = levelUpChoosing;
  panels.inventoryOpen = 0;
  panels.overlayOpen = 1;
  FlushMouse();
  FlushKeys();
}


// A level waits: its icon blinks and the hero may spend it.
void LevelWaiting(Tunit& hero) {
  SetScale(0.75f, 0.75f);
  DrawImage(images[imgLevelUp], static_cast<float>(display.originX + 802), static_cast<float>(display.originY + 600),
            progress.levelUpNotice);
  SetScale(1, 1);
  StepLevelUpNotice(Millisecs());
  if (RectsOverlap(display.originX + 782, display.originY + 576, 36, 36, MouseX(), MouseY(), 1, 1)) {
    pointer.cursorFrame = cursorPlain;
    DrawTooltip(Tr("Level Up (F1)", "Subir Nível (F1)"));
    if (MouseDown(mouseLeft)) {
      pointer.cursorFrame = cursorPressed;
      PlaySound(sounds.sndEffects[sndClick], options.soundVolume, "som");
      OpenLevelUpChoice(hero);
      return;
    }
  }
  if (KeyHit(Key::F1)) OpenLevelUpChoice(hero);
}
}  // namespace

void DrawStatusBar() {
  Tunit* hero = progress.player.get();
  if (!hero || flow.transitionBusy || flow.mapChangePending || panels.quitConfirmOpen || panels.newGameConfirmOpen ||
      panels.miniMapOpen || panels.questsOpen || panels.gameMenuOpen)
    return;
  SetBlend(Blend::Alpha);
  SetAlpha(1.0f);
  SetColor(255, 255, 255);
  // The merchant's panel hides the heart and bars, but a waiting level's icon is still handled
  // below.
  if (!panels.merchantOpen) {
    Heart(*hero);
    const int filled = hero->state == unitDead ? 0 : static_cast<int>(static_cast<float>(hero->energy) * hero->barScale);
    Bar(50, 591, filled, hero->poisoned ? imgBarraEnvenenada : imgBarraEnergia);
    SetFont(font20);
    ShadowedText(std::to_string(hero->energy) + "/" + std::to_string(hero->maxEnergy), 54, 588);
    if (!panels.overlayOpen) Experience(*hero);
  }
  // Comes after Experience because both draw the icon at the same spot, and the blinking frame has
  // to cover frame 0.
  if (hero->levelUpState == levelUpAvailable && !panels.overlayOpen) LevelWaiting(*hero);
  ResetDrawState();
}

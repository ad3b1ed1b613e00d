#include "screens/tutorial.h"

#include <cmath>
#include <string>

#include "assets/asset_bank.h"
#include "assets/sounds.h"
#include "frontend/display_mode.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/input.h"
#include "screens/floor_fade.h"
#include "screens/tutorial_text.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/utility.h"
#include "story/messages.h"
#include "units/combat.h"
#include "units/effects.h"
#include "units/loot.h"
#include "units/object_clicks.h"
#include "world/door.h"
#include "world/map_loader.h"
#include "world/occupancy.h"
#include "world/pathfinder.h"
#include "world/room_view.h"
#include "world/unit_movement.h"

namespace {
constexpr int tutorialMap = 2;
constexpr int firstPage = 1, chestPage = 3, fightPage = 5, exitPage = 7, lastPage = 8;
constexpr int blowSound = 4;
constexpr int hitPause = 100;       // ms between two blows that can hurt
constexpr int pointerDagger = 1;    // the pointer of the tutorial's hand
constexpr int idleStepMs = 400;
constexpr int praiseLineY = 50;  // a panel's first line

struct TutorialRun {
  int page = firstPage;
  int pointerFrame = pointerDagger;
  float pulseAlpha = 1.0f, pulseStep = -0.1f;
  int nextHitTime = 0;
  // What the player did on the practice pages: the next page's praise
  // ("Nice!", "Good!") is shown only for a deed done, not for a page skipped.
  bool chestOpened = false, fightWon = false;
};

bool PraiseEarned(int page, const TutorialRun& run) {
  if (page == chestPage + 1) return run.chestOpened;
  if (page == fightPage + 1) return run.fightWon;
  return true;
}

float OriginX() { return static_cast<float>(display.originX); }
float OriginY() { return static_cast<float>(display.originY); }
int TileOf(float position) { return static_cast<int>(std::floor(position / tileSize)); }
bool UnderPointer(const Tunit& u) {
  return TileOf(u.tileCentreX) == pointer.mouseTileX && TileOf(u.tileCentreY) == pointer.mouseTileY;
}
bool Practice(int page) { return page == chestPage || page == fightPage; }

// The chest spills its coins on a free tile beside it, once.
void OpenChest(Tunit& chest) {
  const auto [column, row] = LootTile(TileOf(chest.x), TileOf(chest.y));
  chest.animFrame = 1;
  PlaySound(sounds.sndCoins[Rand(0, 1)], options.soundVolume, "som", 0, column);
  for (int coins = Rand(1, Rand(10, 15)); coins > 0; coins--)
    DropCoin(static_cast<float>(column * tileSize + 24), static_cast<float>(row * tileSize + 24 - Rand(0, 2)));
}

// The dice of a practice blow: five against the monster's defence, and no
// experience, loot or coins for a kill. Returns true when the last monster fell.
bool Strike(const std::shared_ptr<Tunit>& monster, TutorialRun& run) {
  const int now = Millisecs();
  if (now <= run.nextHitTime) return false;
  run.nextHitTime = now + hitPause;
  const int a = 5 * Rand(1, 6);
  const int b = monster->defence * Rand(1, 6);
  const int damage = a > b ? Rand(1, 5) : 0;
  FlushMouse();
  if (damage <= 0 || monster->type <= 0) return false;
  SpawnParticles(monster->tileCentreX, monster->tileCentreY, 4 * damage, monster.get(), "");
  monster->energy -= damage;
  AddMessage(monster.get(), std::to_string(-damage), "hit");
  PlaySound(sounds.sndEffects[blowSound], options.soundVolume, "som", 0, ColumnOf(monster->tileCentreX));
  if (monster->energy > 0) return false;
  PlaySound(sounds.sndDeath[-monster->kind][Rand(1, 3) - 1], options.soundVolume, "som", 0,
            ColumnOf(monster->tileCentreX));
  AddDeathFx(std::trunc(OriginX() + monster->tileCentreX), std::trunc(OriginY() + monster->tileCentreY));
  AddRemains(std::trunc(monster->tileCentreX), std::trunc(monster->tileCentreY), *monster);
  PlaceInOccupancy(monster, true);
  world.unitList.Remove(monster.get());
  return world.unitList.Count() == 1;  // the chest alone is left
}

// Pages 3 and 5: the chest opens, and on page 5 the monsters can be struck.
void PointAtUnits(TutorialRun& run) {
  bool lastFell = false;
  world.unitList.Walk([&](const std::shared_ptr<Tunit>& unit) {
    if (unit->mapNumber != flow.currentMap) return;
    unit->hovered = 0;
    if (!UnderPointer(*unit)) return;
    if (unit->type == unitChest) {
      pointer.hoverKind = hoverObject;
      run.pointerFrame = cursorPlain;
      if (MouseHit(mouseLeft) && unit->animFrame == 0) {
        OpenChest(*unit);
        run.chestOpened = true;
      }
      return;
    }
    if (run.page != fightPage) return;
    unit->hovered = 1;
    pointer.hoverKind = hoverEnemy;
    if (MouseHit(mouseLeft) && Strike(unit, run)) lastFell = true;
  });
  if (!lastFell) return;
  run.fightWon = true;
  run.page++;
}

// Page 7: every edge exit blinks wherever it lies, and a click on one
// leads to the closing page on the screen it opens to.
void ExitArrowsToPractise(TutorialRun& run) {
  if (world.doorList.Count() == 0) return;
  SetAlpha(0.3f);
  std::shared_ptr<Tdoor> taken;
  world.doorList.Walk([&](const std::shared_ptr<Tdoor>& door) {
    if (door->frame != edgeExitFrame) return;
    if (ArrowShown(*door)) {
      SetRotation(ArrowRotation(*door));
      DrawImage(images[imgSeta], OriginX() + static_cast<float>(tileSize * door->tileX + 24),
                OriginY() + static_cast<float>(tileSize * door->tileY + 24));
    }
    if (door->tileX != pointer.mouseTileX || door->tileY != pointer.mouseTileY) return;
    pointer.hoverKind = hoverObject;
    run.pointerFrame = cursorPlain;
    if (MouseHit(mouseLeft) && !taken) taken = door;
  });
  SetRotation(0);
  SetAlpha(1.0f);
  if (!taken) return;
  flow.currentMap = taken->targetMap;
  flow.currentSub = taken->targetSub;
  LoadMap(2);
  RunAskedFade();
  FlushMouse();
  run.page = lastPage;
}


// Monsters shuffle on the spot every 400 ms; the chest stays as it is.
void StepIdleAnimation(Tunit& unit) {
  const int now = Millisecs();
  if (unit.type == unitChest || now <= unit.frameTime + idleStepMs) return;
  if (unit.facing == 1) unit.animFrame = unit.animFrame == 0 ? 2 : 0;
  else if (unit.facing == 2) unit.animFrame = unit.animFrame == 1 ? 3 : 1;
  unit.frameTime = now;
}

void DrawUnits() {
  SetAlpha(1.0f);
  world.unitList.Walk([](const std::shared_ptr<Tunit>& unit) {
    if (unit->mapNumber != flow.currentMap) return;
    const float x = OriginX() + unit->tileCentreX, y = OriginY() + unit->tileCentreY;
    if (!IsFlatKind(unit->type)) DrawImage(images[imgSombra], x, y - 3, 1);
    if (unit->image) DrawImage(unit->image, x, y, unit->animFrame);
    DrawUnitEnergyBar(*unit);
    StepIdleAnimation(*unit);
  });
}

void ShadowedText(const std::string& text, float x, float y) {
  SetColor(0, 0, 0);
  DrawText(text, x - 1, y - 1);
  SetColor(255, 255, 255);
  DrawText(text, x, y);
}

bool PanelPage(int page) { return page == 1 || page == 2 || page == 4 || page == 6 || page == 8; }

// The explanation panel of pages 1, 2, 4, 6 and 8 with its lines; page 2
// shows the three highlight squares with what each means.
void DrawPanel(const TutorialRun& run, float c, float e, float w) {
  const int page = run.page;
  SetColor(255, 255, 255);  // the room's tint stays on the room
  SetAlpha(1.0f);
  DrawImage(images[imgBackgroundObjetivos], c, e);
  SetFont(font26);
  const std::string title = "Tutorial";
  ShadowedText(title, c + w / 2 - static_cast<float>(TextWidth(title)) / 2, e + 14);
  SetFont(font20);
  SetColor(255, 255, 255);
  const TutorialPageText& text = tutorialPages[page];
  for (const TutorialLine& line : options.language == "ENG" ? text.english : text.portuguese)
    if (line.y != praiseLineY || PraiseEarned(page, run)) DrawText(line.text, c + 20, e + static_cast<float>(line.y));
  if (page != 2) return;
  for (int kind = 0; kind < 3; kind++) {
    DrawImage(images[imgMovimento], c + 20, e + 155 + 55 * static_cast<float>(kind), kind);
    const TutorialSquareLabel& label = tutorialSquareLabels[kind];
    DrawText(Tr(label.english, label.portuguese), c + 75, e + 165 + 55 * static_cast<float>(kind));
  }
}

}  // namespace

std::string TutorialHint(int page) {
  const bool por = options.language == "POR";
  // Pages 2 and 4 ask for Space in their own lines; on the exit page Space
  // does nothing.
  if (page == 2 || page == 4 || page == exitPage) return por ? "ESC para sair" : "ESC to quit";
  if (page == lastPage) return por ? "Pressione ESC para sair do tutorial" : "Press ESC to quit tutorial";
  return por ? "ESPAÇO para continuar / ESC para sair" : "SPACE to continue / ESC to quit";
}

namespace {

void DrawTexts(const TutorialRun& run) {
  const Image* panel = images[imgBackgroundObjetivos];
  const float w = static_cast<float>(ImageWidth(panel)), h = static_cast<float>(ImageHeight(panel));
  const float c = OriginX() + 416 - w / 2, e = OriginY() + 317 - h / 2;
  if (PanelPage(run.page)) DrawPanel(run, c, e, w);
  SetFont(font20);
  if (Practice(run.page)) UpdateUnitPaths();
  const std::string hint = TutorialHint(run.page);
  const float hintWidth = static_cast<float>(TextWidth(hint)), hintHeight = static_cast<float>(TextHeight(hint));
  ShadowedText(hint, c + w / 2 - hintWidth / 2, e + h + hintHeight + 36);
}

// One frame; false once Escape leaves.
bool TutorialFrame(TutorialRun& run) {
  ClosePanels();
  ResetDrawState();
  ToggleDisplayMode();
  Cls();
  DrawImage(images[imgBackground], 0, 0);
  DrawImage(flow.mapImage, OriginX(), OriginY());
  DrawImage(images[imgFrame], OriginX() - 8, OriginY() - 8);
  run.pointerFrame = pointerDagger;
  pointer.hoverKind = hoverNone;
  pointer.mouseTileX = (MouseX() - display.originX) / tileSize;
  pointer.mouseTileY = (MouseY() - display.originY) / tileSize;
  DrawRemains();
  run.pointerFrame = UpdateCoins(run.pointerFrame);
  if (Practice(run.page)) PointAtUnits(run);
  if (run.page == exitPage) ExitArrowsToPractise(run);
  DrawPulsingSquare(run.pulseAlpha, run.pulseStep);  // its own pulse
  DrawUnits();
  UpdateMessages();
  DrawParticles();
  DrawDeathFx();
  DrawTexts(run);
  if (KeyHit(Key::Escape)) return false;
  const bool space = KeyHit(Key::Space) > 0;
  SetAlpha(1.0f);
  SetColor(255, 255, 255);
  DrawImage(images[imgMouse], static_cast<float>(MouseX()), static_cast<float>(MouseY()), run.pointerFrame);
  FlushMouse();
  flow.tutorialPage = run.page;
  Flip();
  if (run.page < exitPage && space) run.page++;
  return true;
}
}  // namespace

void Tutorial() {
  ResetGame();
  progress.player.reset();  // the tutorial has no hero
  flow.screen = Screen::Tutorial;
  flow.currentMap = tutorialMap;
  flow.currentSub = 0;
  LoadMap(2);
  RunAskedFade();  // a floor other than the one shown last fades in, as on the stairs
  panels.helpOpen = 0;
  TutorialRun run;
  run.nextHitTime = Millisecs();
  flow.tutorialPage = run.page;
  while (TutorialFrame(run)) {
  }
  ResetGame();
  flow.tutorialPage = 0;
  flow.screen = Screen::Title;
  ResetDrawState();
}

/*
 * Turns typed digits into item use, spends earned levels through a three-button panel, and runs
 * the hero's poison and elixir clocks. StartLevelUpChoice has to run before LevelUpChoice, because
 * it works out the rows where the panel draws and tests its buttons. LevelUpChoice passes the
 * chosen row to ApplyLevelUpChoice, which changes the hero and closes the overlay. TimedEffects
 * counts down the seconds that ElixirTimers prints. PlayFrame reaches TimedEffects only while no
 * overlay is open, so no poison damage or elixir second is taken behind a panel.
 */
#include "frame/quick_keys.h"

#include <string>

#include "assets/asset_bank.h"
#include "assets/sounds.h"
#include "frame/play_frame.h"
#include "frontend/button.h"
#include "items/inventory.h"
#include "platform/clock.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/input.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/utility.h"
#include "units/effects.h"

namespace {
struct LevelUpButtons {
  int levelUpRows[3][2] = {};  // unpressed and pressed screen rows
  int levelUpHeld[3] = {};
} levelUp;

// False when there is no player at all, so callers test the pointer themselves before they use the
// hero.
bool HeroDead() { return progress.player && progress.player->state == unitDead; }

int ChosenValue(int choice);

// What a choice adds: a point of attack or defence, or as much energy as
// the new level, five at most. The button shows it before the choice.
int ChoiceGain(int choice, int level) {
  if (choice != chooseEnergy) return 1;
  // The level passed in is the one before the choice: level 2 gives 3 energy, level 4 gives 5, and
  // level 7 still gives 5.
  return level + 1 <= 5 ? level + 1 : 5;
}
}  // namespace

// Needs a player, since the pointer is not tested here. Any value other than chooseEnergy or
// chooseAttack counts as defence.
void ApplyLevelUpChoice(int choice) {
  Tunit& hero = *progress.player;
  if (choice == chooseEnergy) {
    // The gain is read before the level rises, because ChoiceGain adds the one itself. Raising the
    // level first would give more than the button promised.
    hero.maxEnergy += ChoiceGain(choice, hero.level);
    hero.level += 1;
  } else {
    if (choice == chooseAttack) hero.attack += 1;
    else hero.defence += 1;
  }
  hero.energy = hero.maxEnergy;
  // Percent of the bar for each point of energy: with 20 points it is 5. It is taken after the
  // refill, so a full hero gives a full bar.
  hero.barScale = 100.0f / static_cast<float>(hero.energy);
  if (choice != chooseEnergy) hero.level += 1;
  // Several levels can be waiting. With earnedLevel 5, a hero going from 3 to 4 is marked
  // levelUpAvailable again, though the panel closes after each choice.
  hero.levelUpState = hero.level < progress.earnedLevel ? levelUpAvailable : levelUpNone;
  panels.overlayOpen = 0;
  FlushKeys();
  FlushMouse();
}

namespace {
int ChosenValue(int choice) {
  const Tunit& hero = *progress.player;
  return choice == chooseAttack ? hero.attack : choice == chooseDefence ? hero.defence : hero.maxEnergy;
}

void Timer(int secondsLeft, int x, int r, int g, int b) {
  const std::string text = MinutesSeconds(secondsLeft);
  SetColor(0, 0, 0);
  DrawText(text, static_cast<float>(display.originX + x), static_cast<float>(display.originY + 10));
  SetColor(r, g, b);
  DrawText(text, static_cast<float>(display.originX + x + 1), static_cast<float>(display.originY + 11));
  SetColor(255, 255, 255);
}

// Above the three buttons, so the panel says what it is for.
void LevelUpHeading(int frameHeight) {
  SetFont(font26);
  const std::string heading = Tr("A new level: choose one", "Um novo nível: escolha um");
  const float x = static_cast<float>(display.originX + 416 - TextWidth(heading) / 2);
  // The product by 115 / 200 is half the frame's height after the 1.15 stretch in LevelUpChoice,
  // so the heading starts 18 pixels below the stretched top edge. A frame 200 high gives 417 - 100
  // - 115 + 18 = 220.
  const float y = static_cast<float>(display.originY + 417 - frameHeight / 2 - frameHeight * 115 / 200 + 18);
  SetColor(0, 0, 0);
  DrawText(heading, x + 1, y + 1);
  SetColor(255, 230, 120);
  DrawText(heading, x, y);
  SetColor(255, 255, 255);
}

// One second of an elixir's time.
void CountDown(int& left, int& tick, int& buff, int now) {
  // The tick holds the time that must be passed before the next second is taken. With left 3 and
  // tick 0, a call at 5000 leaves 2 and sets tick to 6000. A late call still takes a single
  // second.
  if (left <= 0 || now <= tick) return;
  tick = now + 1000;
  if (--left == 0) {
    // The buff ends together with its last second, which also makes ElixirTimers stop showing it.
    buff = 0;
    tick = 0;
  }
}
}  // namespace

void QuickUseKeys() {
  if ((panels.overlayOpen && panels.merchantOpen) || !progress.player || HeroDead()) return;
  const int typed = GetChar();
  if (typed < '1' || typed > '5') return;
  // The keys 1 to 5 become inventory slots 0 to 4; an empty slot does nothing.
  const int slot = typed - '1';
  if (!progress.player->inventory[static_cast<size_t>(slot)]) return;
  UseItem(slot, UseFrom::quickKey);
}

void StartLevelUpChoice() {
  const int h = ImageHeight(images[imgMolduraLevelUp]);
  for (int row = 0; row < 3; row++) {
    // A pressed button sits 4 pixels lower than an unpressed one. With a frame 200 high the first
    // row is at 232, or 236 when pressed, and the next ones follow 60 pixels apart.
    levelUp.levelUpRows[row][0] = 332 + 60 * row - h / 2;
    levelUp.levelUpRows[row][1] = 336 + 60 * row - h / 2;
    levelUp.levelUpHeld[row] = 0;
  }
}

void LevelUpChoice() {
  pointer.cursorFrame = cursorPlain;
  KeysInGame();  // Escape puts the choice off
  // KeysInGame may have just changed the state, so it is tested again before anything is drawn or
  // chosen.
  if (!progress.player || progress.player->levelUpState != levelUpChoosing) return;
  const Image* frame = images[imgMolduraLevelUp];
  SetScale(1.0f, 1.15f);
  SetAlpha(1.0f);
  SetColor(255, 255, 255);
  DrawImage(frame, static_cast<float>(display.originX + 416),
            static_cast<float>(display.originY + 417 - ImageHeight(frame) / 2));
  SetScale(1, 1);
  LevelUpHeading(ImageHeight(frame));
  SetFont(font24);
  // The order must match LevelUpChoiceRow, because the row number is passed on as the choice.
  const char* labels[3][2] = {{"Attack", "Ataque"}, {"Defense", "Defesa"}, {"Energy", "Energia"}};
  const int bx = 416 - ImageWidth(images[imgButtonLongBlue]) / 2;
  for (int row = 0; row < 3; row++) {
    int& held = levelUp.levelUpHeld[row];
    const Image* image = held ? images[imgButtonLongBluePressed] : images[imgButtonLongBlue];
    const int y = levelUp.levelUpRows[row][held ? 1 : 0];
    SetColor(255, 255, 255);
    DrawImage(image, static_cast<float>(display.originX + bx), static_cast<float>(display.originY + y));
    const std::string label = Tr(labels[row][0], labels[row][1]) + " = " + std::to_string(ChosenValue(row)) + "  (+" +
                              std::to_string(ChoiceGain(row, progress.player->level)) + ")";
    const float lx = static_cast<float>(display.originX + bx + ImageWidth(image) / 2 - TextWidth(label) / 2);
    const float ly = static_cast<float>(display.originY + y + ImageHeight(image) / 2 - TextHeight(label) / 2);
    // The tested area stays at the unpressed row even while the button is drawn lower, so the
    // press cannot move the button away from the pointer.
    const bool over = PointerOver(display.originX + bx, display.originY + levelUp.levelUpRows[row][0],
                                  ImageWidth(image), ImageHeight(images[imgButtonLongBlue]));
    const bool chosen = PushButton(over, held) == 1;
    DrawButtonLabel(label, lx, ly, over);
    SetColor(255, 255, 255);
    if (chosen) {
      ApplyLevelUpChoice(row);
      return;
    }
  }
}

void TimedEffects() {
  if (!progress.player) return;
  Tunit& hero = *progress.player;
  const int now = Millisecs();
  if (hero.poisoned == 1) {
    // The cure comes at 1 energy: a poisoned hero with 3 drops to 2, then to 1, and the next call
    // ends the poison.
    if (hero.energy < 2) {
      hero.poisoned = 0;  // poison never kills
    } else if (now - hero.poisonTime > 2000) {
      hero.poisonTime = now;
      hero.energy -= 1;
      PlaySound(sounds.sndDeath[0][Rand(0, 2)], options.soundVolume, "som", 0, ColumnOf(hero.tileCentreX));
      // Drawn on its own line because C++ leaves the order of evaluating arguments open; this
      // keeps the order of the two random numbers fixed.
      const int y = Rand(100, 534);
      AddBloodSplash(static_cast<float>(Rand(100, 732)), static_cast<float>(y));
      hero.hurt = 1;
      hero.hurtTime = now;
      hero.hurtFlash = 1.0f;
      hero.shakeY = Rand(0, 5);
      hero.shakeX = Rand(0, 5);
    }
  }
  CountDown(hero.attackBuffLeft, hero.attackBuffTick, hero.attackBuff, now);
  CountDown(hero.defenceBuffLeft, hero.defenceBuffTick, hero.defenceBuff, now);
}

void ElixirTimers() {
  const Tunit* hero = progress.player.get();
  if (!hero) return;
  if (hero->attackBuff > 0) Timer(hero->attackBuffLeft, 10, 255, 0, 0);
  if (hero->defenceBuff > 0) Timer(hero->defenceBuffLeft, 60, 0, 162, 232);
}

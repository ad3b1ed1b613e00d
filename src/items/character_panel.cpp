/*
 * Builds and draws five lines of hero figures, one every 20 pixels. CharacterStatLine only
 * composes text and colour, while PanelStat puts the result on screen, so the wording rules stay
 * apart from the drawing. CharacterPanelArea reports the same layout constants to whoever draws
 * behind the lines.
 */
#include "items/character_panel.h"

#include "assets/asset_bank.h"
#include "items/inventory.h"
#include "platform/draw.h"
#include "state/game_state.h"
#include "state/utility.h"

std::string ElixirTimerText(int secondsLeft) { return "   (" + MinutesSeconds(secondsLeft) + ")"; }

// Elixir and equipment are summed before the sign is chosen, so they can cancel out. Base 10, buff
// 3 and equipment -5 give "10-2" in red, still followed by the clock, because the clock depends on
// the buff alone and the red is set after the blue.
StatLine CharacterStatLine(const std::string& label, int base, int buff, int buffLeft, int equipment) {
  const int bonus = buff + equipment;
  StatLine line{label + std::to_string(base)};
  if (buff > 0) line.r = 0, line.g = 100, line.b = 255;
  if (bonus > 0) line.text += "+" + std::to_string(bonus);
  if (bonus < 0) {
    line.text += std::to_string(bonus);  // its own minus sign
    line.r = 255, line.g = 0, line.b = 0;
  }
  if (buff > 0) line.text += ElixirTimerText(buffLeft);
  return line;
}

namespace {
constexpr int panelLeft = 296, firstLineY = 245, lineStep = 20, lineCount = 5;
constexpr int panelWidth = 250;  // "Experiência: 99999 / 99999" with room to spare

void PanelText(const std::string& text, int y) {
  DrawText(text, static_cast<float>(display.originX + panelLeft), static_cast<float>(display.originY + y));
}

void PanelStat(const StatLine& line, int y) {
  SetColor(line.r, line.g, line.b);
  PanelText(line.text, y);
}
}  // namespace

// Relative to the play area, so a caller adds display.originX and originY; the lines span 245 to
// 345 downwards.
PanelArea CharacterPanelArea() {
  return {panelLeft, firstLineY, panelLeft + panelWidth, firstLineY + lineStep * lineCount};
}

void DrawCharacterPanel() {
  // Needs a hero; InventoryLayer returns earlier when there is none.
  const Tunit& hero = *progress.player;
  SetFont(font20);
  SetAlpha(1.0f);
  PanelStat(CharacterStatLine(Tr("Attack: ", "Ataque: "), hero.attack, hero.attackBuff, hero.attackBuffLeft,
                              EquipmentAttackBonus()),
            firstLineY);
  PanelStat(CharacterStatLine(Tr("Defense: ", "Defesa: "), hero.defence, hero.defenceBuff, hero.defenceBuffLeft,
                              EquipmentDefenceBonus()),
            firstLineY + lineStep);
  // The stat lines may have left blue or red behind, so white is set again for the rest.
  SetColor(255, 255, 255);
  PanelText(Tr("Level: ", "Nível: ") + std::to_string(hero.level), firstLineY + 2 * lineStep);
  const std::string experience = std::to_string(hero.xp) + " / " + std::to_string(progress.nextLevelXp);
  PanelText(Tr("Experience: ", "Experiência: ") + experience, firstLineY + 3 * lineStep);
  PanelText(Tr("Gold: ", "Ouro: ") + std::to_string(hero.gold), firstLineY + 4 * lineStep);
}

#include "items/item_tooltip.h"

#include <algorithm>
#include <initializer_list>

#include "assets/asset_bank.h"
#include "frontend/tooltip.h"
#include "items/item_ids.h"
#include "items/item_lookup.h"
#include "items/wear_refusal.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "state/game_state.h"
#include "state/utility.h"

int ItemTooltipText::DetailLines() const {
  return (level.empty() ? 0 : 1) + (attack.empty() ? 0 : 1) + (defence.empty() ? 0 : 1);
}

ItemTooltipText ItemTooltipLines(const tItem& item) {
  const std::string lasts = Tr(" (lasts 3 minutes)", " (por 3 minutos)");
  ItemTooltipText text;
  text.name = ItemName(item) + " ";
  auto bonusLine = [&](const std::string& label, int bonus, bool elixir) {
    return label + std::to_string(bonus) + " " + (elixir ? lasts : "");
  };
  if (item.attackBonus > 0) text.attack = bonusLine(Tr("Attack: ", "Ataque: "), item.attackBonus, IsAttackElixir(item.id));
  if (item.defenceBonus > 0)
    text.defence = bonusLine(Tr("Defense: ", "Defesa: "), item.defenceBonus, IsDefenceElixir(item.id));
  if (item.levelRequired > 0) text.level = Tr("Level: ", "Nível: ") + std::to_string(item.levelRequired) + " ";
  return text;
}

TooltipPlace ItemTooltipPlace(int slot, int fullScreen, int detailLines) {
  if (slot >= 5 || fullScreen != 0) return {};
  return {15 + 10 * detailLines, 416};
}

void DrawItemTooltipBox(const ItemTooltipText& text, bool opensRight, int lift, const LabelColours& colours) {
  const int details = text.DetailLines();
  SetFont(font20);  // every line is measured in the name's font
  int widest = 0;
  for (const std::string* line : {&text.name, &text.level, &text.attack, &text.defence})
    widest = std::max(widest, TextWidth(*line));
  const int shift = details > 0 ? 2 : 0;
  const int px = MouseX(), top = MouseY() - lift;
  const int outerX = opensRight ? px + 30 : px - widest - 10;
  DrawLabelRects(outerX, outerX + 1, top - 1, widest, TextHeight(text.name) + 17 * details, 11, colours);
  const int nameX = opensRight ? px + 36 : px - widest - 1;
  SetColor(0, 0, 0);
  DrawText(text.name, static_cast<float>(nameX), static_cast<float>(top + 1 - shift));
  SetColor(255, 255, 255);
  DrawText(text.name, static_cast<float>(nameX + 1), static_cast<float>(top + 2 - shift));
  SetFont(font18);
  const int detailX = opensRight ? px + 49 : px - widest - 5;
  int y = top + 20;
  for (const std::string* line : {&text.level, &text.attack, &text.defence}) {
    if (line->empty()) continue;
    DrawText(*line, static_cast<float>(detailX), static_cast<float>(y));
    y += 17;
  }
  SetFont(font20);
}

void DrawItemTooltip(const tItem& item, int slot) {
  const ItemTooltipText text = ItemTooltipLines(item);
  const TooltipPlace place = ItemTooltipPlace(slot, display.fullScreen, text.DetailLines());
  const bool tooLow = progress.player && TooLowToUse(item, progress.player->level);
  DrawItemTooltipBox(text, MouseX() < place.halfWidth, place.lift, tooLow ? redLabel : blueLabel);
}

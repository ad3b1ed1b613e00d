/*
 * Turns an item into the lines of its tooltip and draws them in a box beside the pointer.
 * DrawItemTooltip runs the whole path: it builds the text, takes a lift and a preferred side from
 * the slot, picks the box colour and hands all of it to DrawItemTooltipBox. That function measures
 * the lines first, because the final lift and side depend on the box's size, and only then draws.
 * An empty detail line means "not shown" throughout: it adds no height and draws no row.
 */
#include "items/item_tooltip.h"

#include <algorithm>
#include <initializer_list>

#include "assets/asset_bank.h"
#include "frontend/tooltip.h"
#include "items/item_ids.h"
#include "items/item_lookup.h"
#include "items/wear_refusal.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "state/game_state.h"
#include "state/utility.h"

// The name is not counted. The result sets both the box's height and the lift of a quick slot's
// box.
int ItemTooltipText::DetailLines() const {
  int lines = 0;
  for (const std::string* line : {&level, &attack, &defence, &use}) lines += line->empty() ? 0 : 1;
  return lines;
}

namespace {
// The doors each key opens, named as the player meets them.
struct KeyUse {
  int id;
  const char *english, *portuguese;
};

constexpr KeyUse keyUses[] = {
    {ironKeyId, "Opens locked chests", "Abre baús trancados"},
    {601, "Opens the stable yard's blue door", "Abre a porta azul do estábulo"},
    {castleKeyId, "Opens the castle gate", "Abre o portão do castelo"},
    {603, "Opens the Gem door of floor 2", "Abre a porta de Gema do andar 2"},
    {lavaKeyId, "Opens the Lava door of floor 2", "Abre a porta de Lava do andar 2"},
    {vashekKeyId, "Opens the doors of Vashek's halls", "Abre as portas dos salões de Vashek"},
    {606, "Opens the Moir door of floor 5", "Abre a porta Moir do andar 5"},
    {volcanoKeyId, "Opens the volcano doors of floor 4", "Abre as portas do vulcão do andar 4"},
    {609, "Opens the Solek gate of floor 7", "Abre o portão Solek do andar 7"},
    {zedivKeyId, "Opens the Zediv door of floor 8", "Abre a porta Zediv do andar 8"},
};

// A key without a row in the table gives an empty string, so its tooltip shows no use line.
std::string KeyUseLine(int id) {
  for (const KeyUse& key : keyUses)
    if (key.id == id) return Tr(key.english, key.portuguese);
  return "";
}
}  // namespace

std::string ItemUseLine(const tItem& item) {
  const std::string power = std::to_string(item.power);
  if (IsHealingPotion(item.id)) return Tr("Restores " + power + " energy ", "Restaura " + power + " de energia ");
  if (IsKey(item.id)) {
    const std::string line = KeyUseLine(item.id);
    // The closing space goes only onto a real line: a lone space would count as a detail and add a
    // blank row.
    return line.empty() ? line : line + " ";
  }
  if (IsQuestObject(item.id) || item.id == vashekNecklaceId || item.id == vashekRingId)
    return Tr("Quest item ", "Item de missão ");
  switch (item.id) {
    case vigourPotionId: return Tr("Restores all energy ", "Restaura toda a energia ");
    case poisonId: return Tr("Poisons whoever drinks it ", "Envenena quem o beber ");
    case antidoteId: return Tr("Cures poisoning ", "Cura o envenenamento ");
    case scentedOilId: return Tr("A trade good: merchants buy it ", "Mercadoria: os mercadores a compram ");
    case wardingTomeId:
      return Tr("Reading it teaches +" + std::to_string(wardingTomeDefence) + " defense ",
                "Ler ensina +" + std::to_string(wardingTomeDefence) + " de defesa ");
    case mightTomeId:
      return Tr("Reading it teaches +" + std::to_string(mightTomeAttack) + " attack ",
                "Ler ensina +" + std::to_string(mightTomeAttack) + " de ataque ");
    case wisdomTomeId: return Tr("Reading it teaches a whole level ", "Ler ensina um nível inteiro ");
    default: return "";
  }
}

ItemTooltipText ItemTooltipLines(const tItem& item) {
  const std::string lasts = Tr(" (lasts 3 minutes)", " (por 3 minutos)");
  ItemTooltipText text;
  text.name = ItemName(item) + " ";
  auto bonusLine = [&](const std::string& label, int bonus, bool elixir) {
    return label + std::to_string(bonus) + " " + (elixir ? lasts : "");
  };
  // Only bonuses above zero get a line; an item that lowers attack or defence shows nothing for
  // it.
  if (item.attackBonus > 0) text.attack = bonusLine(Tr("Attack: ", "Ataque: "), item.attackBonus, IsAttackElixir(item.id));
  if (item.defenceBonus > 0)
    text.defence = bonusLine(Tr("Defense: ", "Defesa: "), item.defenceBonus, IsDefenceElixir(item.id));
  if (item.levelRequired > 0) text.level = Tr("Level: ", "Nível: ") + std::to_string(item.levelRequired) + " ";
  text.use = ItemUseLine(item);
  return text;
}

TooltipPlace ItemTooltipPlace(int slot, int fullScreen, int detailLines) {
  // Slots 0-4 in a window get the special place; every other case keeps the defaults, no lift and
  // a middle of 512. With three detail lines the lift is 15 + 30 = 45.
  if (slot >= 5 || fullScreen != 0) return {};
  return {15 + 10 * detailLines, 416};
}

// With the pointer at y 760, lift 15, a box 60 high and a screen of 768, the bottom would be 804,
// so the lift grows by 36 to 51 and the box ends at 768.
int LiftOnScreen(int lift, int pointerY, int boxHeight, int screenHeight) {
  const int bottom = pointerY - lift - 1 + boxHeight;
  return bottom > screenHeight ? lift + bottom - screenHeight : lift;
}

// The offsets 30, 11 and 10 must match where DrawItemTooltipBox puts the box. On a screen 1024
// wide, a text 200 wide opens to the right up to pointer x 783.
bool OpensRightOnScreen(bool wanted, int pointerX, int widest, int screenWidth) {
  if (wanted) return pointerX + 30 + widest + 11 <= screenWidth;
  return pointerX - widest - 10 < 0;
}

void DrawItemTooltipBox(const ItemTooltipText& text, bool wantsRight, int lift, const LabelColours& colours) {
  const int details = text.DetailLines();
  SetFont(font20);  // every line is measured in the name's font
  int widest = 0;
  for (const std::string* line : {&text.name, &text.level, &text.attack, &text.defence, &text.use})
    widest = std::max(widest, TextWidth(*line));
  const int shift = details > 0 ? 2 : 0;
  // The 17 pixels for each detail are the same step by which y advances below; change both
  // together.
  const int boxHeight = TextHeight(text.name) + 17 * details + 5;
  const int px = MouseX(), top = MouseY() - LiftOnScreen(lift, MouseY(), boxHeight, ScreenHeight());
  const bool opensRight = OpensRightOnScreen(wantsRight, px, widest, ScreenWidth());
  const int outerX = opensRight ? px + 30 : px - widest - 10;
  DrawLabelRects(outerX, outerX + 1, top - 1, widest, boxHeight - 5, 11, colours);
  const int nameX = opensRight ? px + 36 : px - widest - 1;
  // A black copy one pixel up and left goes first, so the white name on top gets a dark edge.
  SetColor(0, 0, 0);
  DrawText(text.name, static_cast<float>(nameX), static_cast<float>(top + 1 - shift));
  SetColor(255, 255, 255);
  DrawText(text.name, static_cast<float>(nameX + 1), static_cast<float>(top + 2 - shift));
  SetFont(font18);
  const int detailX = opensRight ? px + 49 : px - widest - 5;
  int y = top + 20;
  for (const std::string* line : {&text.level, &text.attack, &text.defence, &text.use}) {
    if (line->empty()) continue;
    DrawText(*line, static_cast<float>(detailX), static_cast<float>(y));
    y += 17;
  }
  // Leaves font20 selected for whatever is drawn next, not the smaller detail font.
  SetFont(font20);
}

void DrawItemTooltip(const tItem& item, int slot) {
  const ItemTooltipText text = ItemTooltipLines(item);
  const TooltipPlace place = ItemTooltipPlace(slot, display.fullScreen, text.DetailLines());
  // Without a player the level is not tested and the box stays blue.
  const bool tooLow = progress.player && TooLowToUse(item, progress.player->level);
  DrawItemTooltipBox(text, MouseX() < place.halfWidth, place.lift, tooLow ? redLabel : blueLabel);
}

/*
 * Judges whether the hero's level bars an item, and keeps a single timed note saying why a drop
 * was refused. SayWhyRefused picks the reason and stores it through Say, replacing any earlier
 * note and restarting its time. DrawRefusalNote asks RefusalNoteText for the words on each call
 * and draws nothing once they have expired.
 */
#include "items/wear_refusal.h"

#include <string>

#include "state/item.h"
#include "items/item_ids.h"
#include "items/player_slots.h"
#include "state/game_state.h"
#include "state/utility.h"
#include "assets/asset_bank.h"
#include "platform/clock.h"
#include "platform/draw.h"

namespace {
constexpr int noteMs = 3000;

// The reason shows under the inventory panel, which covers the room's
// floating messages.
struct RefusalNote {
  std::string text;
  int until = 0;
} note;

void Say(const std::string& text) { note = {text, Millisecs() + noteMs}; }
}  // namespace

bool TooLowToUse(const tItem& item, int heroLevel) {
  const bool gear = IsEquipable(item) && item.equipSlot >= slotHelmet;
  const bool book = IsBook(item.id) || item.id == vigourPotionId;
  return (gear || book) && heroLevel < item.levelRequired;
}

void SayWhyRefused(const tItem& item, int target, Placement refusal) {
  if (target != item.equipSlot || !progress.player) return;
  const tItem* weapon = PlayerSlotItem(slotWeapon);
  const bool shieldBesideTwoHands = IsShield(item.id) && weapon && IsTwoHandedFrame(weapon->pointerFrame);
  // Tested before the level, so a shield that is also above the hero's level gets the two-handed
  // reason.
  if (refusal == Placement::refuseTwoHanded || shieldBesideTwoHands) {
    Say(Tr("A two-handed weapon leaves no hand for a shield.", "Uma arma de duas mãos não deixa mão para o escudo."));
    return;
  }
  if (TooLowToUse(item, progress.player->level)) {
    const std::string level = std::to_string(item.levelRequired);
    Say(Tr("You must reach level " + level + " to wear this.", "Você precisa chegar ao nível " + level + " para usar isto."));
  }
}

// The stored text is not cleared, only outlived: a note said at 5000 ms shows through 7999.
std::string RefusalNoteText() { return Millisecs() < note.until ? note.text : ""; }

void DrawRefusalNote(int centreX, int y) {
  const std::string text = RefusalNoteText();
  if (text.empty()) return;
  SetFont(font20);
  const float x = static_cast<float>(centreX - TextWidth(text) / 2);
  SetAlpha(1.0f);
  // The black copy, one pixel right and down, goes first so the coloured text lies over it as a
  // shadow.
  SetColor(0, 0, 0);
  DrawText(text, x + 1, static_cast<float>(y + 1));
  SetColor(255, 230, 120);
  DrawText(text, x, static_cast<float>(y));
  SetColor(255, 255, 255);
}

/*
 * Draws the player's slots and tests the pointer against them, turning play-area places into
 * screen pixels through SlotScreenCentre. The inventory layer draws the backing and silhouettes
 * first, then each slot's frame, digit and entry on top. The draw functions share the current
 * colour, alpha, scale and font, so each sets what it needs, and those that change the scale or
 * font put it back; DrawSlotFrame relies on the caller's colour and alpha.
 */
#include "items/inventory_slots.h"

#include <algorithm>
#include <string>

#include "assets/asset_bank.h"
#include "items/character_panel.h"
#include "items/inventory.h"
#include "items/item_ids.h"
#include "items/item_lookup.h"
#include "items/player_slots.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/input.h"
#include "state/game_state.h"

SlotCentre SlotScreenCentre(int slot) {
  const SlotCentre place = SlotPlace(slot);
  return {display.originX + place.x, display.originY + place.y};
}

// The right and bottom edges are left out: with 48-pixel tiles a centre at x 100 covers 76 to 123,
// so cells lying side by side never both claim the pointer.
bool PointerOnSlot(SlotCentre centre) {
  const int half = tileSize / 2, mx = MouseX(), my = MouseY();
  return mx >= centre.x - half && mx < centre.x + half && my >= centre.y - half && my < centre.y + half;
}

// Decides only the red tint; whether a drop is accepted is up to CanPlace.
bool SlotRefusesHeld(const tInventario& held, int slot) {
  if (slot < generalSlots || !held.item || !progress.player) return false;
  const tItem& item = *held.item;
  if (slot != item.equipSlot || !IsEquipable(item)) return true;
  if (progress.player->level < item.levelRequired) return true;
  // The two-handed rule is checked from both sides: here a two-handed item against a worn shield,
  // below a shield against a worn two-handed weapon.
  if (IsTwoHandedFrame(item.pointerFrame) && PlayerSlot(slotShield)) return true;
  const tItem* weapon = PlayerSlotItem(slotWeapon);
  return IsShield(item.id) && weapon && IsTwoHandedFrame(weapon->pointerFrame);
}

// Starts from the character panel's rectangle, widens it to hold every bag and worn slot, adds the
// margin and stretches one picture over the result. The quick bar is left outside.
void DrawInventoryBacking() {
  constexpr int margin = 10;
  const PanelArea lines = CharacterPanelArea();
  int left = display.originX + lines.left, top = display.originY + lines.top;
  int right = display.originX + lines.right, bottom = display.originY + lines.bottom;
  for (int slot = slotBagFirst; slot < slotCount; slot++) {
    const SlotCentre c = SlotScreenCentre(slot);
    left = std::min(left, c.x - tileSize / 2), top = std::min(top, c.y - tileSize / 2);
    right = std::max(right, c.x + tileSize / 2), bottom = std::max(bottom, c.y + tileSize / 2);
  }
  left -= margin, top -= margin, right += margin, bottom += margin;
  const Image* art = images[imgMolduraMenuIngame];
  SetAlpha(1.0f);
  SetColor(255, 255, 255);
  SetScale(static_cast<float>(right - left) / static_cast<float>(ImageWidth(art)),
           static_cast<float>(bottom - top) / static_cast<float>(ImageHeight(art)));
  DrawImage(art, static_cast<float>(left), static_cast<float>(top));
  SetScale(1, 1);
}

void DrawSilhouettes() {
  SetAlpha(0.7f);
  for (int slot = slotHelmet; slot <= slotCloak; slot++) {
    const SlotCentre c = SlotScreenCentre(slot);
    // Frame 0 of this sheet is the empty slot, so the worn slots 20 to 30 use frames 2 to 12.
    DrawImage(images[imgMolduraInventario], static_cast<float>(c.x), static_cast<float>(c.y), slot - 18);
  }
}

void DrawSlotFrame(SlotCentre centre) {
  DrawImage(images[imgMolduraInventario], static_cast<float>(centre.x), static_cast<float>(centre.y), 0);
}

void DrawQuickDigit(int slot, SlotCentre centre) {
  SetFont(font18);
  SetAlpha(1.0f);
  SetColor(170, 170, 170);
  DrawText(std::to_string(slot + 1), static_cast<float>(centre.x - 22), static_cast<float>(centre.y + 8));
  SetFont(font20);
}

void DrawItemIcon(const tItem& item, int x, int y) {
  DrawImage(images[ItemIconSheet(item)], static_cast<float>(x), static_cast<float>(y), item.iconFrame);
}

namespace {
constexpr int largestCountShown = 999;  // a bigger stack reads "999+"
constexpr int countInset = 3;            // from the slot's right edge

// The stack size in the slot's top right corner, right-aligned so that a long
// number grows to the left, in the smaller font when the larger one would
// cross the slot's left edge.
void DrawCount(int quantity, SlotCentre centre) {
  const std::string text =
      quantity > largestCountShown ? std::to_string(largestCountShown) + "+" : std::to_string(quantity);
  const Font* font = CurrentFont();
  const int room = tileSize - 2 * countInset;
  // The font must be settled before the text is placed, since the width is measured again below.
  // Room is 42 pixels for a 48-pixel tile.
  if (TextWidth(text) > room) SetFont(font16);
  const int right = centre.x + tileSize / 2 - countInset;
  // A text still too wide starts at the left inset instead of crossing it: with the centre at 100,
  // right is 121 and x is never below 79.
  const int x = std::max(right - TextWidth(text), right - room);
  SetColor(0, 0, 0);
  DrawText(text, static_cast<float>(x + 1), static_cast<float>(centre.y - 21));
  SetColor(255, 255, 255);
  DrawText(text, static_cast<float>(x), static_cast<float>(centre.y - 22));
  SetFont(font);
}
}  // namespace

void DrawEntry(const tInventario& entry, SlotCentre centre) {
  if (!entry.item) return;
  SetAlpha(1.0f);
  // Resets the grey or red tint left by the slot's frame, which would otherwise colour the icon.
  SetColor(255, 255, 255);
  DrawItemIcon(*entry.item, centre.x, centre.y);
  if (entry.quantity > 1) DrawCount(entry.quantity, centre);
}

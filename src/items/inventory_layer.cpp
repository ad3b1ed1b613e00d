#include "items/inventory_layer.h"

#include "assets/asset_bank.h"
#include "assets/sounds.h"
#include "items/character_panel.h"
#include "items/floor_drop.h"
#include "items/inventory.h"
#include "items/inventory_slots.h"
#include "items/item_tooltip.h"
#include "items/player_slots.h"
#include "items/wear_refusal.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "state/game_state.h"

namespace {

// The inventory gives way to the panels that cover the room, to the level-up
// choice and to the passage between rooms.
bool LayerHidden() {
  const Tunit* hero = progress.player.get();
  return !hero || flow.transitionBusy || panels.gameMenuOpen || panels.quitConfirmOpen || panels.newGameConfirmOpen ||
         panels.merchantOpen || panels.miniMapOpen || panels.questsOpen || hero->levelUpState == levelUpChoosing;
}

int ShownSlots() { return panels.inventoryOpen ? slotCount : quickSlots; }

// A quick key may drink the last potion of a dragged stack: what is let go
// then is no longer in the inventory and must not come back.
bool HeldStillInItsSlot() {
  const auto& held = panels.heldItem;
  return held && held->slot >= 0 && held->slot < slotCount && PlayerSlot(held->slot) == held;
}

// A left press takes the entry; releasing the button puts the taken entry
// here when the rules allow (over its own slot nothing changes); the right
// button uses the item, once per press.
void HandleSlot(int slot) {
  auto& held = panels.heldItem;
  if (!held && PlayerSlot(slot) && MouseHit(mouseLeft)) {
    pointer.cursorFrame = cursorPressed;
    PlaySound(sounds.sndEffects[sndInventoryTake], options.soundVolume, "som");
    held = PlayerSlot(slot);
  }
  if (held && !MouseDown(mouseLeft)) {
    if (slot != held->slot && HeldStillInItsSlot()) {
      const Placement placement = CanPlace(*held, slot);
      if (placement == Placement::place) PlaceEntry(held, slot);
      else if (held->item) SayWhyRefused(*held->item, slot, placement);
    }
    held.reset();
  }
  if (ItemUseAllowed() && MouseDown(mouseRight)) {
    if (PlayerSlot(slot)) UseItem(slot);
    FlushMouse();
  }
}

// One slot: its frame, greyed, brighter under the pointer, red where the
// dragged entry may not go; its key; its entry. True when the pointer is on it.
bool Slot(int slot) {
  const SlotCentre centre = SlotScreenCentre(slot);
  const bool red = panels.heldItem && SlotRefusesHeld(*panels.heldItem, slot);
  const bool pointed = PointerOnSlot(centre);
  const int shade = pointed ? 200 : 150;
  if (pointed) {
    pointer.cursorFrame = cursorPlain;
    HandleSlot(slot);
  }
  SetAlpha(0.65f);
  SetColor(shade, red ? 0 : shade, red ? 0 : shade);
  DrawSlotFrame(centre);
  if (slot < quickSlots) DrawQuickDigit(slot, centre);
  if (const auto& entry = PlayerSlot(slot)) DrawEntry(*entry, centre);
  return pointed;
}

// The dragged entry follows the pointer.
void DrawHeldEntry() {
  if (!panels.heldItem || !panels.heldItem->item || !MouseDown(mouseLeft)) return;
  pointer.cursorFrame = cursorPressed;
  SetAlpha(1.0f);
  SetColor(255, 255, 255);
  DrawItemIcon(*panels.heldItem->item, MouseX(), MouseY());
}

void DrawTooltips() {
  for (int slot = 0; slot < ShownSlots(); slot++) {
    const auto& entry = PlayerSlot(slot);
    if (entry && entry->item && PointerOnSlot(SlotScreenCentre(slot))) DrawItemTooltip(*entry->item, slot);
  }
}
}  // namespace

void InventoryLayer() {
  if (LayerHidden()) return;
  SetFont(font20);
  SetBlend(Blend::Alpha);
  SetColor(255, 255, 255);
  if (panels.inventoryOpen) {
    DrawInventoryBacking();
    DrawSilhouettes();
  }
  bool overSlot = false;
  for (int slot = 0; slot < ShownSlots(); slot++) overSlot = Slot(slot) || overSlot;
  DrawHeldEntry();
  if (!overSlot && panels.heldItem && !MouseDown(mouseLeft)) {
    DropEntryOnFloor(*panels.heldItem, MouseX(), MouseY());  // a refused drop leaves it in its slot
    panels.heldItem.reset();
  }
  if (panels.inventoryOpen) {
    DrawCharacterPanel();
    DrawRefusalNote(display.originX + 352, display.originY + 384);  // under the panel
  }
  DrawTooltips();
  ResetDrawState();
  if (!panels.heldItem) FlushMouse();  // every action needs a fresh press
}

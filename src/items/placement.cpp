// Dragging entries between the player's slots.
#include "assets/sounds.h"
#include "items/inventory.h"
#include "items/item_ids.h"
#include "items/player_slots.h"

static bool HoldsTwoHanded(int slot) {
  const tItem* item = PlayerSlotItem(slot);
  return item && IsTwoHandedFrame(item->pointerFrame);
}

// The rules in order, a later one overriding an earlier one.
Placement CanPlace(const tInventario& entry, int target) {
  if (!progress.player || !entry.item || target < 0 || target >= slotCount) return Placement::refuse;
  const tItem& item = *entry.item;
  const int origin = entry.slot;
  const auto& there = PlayerSlot(target);
  Placement result = target == item.equipSlot ? Placement::place : Placement::refuse;
  if (target < generalSlots) {
    const bool sameKind = there && there->item && there->item->id == item.id;
    if (!there || origin < generalSlots || sameKind) result = Placement::place;
  } else {
    if (!IsEquipable(item)) result = Placement::refuse;
    if (target == item.equipSlot && progress.player->level < item.levelRequired) result = Placement::refuse;
    if (there && entry.quantity > 1) result = Placement::refuse;  // only one piece is ever worn
  }
  if (target == slotWeapon && IsTwoHandedFrame(item.pointerFrame) && PlayerSlot(slotShield))
    result = Placement::refuseTwoHanded;
  if (target == slotShield && IsShield(item.id) && HoldsTwoHanded(slotWeapon)) result = Placement::refuse;
  return result;
}

int EquipSoundIndex(int slot) {
  // helmet, weapon, armour, shield, trousers, boots, gloves, necklace, ring, belt, cloak
  static const int sounds[11] = {4, 1, 2, 7, 10, 3, 8, 6, 0, 5, 9};
  return slot >= slotHelmet && slot <= slotCloak ? sounds[slot - slotHelmet] : -1;
}

void PlaceEntry(std::shared_ptr<tInventario> entry, int target) {  // a copy: the caller may pass a slot itself
  const int origin = entry->slot;
  if (!progress.player || target == origin || target < 0 || target >= slotCount || origin < 0 || origin >= slotCount)
    return;
  if (const int sound = EquipSoundIndex(target); sound >= 0)
    PlaySound(sounds.sndEquip[sound], options.soundVolume, "som");
  auto& there = PlayerSlot(target);
  auto& back = PlayerSlot(origin);
  if (!there) {
    back.reset();
    entry->slot = target;
    there = entry;
  } else if (there->item && entry->item && there->item->id == entry->item->id) {
    there->quantity += entry->quantity;  // merged: the dragged entry is dropped
    back.reset();
  } else {
    back = there;
    back->slot = origin;
    entry->slot = target;
    there = entry;
  }
  // Only one piece of a stack is ever worn; the rest goes back where it came
  // from (CanPlace refuses a stack on an occupied worn slot, so a swap never
  // gets here and the origin is free).
  if (target >= generalSlots && there->item && target == there->item->equipSlot && there->quantity > 1 && !back) {
    auto rest = std::make_shared<tInventario>();
    rest->item = there->item;
    rest->quantity = there->quantity - 1;
    rest->slot = origin;
    there->quantity = 1;
    back = rest;
  }
}

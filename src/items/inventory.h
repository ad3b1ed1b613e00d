// The player's inventory rules: what may go where, moving, merging,
// swapping and splitting stacks, picking items up, using them, and what the
// worn items add to attack and defence. Every rule works on the slots of
// progress.player (see slot_layout.h for where the slots are drawn).
#pragma once

#include <memory>

#include "state/inventory_entry.h"

// The player's slots: 0-4 the quick bar, 5-19 the bag, 20-30 worn.
enum InventorySlot {
  slotQuickFirst = 0,
  slotBagFirst = 5,
  slotHelmet = 20,
  slotWeapon = 21,
  slotArmour = 22,
  slotShield = 23,
  slotTrousers = 24,
  slotBoots = 25,
  slotGloves = 26,
  slotNecklace = 27,
  slotRing = 28,
  slotBelt = 29,
  slotCloak = 30,
};
constexpr int generalSlots = 20;  // quick bar and bag: any item
constexpr int quickSlots = 5;     // the first of them, used by the keys 1 to 5
constexpr int noSlot = -1;

enum class Placement { place, refuse, refuseTwoHanded };

// Whether the entry (lying in or dragged from entry.slot) may be dropped on
// slot target; refuseTwoHanded is a refusal too.
Placement CanPlace(const tInventario& entry, int target);

// Performs a drop CanPlace allowed: move, merge with the same item kind or
// swap, then leaves one piece of a worn stack on the body and the rest where
// it came from. Dropping on the equipment plays that slot's equip sound.
void PlaceEntry(std::shared_ptr<tInventario> entry, int target);

// The entry of sounds.sndEquip played for a worn slot 20-30, -1 for others.
int EquipSoundIndex(int slot);

// Puts a picked-up item into the inventory: worn at once when a drag could
// place it on its empty slot (its level, the other hand), else onto a stack of the same item, else into the first free
// slot (potions and elixirs look at the quick bar first, other items reach it
// only when the bag is full). Returns the slot, or noSlot when all 20 general
// slots are taken and the item stays on the ground.
int StoreItem(const std::shared_ptr<const tItem>& item, int quantity);

// How an item is used: with the right button in the inventory, or with its
// quick-bar key ("1"-"5"), where the energy potion (id 65) adds its power
// instead of filling the energy and the elixirs give no puff.
enum class UseFrom { inventory, quickKey };

// Whether items may be used now: not while the merchant is open, not by a
// dead hero.
bool ItemUseAllowed();

// Uses the item in a player slot; true when it had an effect (one piece is
// then gone). Refused while the merchant is open or the hero is dead.
bool UseItem(int slotIndex, UseFrom from = UseFrom::inventory);

// The effects own the smoke puffs; until they set this, a use makes none.
// Called with the slot's centre relative to the play area.
using PuffMaker = void (*)(float x, float y, int spillsLoot);
extern PuffMaker itemUsePuff;

// Sums of the worn items' bonuses: -2 without a weapon; -1 for each of the
// armour, trousers and boots slots left empty.
int EquipmentAttackBonus();
int EquipmentDefenceBonus();

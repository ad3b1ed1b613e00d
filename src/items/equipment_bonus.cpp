// What the worn items add to the hero's attack and defence rolls.
#include "items/inventory.h"
#include "items/player_slots.h"

template <class Bonus>
static int WornSum(Bonus bonus) {
  int sum = 0;
  for (int slot = slotHelmet; slot <= slotCloak; slot++)
    if (const tItem* item = PlayerSlotItem(slot)) sum += bonus(*item);  // a stack counts once
  return sum;
}

int EquipmentAttackBonus() {
  if (!progress.player) return 0;
  return WornSum([](const tItem& item) { return item.attackBonus; }) - (PlayerSlot(slotWeapon) ? 0 : 2);
}

int EquipmentDefenceBonus() {
  if (!progress.player) return 0;
  int sum = WornSum([](const tItem& item) { return item.defenceBonus; });
  for (int slot : {slotArmour, slotTrousers, slotBoots})
    if (!PlayerSlot(slot)) sum -= 1;
  return sum;
}

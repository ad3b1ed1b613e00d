// Drinking potions and elixirs and reading books from the inventory.
#include <algorithm>

#include "assets/sounds.h"
#include "items/inventory.h"
#include "items/item_ids.h"
#include "items/player_slots.h"
#include "items/slot_layout.h"
#include "platform/clock.h"

// Optional hook: while it is null, Puff returns early and using an item works without the effect.
PuffMaker itemUsePuff = nullptr;

constexpr int elixirSeconds = 180;

// Whether the item does something for the hero as he is now; items without
// a use (weapons, armour, keys, quest objects, id 63) never do.
static bool Applies(const tItem& item, const Tunit& hero) {
  const bool levelMet = hero.level >= item.levelRequired;
  switch (item.id) {
    // At full energy these are refused, so UseItem returns before a piece is taken from the stack.
    case 45: case 47: case 49: return hero.energy < hero.maxEnergy;
    case 61: case 62: case 64: return levelMet;
    case 65: return levelMet && hero.energy < hero.maxEnergy;
    case 50: case 51: case 52: case 53: case 54: case 55: case 56: case 57: return true;
    default: return false;
  }
}

// Energy stops at the maximum: 90 of 100 plus a power of 30 gives 100.
static void Heal(Tunit& hero, int amount) { hero.energy = std::min(hero.maxEnergy, hero.energy + amount); }

// The same bookkeeping as a level earned in a fight: the level is spent
// later, in the level-up choice.
static void EarnLevel(Tunit& hero) {
  // Takes the old threshold, so this has to come before nextLevelXp is raised below.
  hero.xp = progress.nextLevelXp;
  PlaySound(sounds.sndLevelUp, options.soundVolume, "som");
  progress.earnedLevel += 1;
  // Uses the count already raised: when earnedLevel goes from 2 to 3, the threshold grows by 3 *
  // 350 = 1050.
  progress.nextLevelXp += progress.earnedLevel * 350;
  hero.levelUpState = levelUpAvailable;
  progress.levelUpNotice = 1;
  progress.levelUpNoticeTime = Millisecs();
}

static void Apply(const tItem& item, Tunit& hero, UseFrom from) {
  const int now = Millisecs();
  switch (item.id) {
    case 45: case 47: case 49: Heal(hero, item.power); break;
    case wardingTomeId: hero.defence += wardingTomeDefence; break;
    case mightTomeId: hero.attack += mightTomeAttack; break;
    case wisdomTomeId: EarnLevel(hero); break;
    case 65:
      // With energy 20 of 100 and a power of 30, the quick key gives 50, while any other origin
      // gives 100.
      if (from == UseFrom::quickKey) Heal(hero, item.power);
      else hero.energy = hero.maxEnergy;
      break;
    case 56: hero.poisoned = 1, hero.poisonTime = now; break;
    case 57: hero.poisoned = 0, hero.poisonTime = 0; break;
    case 53: case 54: case 55:  // a new elixir replaces a running one
      hero.attackBuffLeft = elixirSeconds, hero.attackBuffTick = now + 1000, hero.attackBuff = item.attackBonus;
      break;
    case 50: case 51: case 52:
      // Separate fields from the attack elixirs, so one of each kind can run at the same time.
      hero.defenceBuffLeft = elixirSeconds, hero.defenceBuffTick = now + 1000, hero.defenceBuff = item.defenceBonus;
      break;
  }
}

static void Puff(int slot) {
  if (!itemUsePuff) return;
  const SlotCentre centre = SlotPlace(slot);
  itemUsePuff(static_cast<float>(centre.x), static_cast<float>(centre.y), 1);
}

bool ItemUseAllowed() {
  const Tunit* hero = progress.player.get();
  // Either panel flag alone does not block use; both must be set.
  return hero && !(panels.overlayOpen != 0 && panels.merchantOpen != 0) && hero->state != unitDead;
}

bool UseItem(int slotIndex, UseFrom from) {
  Tunit* hero = progress.player.get();
  // Also rules out a null hero, which is dereferenced below.
  if (!ItemUseAllowed()) return false;
  if (slotIndex < 0 || slotIndex >= slotCount) return false;
  auto& entry = PlayerSlot(slotIndex);
  // Every refusal happens up to here, before the sound, the effect and the count, so a refused use
  // changes nothing.
  if (!entry || !entry->item || !Applies(*entry->item, *hero)) return false;
  const tItem& item = *entry->item;
  PlaySound(sounds.sndEffects[sndPotion], options.soundVolume, "som");
  Apply(item, *hero, from);
  entry->quantity -= 1;
  const bool elixir = IsAttackElixir(item.id) || IsDefenceElixir(item.id);
  // An elixir drunk by quick key is the one case that asks for no puff.
  if (!(elixir && from == UseFrom::quickKey)) Puff(slotIndex);
  // Comes last because item is reached through this entry. As entry is a reference, the reset
  // empties the inventory cell itself.
  if (entry->quantity < 1) entry.reset();
  return true;
}

// What falls to the ground: the random item rules and the drops of monsters.
#include "units/loot.h"

#include <cmath>
#include <vector>

#include "assets/sounds.h"
#include "items/item_ids.h"
#include "items/item_lookup.h"
#include "platform/clock.h"
#include "state/game_state.h"
#include "state/random.h"
#include "units/random_real.h"
#include "state/unit.h"

namespace {
// The leading :: reaches the global test on an id, which this function of the same name would
// otherwise hide.
bool IsHealingPotion(const tItem& item) { return ::IsHealingPotion(item.id); }

// Potions the hero could drink soon: in the quick bar and the bag, and lying
// here on the ground.
int HealingPotionsAtHand() {
  int count = 0;
  for (int slot = 0; slot < 20; slot++) {
    const auto& entry = progress.player->inventory[slot];
    // A stack in the bag counts by its quantity, while each pile on the ground below counts as
    // one.
    if (entry && entry->item && IsHealingPotion(*entry->item)) count += entry->quantity;
  }
  for (const auto& ground : world.groundItemList.items)
    if (ground && ground->item && IsHealingPotion(*ground->item) && ground->mapNumber == flow.currentMap &&
        ground->mapSub == flow.currentSub)
      count++;
  return count;
}

// Needs a player. With a maxEnergy of 40, an energy of 10 (25%) counts as badly hurt and 11
// (27.5%) does not; a maxEnergy of 0 never does, which also avoids the division.
bool HeroBadlyHurt() {
  const Tunit& hero = *progress.player;
  return hero.maxEnergy > 0 &&
         static_cast<float>(hero.energy) / static_cast<float>(hero.maxEnergy) * 100.0f < 26.0f;
}

int HealingPotionNumber() { return Rand(13, 15); }

// Rarity 101 and above is never drawn, whatever the threshold. A hero of level 4 can find items
// that require up to level 7.
bool Eligible(const tItem& item, int threshold) {
  if (item.rarity > threshold || item.rarity >= 101) return false;
  if ((item.id >= 601 && item.id <= 610) || (item.id >= 68 && item.id <= 80)) return false;  // quest keys and relics
  return item.levelRequired <= progress.player->level + 3;
}

// The number of a random eligible item, or -1 when none is.
int RandomEligibleNumber(int threshold) {
  std::vector<int> candidates;
  for (const auto& item : world.itemDefs.items)
    if (item && Eligible(*item, threshold)) candidates.push_back(item->number);
  if (candidates.empty()) return -1;
  return candidates[static_cast<size_t>(Rand(0, static_cast<int>(candidates.size()) - 1))];
}

int RandomItemNumber() {
  const int potionChance = HeroBadlyHurt() && HealingPotionsAtHand() < 3 ? 41 : 0;
  // Rolls 1 to 40 pass, so a hero in need gets a potion 40% of the time; a chance of 0 never
  // passes.
  if (Rand(1, 100) < potionChance) return HealingPotionNumber();
  // The threshold is itself drawn, which makes rare items scarce: rarity 10 passes every time,
  // rarity 90 only when 90 to 100 comes up.
  return RandomEligibleNumber(Rand(10, 100));
}

void BlockTile(float x, float y) {
  const int column = static_cast<int>(std::floor(x / tileSize));
  const int row = static_cast<int>(std::floor(y / tileSize));
  if (column >= 0 && column < gridAllocColumns && row >= 0 && row < gridRows) grids.blockGrid[column][row] = 1;
}
}  // namespace

void DropItem(float x, float y, int number, int quantity) {
  if (number == -1) number = RandomItemNumber();
  auto item = ItemByNumber(number);
  // The random choice can also end in -1 when nothing is eligible; a number without an item drops
  // nothing and blocks no tile.
  if (!item) return;
  auto ground = std::make_shared<TgroundItem>();
  ground->item = item;
  ground->x = static_cast<int>(x);
  ground->y = ground->dropY = static_cast<int>(y);
  ground->quantity = quantity;
  ground->mapNumber = flow.currentMap;
  ground->mapSub = flow.currentSub;
  ground->droppedAt = Millisecs();
  world.groundItemList.Add(ground);
  BlockTile(x, y);  // monsters walk around loot
}

std::shared_ptr<Tshine> NewShine(float x, float y) {
  auto shine = std::make_shared<Tshine>();
  shine->x = x;
  shine->y = y;
  shine->nextTime = Millisecs() + Rand(300, 900);
  shine->frameTime = shine->nextTime + 100;
  return shine;
}

void DropCoin(float x, float y) {
  const int now = Millisecs();
  auto coin = std::make_shared<Tcoin>();
  coin->x = x;
  coin->y = coin->floorY = y;
  coin->frameTime = now;
  coin->vx = RandReal(-0.2f, 0.2f);
  coin->vy = RandReal(-1.5f, -0.5f);
  coin->shine = NewShine(x, y);
  coin->mapNumber = flow.currentMap;
  coin->mapSub = flow.currentSub;
  world.coinList.Add(coin);
  BlockTile(x, y);
}

void PlayCoinSound(int column) { PlaySound(sounds.sndCoins[Rand(0, 1)], options.soundVolume, "som", 0, column); }

void SpillCoins(float x, float y) {
  PlayCoinSound(ColumnOf(x));
  // The upper limit is drawn first, so small handfuls are more common than large ones.
  const int coins = Rand(1, Rand(10, 15));
  for (int i = 0; i < coins; i++) DropCoin(x, y - static_cast<float>(Rand(0, 2)));
}

void DropMonsterLoot(const Tunit& monster) {
  const float x = monster.tileCentreX, y = monster.tileCentreY;
  if (HeroBadlyHurt() && HealingPotionsAtHand() <= 2) {
    DropItem(x, y, HealingPotionNumber(), 1);
    return;
  }
  if (Rand(1, 100) > 15) {
    // With a dropChance of 55 this passes 55 times in 150, and only after the 85% roll above:
    // about 31% of such deaths try for an item.
    if (Rand(1, 150) <= monster.dropChance) {
      const int number = RandomEligibleNumber(monster.treasureLevel);
      // The test is needed because DropItem reads -1 as a wish for a random item and would ignore
      // the monster's treasureLevel.
      if (number != -1) DropItem(x, y, number, 1);
    }
    return;
  }
  SpillCoins(x, y);
}

/*
 * Runs one unit's share of a frame and settles the blows between the hero and the monsters.
 * UpdateUnit animates the unit, handles the pointer and a click on it, and then gives a monster
 * its own turn; a click on a monster leads through PlayerAttack to MonsterDies, which pays out
 * experience, loot and room events before removing it. Both sides fight by the same rule, a die
 * times attack against a die times defence, with equipment added on the hero's side. Times are
 * Millisecs values, and nextAttackTime holds each fighter back between blows.
 */
#include "units/combat.h"

#include <cmath>
#include <string>

#include "assets/sounds.h"
#include "items/inventory.h"
#include "items/item_ids.h"
#include "platform/clock.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/utility.h"
#include "story/messages.h"
#include "state/current_location.h"
#include "units/effects.h"
#include "units/loot.h"
#include "units/create_unit.h"
#include "assets/asset_bank.h"
#include "platform/image.h"
#include "units/object_clicks.h"
#include "units/progression.h"
#include "units/projectiles.h"
#include "world/door.h"
#include "world/doors.h"
#include "world/map_rules.h"
#include "world/occupancy.h"

namespace {
bool IsMonster(const Tunit& u) { return u.type == unitMelee || u.type == unitRanged; }
bool HeroDead() { return progress.player && progress.player->state == unitDead; }
// The cast drops the fraction, so an alpha of 0.99 counts as 0: a unit still fading in cannot be
// clicked until it reaches 1.
bool FullyVisible(const Tunit& u) { return static_cast<int>(u.alpha) == 1; }

// All the cycles share frameTime as the moment of the last step. A save point rests 1000 ms on
// frame 0 and 100 ms on each of frames 1 to 5, about 1.5 seconds a round; a portal does the same
// over five frames counted from baseFrame.
void Animate(Tunit& u, int now) {
  if (u.type == unitSavePoint) {
    const int wait = u.animFrame == 0 ? 1000 : 100;
    if (static_cast<float>(now) > u.frameTime + static_cast<float>(wait)) {
      u.animFrame = u.animFrame >= 5 ? 0 : u.animFrame + 1;
      u.frameTime = static_cast<float>(now);
    }
  } else if (u.type == unitPortal) {  // the portal swirls from its first frame
    const int wait = u.animFrame <= u.baseFrame ? 1000 : 100;
    if (static_cast<float>(now) > u.frameTime + static_cast<float>(wait)) {
      u.animFrame++;
      if (u.animFrame - u.baseFrame >= 5) u.animFrame = u.baseFrame;
      u.frameTime = static_cast<float>(now);
    }
  }
  if (u.type > 0 && u.frameTime + 400 < static_cast<float>(now)) {  // the two-step walk
    // Facing 1 alternates frames 0 and 2, the other facing 1 and 3. After a turn the first step
    // lands on a frame of the new pair, whatever the old frame was.
    if (u.facing == 1) u.animFrame = u.animFrame == 0 ? 2 : 0;
    else u.animFrame = u.animFrame == 1 ? 3 : 1;
    u.frameTime = static_cast<float>(now);
  }
}

void Hover(Tunit& u) {
  if (u.type > 0 && u.type != unitPlayer) {
    pointer.hoverKind = u.type == unitMerchant ? hoverObject : hoverEnemy;
    u.hovered = 1;
  } else {
    pointer.hoverKind = u.type == unitSavePoint ? hoverSave : hoverObject;
  }
  // Comes last so that it overrides the choice above: a unit that is half faded or already used
  // shows no special pointer.
  if (!FullyVisible(u) || u.used == 1) pointer.hoverKind = hoverNone;
}

// Picks one of count neighbouring sounds from first on. Id 102 lies inside the blades' range but
// is left out there and falls to the axes, sounds 15 to 17; an empty weapon slot counts as id 0
// and gives sound 1 or 2.
const Sound* SwingSound() {
  const auto& weapon = progress.player->inventory[slotWeapon];
  const int id = weapon && weapon->item ? weapon->item->id : 0;
  int first = 1, count = 2;  // a plain attack
  if (id >= 100 && id <= 121 && id != 102) first = 9, count = 3;          // blades
  else if (id >= 300 && id <= 304) first = 6, count = 3;                  // clubs
  else if (id >= 305 && id <= 307) first = 12, count = 3;                 // hammers
  else if (id == 102 || (id >= 122 && id <= 129)) first = 15, count = 3;  // axes
  return sounds.sndAttack[first + Rand(0, count - 1)];
}

// Called before the dice are rolled, so even a miss provokes her. The change of state makes this
// happen once and also ends her wait in MonsterTurn.
void ProvokeWitch(Tunit& witch) {
  if (!WitchWaitsHere(flow.currentMap) || witch.kind != kindWitch || witch.state != unitNormal) return;
  AddMessage(&witch, Tr("HOW DARE YOU ATTACK ME?", "VOCÊ OUSA ME ATACAR?"), "bruxa");
  AddMessage(&witch, "AH AH AH AH", "bruxa");
  witch.state = unitProvoked;
  witch.speed = 1;
  PlaySound(sounds.sndEffects[sndWitchLaughs + Rand(0, 2)], options.soundVolume, "som", 0, ColumnOf(witch.tileCentreX));
}


void MonsterDies(const std::shared_ptr<Tunit>& monster);

void PlayerAttack(const std::shared_ptr<Tunit>& monster, int now) {
  Tunit& hero = *progress.player;
  PlaySound(SwingSound(), options.soundVolume, "som", 0, ColumnOf(hero.tileCentreX));
  ProvokeWitch(*monster);
  // Set before the outcome is known, so a miss costs the same pause as a hit.
  hero.nextAttackTime = now + 100;
  const int bonus = EquipmentAttackBonus();
  // Equipment is added after the die, so it counts in full on every roll. With attack 5, no buff
  // or bonus and a 4, a is 20; a defence of 4 with a 5 also gives 20, and a tie is a miss. Had the
  // monster rolled 3, d would be 12 and the damage 1 to 5.
  const int a = Rand(1, 6) * (hero.attack + hero.attackBuff) + bonus;
  const int d = Rand(1, 6) * monster->defence;
  int damage = a > d ? Rand(1, bonus + hero.attack + hero.attackBuff) : 0;
  // Vashek replaces the result above: he can be hurt only while both his jewels are worn and his
  // speech is over, and the damage is drawn from the equipment bonus alone, without the hero's own
  // attack.
  if (monster->kind == kindVashek) damage = (a > d && WearsVashekBane() && monster->speed != 0) ? Rand(1, bonus) : 0;
  if (damage < 1) {
    PlaySound(sounds.sndEffects[sndMiss], options.soundVolume, "som", 0, ColumnOf(monster->tileCentreX));
    AddMessage(monster.get(), Tr("miss", "erro"), "hit");
    monster->hurt = -1;
    return;
  }
  SpawnParticles(monster->tileCentreX, monster->tileCentreY, damage * 4, monster.get(), "");
  AddMessage(monster.get(), std::to_string(-damage), "hit");
  monster->energy -= damage;
  PlaySound(sounds.sndEffects[sndBlow], options.soundVolume, "som", 0, ColumnOf(monster->tileCentreX));
  if (monster->energy >= 1) {
    monster->hurt = 1;
    monster->hurtTime = now;
  } else {
    MonsterDies(monster);
  }
}

// Counts a death towards the room's event and fires it once the count is used up. The count may go
// below 0, so later deaths pass the test as well; that is how Vashek's chest still appears when
// other deaths on his map emptied the count before he fell.
void MapEventsOnDeath(const Tunit& monster) {
  const int map = flow.currentMap;
  const bool counted = AmbushShutsTheDoors(map) || MapHasKillAllCounter(map) || MapCountsCryptSleepers(map) || map == vashekMap;
  if (!counted) return;
  // The crypt's counter is of its coffins and vampires alone.
  if (MapCountsCryptSleepers(map) && monster.kind != kindVampire) return;
  if (--flow.monstersLeft >= 1) return;
  // Lifts hidden units just off alpha 0. They still fail FullyVisible at 0.05, so they cannot be
  // used yet.
  auto fadeIn = [&](int type) {
    for (const auto& unit : world.unitList.items)
      if (unit && unit->mapNumber == map && unit->type == type) {
        unit->alpha = 0.05f;
        if (type == unitLeverRed) return;  // only the first device
      }
  };
  if (AmbushShutsTheDoors(map)) world.doorList.Walk([](const std::shared_ptr<Tdoor>& door) { door->closedMark = 0; });
  if (map == 39) fadeIn(unitChest);
  if (MapCountsCryptSleepers(map)) fadeIn(unitLeverRed);
  if (map == vashekMap && monster.kind == kindVashek) {
    PlaySound(sounds.music[musicVictory], options.musicVolume, "musica");
    fadeIn(unitChest);
  }
}

// A carried item replaces the usual loot rather than adding to it.
void DropLoot(Tunit& monster) {
  if (!monster.carriedItem) {
    DropMonsterLoot(monster);
    return;
  }
  if (monster.kind == kindGoblin2 && GoblinsCryForTheRing(flow.currentMap))
    AddMessage(&monster, Tr("MY PRECIOUS!!", "MEU PRECIOSO!!"), "xp");
  DropItem(monster.tileCentreX, monster.tileCentreY, monster.carriedItem->number, 1);
  monster.carriedItem.reset();
}

// Everything here reads the monster, so its removal from the list must stay the last step.
void MonsterDies(const std::shared_ptr<Tunit>& monster) {
  // UpdateCoins measures its 500 ms pause from this moment, so coins dropped by the killing click
  // stay on the ground at first.
  pointer.pickupGuardTime = Millisecs();
  MapEventsOnDeath(*monster);
  // Monster kinds are negative, so the absolute value serves as the row of death cries; row 0
  // holds the hero's. Kinds from 40 up die without a cry.
  const int row = std::abs(monster->kind);
  if (row < 40)
    PlaySound(sounds.sndDeath[row][Rand(0, 2)], options.soundVolume, "som", 0, ColumnOf(monster->tileCentreX));
  if (!HeroDead()) {
    AddMessage(monster.get(), std::to_string(monster->xp) + "xp", "xp");
    progress.player->xp += monster->xp;
    EarnLevelIfDue();
  }
  AddDeathFx(monster->tileCentreX + static_cast<float>(display.originX),
             monster->tileCentreY + static_cast<float>(display.originY));
  AddRemains(monster->tileCentreX, monster->tileCentreY, *monster);
  if (monster->kind == kindVashek) flow.gameWon = 1;  // Vashek leaves no loot
  else DropLoot(*monster);
  // The counterpart of the call with false that CreateUnit makes when the unit appears.
  PlaceInOccupancy(monster, true);
  if (WitchKeepsTheRoomDark(flow.currentMap) && monster->kind == kindWitch) OpenDoor(nullptr);
  world.unitList.Remove(monster.get());
}

// The hero's armour, with a penalty for each bare armour, trousers or boots slot.
int PlayerBlock() {
  const Tunit& hero = *progress.player;
  return EquipmentDefenceBonus() + Rand(1, 6) * (hero.defence + hero.defenceBuff);
}

float ScreenX(const Tunit& u) { return u.tileCentreX + static_cast<float>(display.originX); }
float ScreenY(const Tunit& u) { return u.tileCentreY + static_cast<float>(display.originY); }

// The castle's spiders and scorpions poison one blow that lands in this many;
// the antidote cures it.
constexpr int poisonOneBlowIn = 10;

bool Venomous(const Tunit& u) { return u.kind == kindSpider || u.kind == kindScorpion; }

void MeleeBlow(Tunit& u, int now) {
  if (now <= u.nextAttackTime) return;
  PlaySound(sounds.sndAttack[Rand(1, 2)], options.soundVolume, "som", 0, ColumnOf(u.tileCentreX));
  AddSwing(ScreenX(u), ScreenY(u));
  // Also set before the roll, so a miss still makes the monster wait 900 to 1200 ms.
  u.nextAttackTime = now + Rand(900, 1200);
  const int damage = MonsterBlowDamage(u.attack);
  if (damage < 1) {
    PlaySound(sounds.sndEffects[sndMiss], options.soundVolume, "som", 0, ColumnOf(u.tileCentreX));
    progress.player->hurt = -1;
    return;
  }
  WoundPlayer(damage, ScreenX(u), ScreenY(u));
  Tunit& hero = *progress.player;
  // WoundPlayer may just have killed the hero, so his state is checked again before poison is
  // considered.
  if (Venomous(u) && hero.state != unitDead && Rand(1, poisonOneBlowIn) == 1) {
    hero.poisoned = 1;
    hero.poisonTime = now;
  }
}

// Kinds without a sound of their own get null, which RangedShot passes on to PlaySound.
const Sound* ShotSound(int kind) {
  if (kind == kindGoblinArcher || kind == kindSkeletonArcher) return sounds.sndAttack[4];  // bowstring
  if (kind == kindGreenBlob) return sounds.sndAttack[18];
  if (kind == kindDemon || kind == kindDemon2) return sounds.sndAttack[19];
  if (kind == kindBeholder || kind == kindVashek) return sounds.sndAttack[20];
  return nullptr;
}

void RangedShot(const std::shared_ptr<Tunit>& unit, int now) {
  Tunit& u = *unit;
  if (now <= u.nextAttackTime) return;
  PlaySound(ShotSound(u.kind), options.soundVolume, "som", 0, ColumnOf(u.tileCentreX));
  u.nextAttackTime = now + Rand(1400, 1800);
  // Shots land near the hero's hand, the goblin archer's more widely.
  const bool wild = u.kind == kindGoblinArcher;
  // The aim is in whole tiles counted from the shooter: dx -2 and dy 1 point two tiles left of it
  // and one down.
  const int dx = wild ? Rand(-5, 5) : Rand(-2, 1);
  const int dy = wild ? Rand(-5, 5) : Rand(-2, 1);
  Shoot(ScreenX(u), ScreenY(u), ScreenX(u) + static_cast<float>(dx * tileSize),
        ScreenY(u) + static_cast<float>(dy * tileSize), unit);
}

// Vashek fights as he likes each moment, calls bats and dashes at the hero.
void VashekTurn(Tunit& vashek, int now) {
  // An even chance, drawn afresh on each turn. MonsterTurn reads the type after this call, so the
  // draw decides whether this turn is a blow or a shot.
  vashek.type = Rand(1, 100) < 51 ? unitMelee : unitRanged;
  // A 10 in 100 chance, open again 15 seconds after the last call. The time is stamped before any
  // bat is placed, so a call that finds only blocked tiles still uses up the wait.
  if (Rand(1, 100) < 11 && now > flow.vashekSummonTime + 15000) {
    flow.vashekSummonTime = now;
    for (int i = Rand(1, 5); i > 0; i--) {
      const int column = Rand(0, 16), row = Rand(0, 11);
      // A blocked tile is skipped without another try, so fewer bats than drawn may come, or none.
      if (grids.blockGrid[column][row] != 0) continue;
      const Image* bat = images[imgMorcego2];
      const int x = column * tileSize + ImageWidth(bat) / 2, y = row * tileSize + ImageHeight(bat) / 2;
      CreateUnit(0, 3, bat, x, y, 1, unitMelee, 0, kindBat2);
      AddPuff(static_cast<float>(x), static_cast<float>(y), 1);
    }
  }
  // One timer serves both the dash and the rest after it. Setting it to now + 800 keeps the second
  // test from ending the dash in the same call; since the end also waits for this 10 in 100 draw,
  // a dash lasts at least 800 ms and usually a little longer. The exact comparisons work because
  // speed is assigned these very values.
  if (Rand(1, 100) < 11) {
    if (flow.vashekDashTime < now && vashek.speed == 1.0f) {
      vashek.speed = 15.0f;
      flow.vashekDashTime = now + 800;
    }
    if (flow.vashekDashTime < now && vashek.speed == 15.0f) {
      vashek.speed = 1.0f;
      flow.vashekDashTime = now + 15000;
    }
  }
}

void MonsterTurn(const std::shared_ptr<Tunit>& unit, int now) {
  Tunit& u = *unit;
  const Tunit& hero = *progress.player;
  if (hero.state == unitDead || flow.mapChangePending || u.alpha != 1.0f || hero.energy <= 0) return;
  // About one frame in five is passed over, so a blow can come slightly later than nextAttackTime
  // allows.
  if (Rand(1, 100) >= 81) return;
  // Must come before the type is tested below, because it may change the type.
  if (u.kind == kindVashek && u.speed > 0) VashekTurn(u, now);
  const bool waitingWitch = WitchWaitsHere(flow.currentMap) && u.kind == kindWitch && u.state == unitNormal;
  if (waitingWitch || (u.kind == kindVashek && u.speed == 0)) return;  // Vashek still speaking
  if (u.type == unitMelee) MeleeBlow(u, now);
  else if (u.type == unitRanged) RangedShot(unit, now);
}
}  // namespace

bool WearsVashekBane() {
  const Tunit& hero = *progress.player;
  const auto& necklace = hero.inventory[slotNecklace];
  const auto& ring = hero.inventory[slotRing];
  // Only his own necklace and ring let a blade reach him.
  return necklace && necklace->item && necklace->item->id == vashekNecklaceId && ring && ring->item &&
         ring->item->id == vashekRingId;
}

// Ties go to the hero. With attack 8 and a 5, a is 40; a hero with defence 10, a 3 and an
// equipment bonus of 2 blocks 32, so the blow lands for 1 to 8.
int MonsterBlowDamage(int attack) {
  const int a = Rand(1, 6) * attack;
  const int d = PlayerBlock();
  return a > d ? Rand(1, attack) : 0;
}

void WoundPlayer(int damage, float splashX, float splashY) {
  Tunit& hero = *progress.player;
  PlaySound(sounds.sndDeath[0][Rand(0, 2)], options.soundVolume, "som", 0, ColumnOf(hero.tileCentreX));
  // Taken off before the splash is added, because AddBloodSplash sets the stain's lowest alpha
  // from the energy that is left.
  hero.energy -= damage;
  AddBloodSplash(splashX, splashY);
  hero.hurt = 1;
  hero.hurtTime = Millisecs();
  hero.hurtFlash = 1.0f;
  hero.shakeY = Rand(0, 5);
  hero.shakeX = Rand(0, 5);
  if (hero.energy < 1) PlayerDeath();
}

// Leaves the game menu as the one open panel. With overlayOpen set, UpdateUnit returns at once for
// every unit, so the fight stops where it stands.
void PlayerDeath() {
  panels.overlayOpen = panels.gameMenuOpen = 1;
  panels.inventoryOpen = panels.merchantOpen = panels.miniMapOpen = 0;
  panels.helpOpen = panels.creditsOpen = panels.questsOpen = 0;
  progress.player->state = unitDead;
  PlaySound(sounds.music[musicHeroDies], options.musicVolume, "musica");
}

bool UpdateUnit(const std::shared_ptr<Tunit>& unit) {
  // True means only that the unit still exists; it is also the answer when nothing was done.
  if (flow.transitionBusy || flow.mapChangePending || panels.overlayOpen) return true;
  Tunit& u = *unit;
  u.hovered = 0;
  if (!OfCurrentLocation(u) || !progress.player) return true;
  const int now = Millisecs();
  Animate(u, now);
  // Rounding down matters left of and above the map: a small negative coordinate becomes tile -1
  // and is rejected below, where a plain cast would give 0. The range test must also come before
  // the look into tileVisible.
  const int tx = static_cast<int>(std::floor(u.tileCentreX / tileSize));
  const int ty = static_cast<int>(std::floor(u.tileCentreY / tileSize));
  if (tx < 0 || tx >= gridColumns || ty < 0 || ty >= gridRows || grids.tileVisible[tx][ty] != 1) return true;
  const bool pointed = tx == pointer.mouseTileX && ty == pointer.mouseTileY;
  if (pointed) {
    Hover(u);
    if (!IsMonster(u) && FullyVisible(u)) ObjectHover(u);
  }
  // MouseHit stands last, so it is asked only for a visible unit under the pointer while the hero
  // lives.
  if (pointed && !HeroDead() && FullyVisible(u) && MouseHit(mouseLeft)) {
    if (IsMonster(u)) {
      if (now > progress.player->nextAttackTime) {
        PlayerAttack(unit, now);
        // Energy below 1 after the blow means MonsterDies has removed the unit, so it must not go
        // on to MonsterTurn.
        if (unit->energy < 1) return false;
      }
    } else if (!ClickMapObject(unit)) {
      return false;  // a broken vase is gone
    }
  }
  MonsterTurn(unit, now);
  return true;
}

void DrawUnitEnergyBar(const Tunit& unit) {
  if (HeroDead() || panels.overlayOpen || unit.kind >= 0 || unit.hovered != 1) return;
  const float x = static_cast<float>(display.originX) + unit.tileCentreX;
  const float y = static_cast<float>(display.originY) + unit.tileCentreY;
  // On the last row the bar goes above the unit, since below it would leave the grid.
  const bool bottomRow = static_cast<int>(unit.tileCentreY / tileSize) == gridRows - 1;
  const float top = bottomRow ? y - 32 : y + 25;
  SetColor(155, 155, 155);
  DrawRect(x - 15, top, 30, 7);
  SetColor(155, 0, 0);
  // barScale turns energy into pixels, so the red part shrinks with each wound inside the grey
  // frame.
  DrawRect(x - 14, top + 1, static_cast<float>(unit.energy) * unit.barScale, 5);
  SetColor(255, 255, 255);
}

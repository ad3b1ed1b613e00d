/*
 * Decides what the pointer shows over a map object and what a click on it does. ClickMapObject
 * sorts the click by type: merchant and save point first, then blocks, then levers and gem locks,
 * vases, and finally containers, which pass through CanOpen, OpenedFrame and OpenContainer. An
 * object's state is its animFrame together with used, so ObjectHover, CanOpen and OpenedFrame have
 * to agree on what each frame means. Mechanisms are recorded in flags, and travel is asked for by
 * writing the new place into flow and setting mapChangePending.
 */
#include "units/object_clicks.h"

#include <cmath>

#include "assets/asset_bank.h"
#include "assets/sounds.h"
#include "items/bag.h"
#include "items/item_ids.h"
#include "items/merchant_screen.h"
#include "platform/clock.h"
#include "platform/image.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/screen_requests.h"
#include "state/utility.h"
#include "story/messages.h"
#include "story/quests.h"
#include "units/combat.h"
#include "units/create_unit.h"
#include "units/effects.h"
#include "units/loot.h"
#include "world/door.h"
#include "world/doors.h"
#include "world/map_rules.h"
#include "world/occupancy.h"
#include "world/pathfinder.h"

// The same room can lead to different places: from map 31, sub 2, an unlit portal goes to sub 3 of
// that map and a lit one to map 38. A place not listed leads back to itself.
PortalEnd PortalDestination(int map, int sub, bool lit) {
  // Chosen by the portal's own colour: its swirl frame changes while it spins.
  if (!lit) {
    if (map == 38) return {31, 2};
    if (map == 31) return sub == 2 ? PortalEnd{31, 3} : PortalEnd{39, 0};
    if (map == 60) return {52, 2};
  } else {
    if (map == 31) return sub == 2 ? PortalEnd{38, 0} : PortalEnd{31, 2};
    if (map == 52) return {60, 0};
  }
  return {map, sub};
}

namespace {
constexpr Tile vashekRisesAt{14, 7};  // his coffin's loot point
constexpr int chestOpens = 0, clickSound = 2, lockedSound = 9, stoneBreaks = 10, stonesRoll = 11;

// An effect of an object on the map is heard from the object's side.
void Effect(int entry, const Tunit& source) {
  PlaySound(sounds.sndEffects[entry], options.soundVolume, "som", 0, ColumnOf(source.tileCentreX));
}
void Effect(int entry) { PlaySound(sounds.sndEffects[entry], options.soundVolume, "som"); }
void DistantDoor() { Effect(15 + Rand(0, 1)); }
void Heard(const std::string& english, const std::string& portuguese) {
  AddMessage(nullptr, Tr(english, portuguese), "f23");
}

int Column(const Tunit& u) { return static_cast<int>(std::floor(u.tileCentreX / tileSize)); }
int Row(const Tunit& u) { return static_cast<int>(std::floor(u.tileCentreY / tileSize)); }

// These types take the Blocks path in ClickMapObject, whether or not a passage lies behind them.
bool IsBlock(int type) { return type == unitBlocks || type == unitLooseBlocks || type == unitBrickBlocks; }
// Walls that open a passage once broken (loose blocks only where they lead on).
bool PassageBlock(int type) {
  return type == unitBlocks || type == unitBrickBlocks ||
         (type == unitLooseBlocks && LooseBlocksOpenAPassage(flow.currentMap));
}

struct LootPoint {
  float x, y;
};

// The centre of the tile where the object's loot lands or its dead rise: a free neighbour if there
// is one, so that it does not lie under the object.
LootPoint LootPointOf(const Tunit& u) {
  const bool vashekRises = flow.currentMap == vashekMap && u.type == unitCoffin;
  const Tile tile = vashekRises ? vashekRisesAt : LootTile(Column(u), Row(u));
  return {static_cast<float>(tile.x * tileSize + 24), static_cast<float>(tile.y * tileSize + 24)};
}

// Of 20 equal rolls, 1 to 5 give coins and 14 to 16 an item, or 13 to 16 for a weapon rack; the
// rest give nothing. An r of 0 asks for a roll here, while a caller that has already rolled passes
// its own.
void ContainerLoot(LootPoint at, bool rack, int r = 0) {
  if (r == 0) r = Rand(1, 20);
  if (r <= 5) SpillCoins(at.x, at.y);
  else if (r >= (rack ? 13 : 14) && r <= 16) DropItem(at.x, at.y, -1, 1);
}

// The object's own item when it has one, else what containers give.
void ItemOrLoot(Tunit& u, LootPoint at, int r = 0) {
  if (u.carriedItem) {
    DropItem(at.x, at.y, u.carriedItem->number, 1);
    // Cleared once dropped, so the object cannot give the same item twice.
    u.carriedItem.reset();
  } else {
    ContainerLoot(at, u.type == unitWeaponRack, r);
  }
}

// Works a lever in one of three ways: on maps 23 and 50 it is one step of a code, on the maps with
// a flag it works a mechanism at once, and on 105, 109 and 110 it moves without effect. On other
// maps it only clicks and stays unused.
void Levers(Tunit& device) {
  const int map = flow.currentMap;
  Effect(clickSound, device);
  if (map == 23 || map == 50) {
    std::string& input = map == 23 ? flags.leverInput23 : flags.leverInput50;
    const std::string& code = map == 23 ? flags.leverCode23 : flags.leverCode50;
    device.animFrame += 1;
    device.used = 1;
    // Each pull adds a bar and the lever's type, so the text records the order of the pulls and
    // matches the code only if that order is right.
    input += "|" + std::to_string(device.type);
    if (input == code) {
      if (map == 23) {
        for (const auto& u : world.unitList.items)
          if (u && u->mapNumber == 23 && u->type == unitChest) u->alpha = 0.05f;
      } else {
        flags.mechanismFlag47 = 1;
        DistantDoor();
        Heard("You heard a mechanism!", "Você ouve um mecanismo!");
      }
    } else if (static_cast<int>(input.size()) >= (map == 23 ? 20 : 15)) {
      // The limit that leads here counts characters, bars included, and not pulls. A wrong code is
      // therefore noticed only when the text has grown long enough, and not at the first wrong
      // lever.
      Heard("Nothing happens!", "Nada acontece!");
      input.clear();
      if (map == 50) flags.mechanismFlag47 = 0;
      for (const auto& u : world.unitList.items)  // every lever flips back
        if (u && u->mapNumber == map && (u->type == unitLever || u->type == unitLeverRed)) {
          // Takes one frame from every lever on the map, which fits only if each has been pulled
          // once by the time the limit is reached.
          u->animFrame -= 1;
          u->used = 0;
        }
    }
    return;
  }
  // The test for map 0 keeps an unset map103Pick of 0 from matching. Because the pick is tested
  // here, it also wins over the dead levers of 105, 109 and 110 below.
  int* flag = map == 60 ? &flags.mechanismFlag58 : map == 80 ? &flags.mechanismFlag78
            : map == 98 ? &flags.mechanismFlag97 : map == 104 ? &flags.mechanismFlag111
            : (map == flags.map103Pick && map != 0) ? &flags.mechanismFlag104 : nullptr;
  if (flag) {
    *flag = 1;
    DistantDoor();
    device.animFrame += 1;
    device.used = 1;
    Heard("You heard a mechanism!", "Você ouve um mecanismo!");
  } else if (map == 105 || map == 109 || map == 110) {
    Heard("Nothing happens!", "Nada acontece!");
    device.animFrame += 1;
    device.used = 1;
  }
}

void GemLocks(const std::shared_ptr<Tunit>& object) {
  if (LeversWorkTheDoors(flow.currentMap)) {
    world.doorList.Walk([&](const std::shared_ptr<Tdoor>& door) {
      // The walk passes over every door; only those linked to the clicked object react, and a door
      // whose link is empty never matches.
      if (door->linkedUnit.lock() != object) return;
      if (BagHolds(blueDiamondId)) {
        object->used = 1;
        object->animFrame = 3;
        door->frame = ironDoorOpenFrame;
        // With the link gone, a later walk no longer finds this door through the object.
        door->linkedUnit.reset();
        TakeFromBag(blueDiamondId, 1);
        Heard("You heard a door open!", "Você ouve uma porta abrir!");
        DistantDoor();
      } else {
        AddQuest("Find a blue diamond", "Encontre um diamante azul", blueDiamondId);
        AddMessage(object.get(), Tr("You must find a blue diamond.", "Você deve achar um diamante azul."), "hit1");
      }
    });
  } else if (YellowGemWorksTheMechanism(flow.currentMap)) {
    if (BagHolds(yellowGemId)) {
      object->used = 1;
      object->animFrame = 3;
      // There is no linked door on these maps: the flag alone records that the gem was placed.
      flags.mechanismFlag89 = 1;
      TakeFromBag(yellowGemId, 1);
      Heard("You heard a door open!", "Você ouve uma porta abrir!");
      DistantDoor();
    } else {
      AddQuest("Find a yellow gem", "Encontre uma gema amarela", yellowGemId);
      AddMessage(object.get(), Tr("You must find a yellow gem.", "Você deve achar uma gema amarela."), "hit1");
    }
  }
}

// The first three clicks each break the block one frame further, from 0 to 3. From frame 3 on, a
// click walks through the passage, if this kind of block has one here.
void Blocks(Tunit& block) {
  block.used = 1;
  if (block.animFrame > 2) {
    if (!PassageBlock(block.type)) return;
    // Saved before currentMap is overwritten, or the map the hero comes from would be lost.
    flow.previousMap = flow.currentMap;
    flow.currentMap = block.destMap;
    flow.currentSub = block.destSub;
    flow.mapChangePending = 1;
    return;
  }
  SpawnParticles(block.tileCentreX, block.tileCentreY, Rand(15, 20), &block, "");
  block.animFrame += 1;
  Effect(stoneBreaks, block);
  // Only the blow that reaches frame 3 gets here, so the stones roll and the door opens once.
  if (block.animFrame == 3) {
    Effect(stonesRoll, block);
    if (block.type == unitLooseBlocks) OpenDoor(nullptr);
  }
  // Any value but 0 makes plain smoke, so broken stone leaves no loot.
  AddPuff(block.tileCentreX, block.tileCentreY, -1);
}

// Returns true while the vase still stands and false once the third blow has removed it from the
// unit list. The vase must stand inside the grid, since its tile is used as an index without a
// check.
bool BreakVase(const std::shared_ptr<Tunit>& vase) {
  vase->animFrame += 1;
  vase->hurt = 1;
  vase->hurtTime = Millisecs();
  PlaySound(sounds.sndAttack[Rand(1, 2)], options.soundVolume, "som", 0, ColumnOf(vase->tileCentreX));
  if (vase->animFrame < 3) return true;
  grids.blockGrid[Column(*vase)][Row(*vase)] = 0;
  PlaceInOccupancy(vase, true);
  AddPuff(vase->tileCentreX, vase->tileCentreY, 0);  // spills its loot as it fades
  world.unitList.Remove(vase.get());
  return false;
}

void OpenMerchant(const std::shared_ptr<Tunit>& merchant) {
  Effect(clickSound);
  OpenMerchantScreen(merchant);
}

// Accepts only frames that OpenedFrame moves on from, which stops a second opening. Hay, for
// instance, goes from 0 to 1 or from 2 to 3, and neither 1 nor 3 is accepted again.
bool CanOpen(const Tunit& u) {
  switch (u.type) {
    case unitStoneCoffin: return u.animFrame == 0 || u.animFrame == 3;
    case unitTombstones: return u.animFrame < 5;
    case unitGraves: return u.animFrame < 2;
    case unitHay: case unitBuckets: case unitWeaponRack: return u.animFrame == 0 || u.animFrame == 2;
    case unitPortal: return true;
    default: return u.animFrame == 0;
  }
}

// The frame returned is more than a picture: OpenContainer reads it to decide between loot, a
// trap, the dead or nothing.
int OpenedFrame(const Tunit& u) {
  const int map = flow.currentMap;
  switch (u.type) {
    case unitTombstones: return 5;
    case unitGraves: return 2;
    case unitWell: return 1;
    case unitHay: case unitBuckets: case unitWeaponRack: return u.animFrame + 1;
    // Either picture will do, because OpenContainer gives shelves their loot without looking at
    // the frame.
    case unitShelves: return Rand(1, 2);
    case unitBarrel: case unitCrate: return 1;
    case unitStoneCoffin: return u.animFrame == 3 ? 4 : 1;
    case unitChest: {
      int frame = Rand(1, 3);
      if (u.carriedItem) frame = 3;
      // Without an item, chests on these maps are always of the coin kind, so the sums that
      // CoinsInChest fixes for 23, 63 and 85 cannot be lost to a trap.
      if (!u.carriedItem && (map == 23 || map == 63 || map == 85 || map == 233)) frame = 1;
      if (map == vashekMap) frame = 1;
      return frame;
    }
    case unitCoffin: {
      int frame = Rand(1, 2);
      if (u.carriedItem) frame = 1;
      // The later rule wins: a coffin on map 71 gets frame 2 even when it carries an item, and map
      // 126, caught here as above 119, is set back to 1 by the next line.
      if (map == 71 || map == 80 || map == 107 || map > 119) frame = 2;
      if (map == 126) frame = 1;
      return frame;
    }
    default: return u.animFrame;
  }
}

void Portal(const Tunit& portal) {
  flow.previousMap = flow.currentMap;
  // The colour is read from baseFrame, which stays put while animFrame may change.
  const PortalEnd to = PortalDestination(flow.currentMap, flow.currentSub, portal.baseFrame != 0);
  flow.currentMap = to.map;
  flow.currentSub = to.sub;
  flow.mapChangePending = 1;
}

int CoinsInChest() {
  switch (flow.currentMap) {
    case 130: return Rand(80, 100);
    case 85: return 75;
    case 63: return 50;
    case 23: return 25;
    // Usually a small handful: the upper limit is drawn from 10 to 15 first, then the count from 1
    // up to it.
    default: return Rand(1, Rand(10, 15));
  }
}

// Needs a player. Takes 1 to 10 energy and shows the same signs of pain as the campfire in
// fires.cpp.
void TrappedChest(const Tunit& chest) {
  Tunit& hero = *progress.player;
  PlaySound(sounds.sndDeath[0][Rand(0, 2)], options.soundVolume, "som", 0, ColumnOf(chest.tileCentreX));
  hero.hurtFlash = 1.0f;
  // The splash is placed on the screen while the chest's centre is a play-area position, so the
  // origin is added.
  AddBloodSplash(static_cast<float>(display.originX) + chest.tileCentreX,
                 static_cast<float>(display.originY) + chest.tileCentreY);
  hero.shakeY = Rand(0, 5);
  hero.shakeX = Rand(0, 5);
  hero.hurt = 1;
  // This also starts the 1500 ms in which the campfire cannot burn the hero.
  hero.hurtTime = Millisecs();
  const int damage = Rand(1, 10);
  hero.energy -= damage;
  // The blow is counted like a monster's: the player sees what the trap took.
  AddMessage(&chest, std::to_string(-damage), "hit");
  if (hero.energy < 1) PlayerDeath();
}

// The well's bucket comes up empty: said, so the click is not taken for a
// fault of the game.
void DryWell(const Tunit& well) { AddMessage(&well, Tr("The well is dry.", "O poço está seco."), "trancado"); }

std::shared_ptr<Tunit> Rise(ImageId image, LootPoint at, int speed, int kind) {
  return CreateUnit(flow.unitIdSeq, 3, images[image], static_cast<int>(at.x), static_cast<int>(at.y), speed, unitMelee,
                    0, kind);
}

// A coffin opened on its second frame lets the dead out.
void RisingUndead(LootPoint at) {
  // One roll is made for the whole call; on the ordinary maps it picks mummy or skeleton with
  // equal chance.
  const int map = flow.currentMap, r = Rand(1, 20);
  AddPuff(at.x, at.y, 1);
  std::shared_ptr<Tunit> last;
  if (map == vashekMap) {
    last = CreateUnit(flow.unitIdSeq, 3, images[imgVashek], static_cast<int>(at.x), static_cast<int>(at.y), 0,
                      unitMelee, 0, kindVashek);
    PlaySound(sounds.music[musicVashek], options.musicVolume, "musica");
    flow.vashekSummonTime = Millisecs();
    // Set 15 seconds after the summoning, on the same clock.
    flow.vashekDashTime = flow.vashekSummonTime + 15000;
    AddMessage(last.get(), Tr("WHO ARE YOU?", "QUEM É VOCÊ?"), "xp");
    AddMessage(last.get(), Tr("WHAT ARE YOU DOING IN MY DOMAINS?", "O QUE ESTÁ FAZENDO NOS MEUS DOMÍNIOS?"), "xp");
  } else if (map == 80 || map == 107 || (map >= 120 && map <= 129 && map != 126)) {
    last = Rise(imgVampiro, at, 1, kindVampire);
    if (map >= 120) {
      // Walks a copy, because every riser joins unitList, and a list that grows during the walk
      // would break the loop.
      for (const auto& coffin : std::vector<std::shared_ptr<Tunit>>(world.unitList.items)) {
        // The coffin that was clicked already stands on frame 2, so it is passed over here and
        // does not release a second vampire.
        if (!coffin || coffin->mapNumber != map || coffin->type != unitCoffin || coffin->animFrame != 0) continue;
        // These coffins do not go through OpenContainer, so their frame and used mark are set by
        // hand to keep them from being opened again.
        coffin->animFrame = 2;
        coffin->used = 1;
        last = Rise(imgVampiro, LootPointOf(*coffin), 1, kindVampire);
      }
    }
  } else if (map > 60) {
    last = r > 10 ? Rise(imgMumia2, at, 1, kindMummy2) : Rise(imgEsqueletoGuerreiro, at, 2, kindSkeletonWarrior);
  } else {
    last = r > 10 ? Rise(imgMumia, at, 1, kindMummy) : Rise(imgEsqueleto, at, 2, kindSkeleton);
  }
  if (last) last->chaseTarget = progress.player;
}

// Opens a container that CanOpen has accepted. The new frame is chosen first and the contents
// follow from it, except that a carried item comes out whatever the frame shows.
void OpenContainer(Tunit& u) {
  if (u.type == unitChest && u.locked == 1) {
    if (!BagHolds(ironKeyId)) {
      Effect(lockedSound, u);
      AskForTheIronKey(u);
      return;
    }
    u.locked = 0;  // the iron key stays in the bag
  }
  Effect(chestOpens, u);
  // A portal stays unused, so it can be entered again and again.
  if (u.type != unitPortal) u.used = 1;
  // Must be read before the next line, which turns frame 3 into 4.
  const bool secondCoffinWakes = u.type == unitStoneCoffin && u.animFrame == 3;
  u.animFrame = OpenedFrame(u);
  const LootPoint at = LootPointOf(u);
  if (u.type == unitPortal) {
    Portal(u);
    return;
  }
  // Stone coffins on frame 4 are handled here because no branch below would give them anything.
  if (u.type == unitShelves || secondCoffinWakes) {
    ItemOrLoot(u, at);
    return;
  }
  const int frame = u.animFrame;
  // Tested before the trap and the undead, so a coffin with an item on frame 2 hands over the item
  // and wakes nobody.
  if (frame == 1 || u.carriedItem) {
    if (u.type == unitChest) {
      if (u.carriedItem) {
        ItemOrLoot(u, at);
      } else {
        // Starts the pause in which loot under the pointer cannot be taken yet, so the click that
        // opened the chest does not also pick something up.
        pointer.pickupGuardTime = Millisecs();
        PlayCoinSound(ColumnOf(u.tileCentreX));
        for (int i = CoinsInChest(); i > 0; i--) DropCoin(at.x, at.y - static_cast<float>(Rand(0, 2)));
      }
    } else if (u.type == unitWell) {
      DryWell(u);
    } else {
      ItemOrLoot(u, at);
    }
  } else if (frame == 2) {
    if (u.type == unitChest) TrappedChest(u);
    else if (u.type == unitCoffin) RisingUndead(at);
    else if (u.type == unitGraves) ContainerLoot(at, false);
  } else if (frame == 3) {
    const int r = Rand(1, 20);
    if (u.type == unitChest) {
      // Five of the 20 rolls give an item, a chance of 25%; otherwise the chest is empty.
      if (r == 3 || r == 6 || r == 10 || r == 12 || r == 15) DropItem(at.x, at.y, -1, 1);
    } else {
      // Hay, buckets and weapon racks that began on frame 2 arrive here, and the roll already made
      // is passed on.
      ItemOrLoot(u, at, r);
    }
  } else if (frame == 5 && u.type == unitTombstones && TombstoneRevealsThePortal(flow.currentMap)) {
    const int map = flow.currentMap;
    for (const auto& portal : world.unitList.items)
      if (portal && portal->mapNumber == map && portal->type == unitPortal) portal->alpha = 0.05f;
  } else if (u.type == unitTombstones || u.type == unitGraves || u.type == unitHay || u.type == unitBuckets ||
             u.type == unitWeaponRack) {
    ItemOrLoot(u, at);
  }
}
}  // namespace

// Returns the first open and visible tile around (column, row) as text, or an empty string when
// there is none. For (5, 3) with the tile to the right blocked and the left one free, the answer
// is "4|3".
std::string FreeNeighbour(int column, int row) {
  // The four straight neighbours come before the diagonal ones, so loot lands right beside the
  // object when it can.
  const int offsets[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
  for (const auto& o : offsets) {
    const int x = column + o[0], y = row + o[1];
    if (x < 0 || x >= gridColumns || y < 0 || y >= gridRows) continue;
    if (grids.blockGrid[x][y] == 0 && grids.tileVisible[x][y] == 1) return std::to_string(x) + "|" + std::to_string(y);
  }
  return "";
}

Tile LootTile(int column, int row) {
  const std::string free = FreeNeighbour(column, row);
  // With every neighbour taken, the object's own tile is used, so callers always get a tile.
  if (free.empty()) return {column, row};
  return {ToInt(SplitField(free, "|", 1)), ToInt(SplitField(free, "|", 2))};
}

void ObjectHover(const Tunit& u) {
  // The frame tests below repeat those of CanOpen and Blocks; if one side changes, the pointer
  // will promise a click that does nothing.
  const int f = u.animFrame;
  bool usable = false;
  switch (u.type) {
    case unitVase: usable = false; break;  // a vase is broken by blows: the weapon stays
    case unitBlocks: case unitBrickBlocks: usable = f == 3; break;
    case unitLooseBlocks: usable = f == 3 && LooseBlocksOpenAPassage(flow.currentMap); break;
    case unitStoneCoffin: usable = f == 0 || f == 3; break;
    case unitHay: case unitBuckets: case unitWeaponRack: usable = f == 0 || f == 2; break;
    case unitMerchant: case unitSavePoint: case unitPortal: usable = true; break;
    case unitLever: usable = f == 0; break;
    // The red lever rests on frame 2 and the other on 0; a pull adds one to either.
    case unitLeverRed: usable = f == 2; break;
    case unitTombstones: usable = f < 5; break;
    case unitGraves: usable = f < 2; break;
    default: usable = f == 0;
  }
  // Otherwise the pointer is left as the caller set it.
  if (usable) pointer.cursorFrame = cursorPlain;
  if (u.type == unitBlocks || u.type == unitBrickBlocks)
    pointer.hoverKind = f == 3 ? hoverObject : hoverEnemy;
  else if (u.type == unitLooseBlocks)
    pointer.hoverKind = f < 3 ? hoverEnemy : (LooseBlocksOpenAPassage(flow.currentMap) ? hoverObject : hoverNone);
  else if (u.used == 1)
    pointer.hoverKind = hoverNone;
}

// Returns false only when the click broke a vase for good and the unit has left the list, so the
// caller must stop using it; every other click returns true.
bool ClickMapObject(const std::shared_ptr<Tunit>& unit) {
  Tunit& u = *unit;
  if (u.type == unitMerchant) {
    OpenMerchant(unit);
    return true;
  }
  if (u.type == unitSavePoint) {
    Effect(clickSound);
    AskForScreen(AskedScreen::Save);
    return true;
  }
  // Comes before the test of used, because the first blow already sets that mark and the block
  // needs two more.
  if (IsBlock(u.type)) {
    Blocks(u);
    return true;
  }
  if (u.used == 0) {
    if (u.type == unitLever || u.type == unitLeverRed) Levers(u);
    GemLocks(unit);
  }
  if (u.type == unitVase) return BreakVase(unit);
  // The ranges rely on the numeric order of the unit type constants. A new type numbered between
  // these limits would be treated as a container.
  const bool container = (u.type <= unitCoffin && u.type >= unitCrate) ||
                         (u.type <= unitTombstones && u.type >= unitWeaponRack) || u.type == unitPortal;
  if (container && CanOpen(u)) OpenContainer(u);
  return true;
}

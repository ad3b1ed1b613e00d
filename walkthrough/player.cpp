#include "player.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "assets/asset_bank.h"
#include "frame/quick_keys.h"
#include "items/inventory.h"
#include "items/inventory_slots.h"
#include "items/item_ids.h"
#include "items/merchant_prices.h"
#include "items/merchant_trade.h"
#include "items/player_slots.h"
#include "persistence/save_game.h"
#include "persistence/save_sections.h"
#include "platform/display.h"
#include "platform/fatal.h"
#include "platform/files.h"
#include "platform/image.h"
#include "state/game_state.h"
#include "state/utility.h"
#include "units/combat.h"
#include "units/object_clicks.h"
#include "floors.h"
#include "hand.h"
#include "report.h"
#include "sight.h"

namespace {
// Frames one step may take before the run gives up on it.
constexpr int stepFrameLimit = 60 * 180;
// Blows one object or monster gets before the player tries something else.
constexpr int objectClickLimit = 6;
// Loot cannot be taken for a moment after something dies or opens near it:
// a person clicks again until it comes.
constexpr int lootClickLimit = 30;
// Frames a player waits, with nothing left to do, for something to show
// (a hidden chest fades in when its room is cleared).
constexpr int patienceFrames = 400;
// Frames from the start until the title menu takes clicks.
constexpr int titleSettles = 700;

struct Walk {
  std::vector<RouteStep> route;
  WalkOptions options;
  size_t step = 0;
  int stepFrames = 0;
  int frames = 0;
  int kills = 0;
  int monstersSeen = 0;
  int roomMap = -1, roomSub = -1;
  bool endingSeen = false;
  std::map<const void*, int> clicks;  // per step: how often each thing was clicked
  // A lever puzzle: the orders of lever kinds tried one after another.
  std::vector<std::vector<int>> leverOrders;
  size_t leverAttempt = 0;
  int leversPulled = 0;
  int idleFrames = 0;  // frames this step found nothing to do
  int heldBefore = -1;  // of the item a take step looks for, when it began
  std::map<int, int> heldOnEntry;  // item id: how many he held coming into this room
  // The merchant's screen and the save page: what this step did there.
  bool traded = false;  // done with the merchant: his screen is closing
  int bought = 0;       // pieces bought this step
  int savePhase = 0;
  std::map<const void*, int> gearTries;  // this room: drags of each bag entry onto its slot
  // Dying, the player loads the game he saved last and goes on from there.
  size_t savedStep = 0;       // the route step that saved it
  bool reloading = false;     // dead: on the way through the menu and the load page
  int deathsSinceSave = 0;
  // The monster the hand goes after, and since when it has gone unhurt.
  const Tunit* chased = nullptr;
  int chasedEnergy = 0, chasedSince = 0;
} walk;

// More potions than a bag could ever want.
constexpr int stackOfPotions = 10;
// A place that kills the hero this often in a row is not his to pass.
constexpr int deathsAtOnePlace = 8;

// Where the window's trade screen and save page keep their controls.
namespace screen {
// The stock shows 40 slots a page; the arrow below it turns the page.
constexpr int stockSlotsPerPage = 40, stockSlots = 80;
int StockPage(int slot) { return slot < stockSlotsPerPage ? 1 : 2; }
ScreenPoint StockSlot(int slot) {
  const int cell = slot % stockSlotsPerPage;
  return {108 + 48 * (cell % 5), 108 + 48 * (cell / 5)};
}
ScreenPoint StockPageArrow(int page) { return page == 1 ? ScreenPoint{394, 451} : ScreenPoint{357, 451}; }
ScreenPoint HeroSlot(int slot) { return {548 + 48 * (slot % 5), 108 + 48 * (slot / 5)}; }
constexpr ScreenPoint buyButton{200, 505}, sellButton{400, 505}, quitButton{700, 505}, confirmButton{345, 405};
// The in-game menu's row that opens the load page.
constexpr int gameMenuLoadRow = 2;
constexpr ScreenPoint firstSaveSlot{424, 205}, yesButton{345, 398}, noButton{503, 398}, playButton{345, 560};
}  // namespace screen

[[noreturn]] void Finish(int status, const std::string& said) {
  if (const int unlike = FramesUnlikeFullRedraw(); unlike && !status)
    Finish(1, std::to_string(unlike) + " frames drawn in part differ from them drawn in full");
  ReportFloors(walk.options.reportDir);
  const std::string message = said + ", " + std::to_string(Deaths()) + (Deaths() == 1 ? " death" : " deaths");
  if (status) ReportFailure(message);
  else std::printf("walkthrough: %s\n", message.c_str());
  ReportChart("Brenmoor walkthrough, seed " + std::to_string(walk.options.seed) + ": " + message);
  EndProgram(status);
}

[[noreturn]] void Fail(const std::string& reason) {
  const RouteStep& s = walk.route[std::min(walk.step, walk.route.size() - 1)];
  Finish(1, "map " + std::to_string(flow.currentMap) + "." + std::to_string(flow.currentSub) + ", route line " +
                std::to_string(s.line) + " (" + s.goal + "): " + reason);
}

const RouteStep& Step() { return walk.route[walk.step]; }

void NextStep() {
  walk.step++;
  walk.stepFrames = 0;
  walk.clicks.clear();
  walk.leverOrders.clear();
  walk.leverAttempt = 0;
  walk.leversPulled = 0;
  walk.idleFrames = 0;
  walk.heldBefore = -1;
  walk.traded = false;
  walk.bought = 0;
  walk.savePhase = 0;
}

// Clicks a thing unless it has had its share of clicks this step.
bool ClickOnce(const void* thing, ScreenPoint at, int limit = objectClickLimit) {
  if (walk.clicks[thing]++ >= limit) return false;
  HandClick(at.x, at.y);
  HandWait(8);
  return true;
}

// --- Staying alive --------------------------------------------------------

// The first slot of the quick bar or the bag whose item passes `wanted`,
// or -1.
template <typename Wanted>
int CarriedSlot(Wanted wanted) {
  for (int slot = 0; slot < generalSlots; slot++) {
    const auto& entry = progress.player->inventory[static_cast<size_t>(slot)];
    if (entry && entry->item && wanted(*entry->item)) return slot;
  }
  return -1;
}

// The quick bar answers its number key; the bag's items are used with the
// right button, the inventory open.
void UseSlot(int slot) {
  if (slot < quickSlots) {
    HandType(static_cast<char>('1' + slot));
    HandWait(20);
    return;
  }
  const SlotCentre at = SlotScreenCentre(slot);
  HandKey(Key::I);
  HandWait(5);
  HandClick(at.x, at.y, mouseRight);
  HandWait(5);
  HandKey(Key::I);
  HandWait(10);
}

bool UseFirst(int slot) {
  if (slot < 0) return false;
  UseSlot(slot);
  return true;
}

// A potion drunk counts for the floor's tally.
bool Drink(int slot) {
  if (!UseFirst(slot)) return false;
  TallyPotion();
  return true;
}

// Below half his energy in a fight (several blows can land at once), two
// fifths out of one, he drinks the potion that fills him best without
// waste, the vigour potion last of all.
bool Low() {
  const Tunit& hero = *progress.player;
  const int tenths = MonstersInView().empty() ? 4 : 5;
  return EnergySeen() * 10 < hero.maxEnergy * tenths;
}

// A healing potion of that power, if he carries one.
bool DrinkPower(int power) {
  return Drink(CarriedSlot([power](const tItem& i) { return IsHealingPotion(i.id) && i.power == power; }));
}

// The largest potion that restores no more than is missing, else the
// smallest, else any.
bool DrinkFitting(int missing) {
  for (int power : {50, 30, 15})
    if (power <= missing && DrinkPower(power)) return true;
  return DrinkPower(15) || Drink(CarriedSlot([](const tItem& i) { return IsHealingPotion(i.id); }));
}

bool DrinkIfLow() {
  const Tunit& hero = *progress.player;
  if (!Low()) return false;
  if (DrinkFitting(hero.maxEnergy - EnergySeen())) return true;
  return Drink(CarriedSlot([&](const tItem& i) { return i.id == vigourPotionId && i.levelRequired <= hero.level; }));
}

// Low and out of potions, he runs for one lying in view, fight or not
// (the hurt are given potions by what they kill).
bool GrabPotion() {
  if (!Low()) return false;
  for (const auto& item : ItemsInView())
    if (item->item && IsHealingPotion(item->item->id) &&
        ClickOnce(item.get(), {display.originX + item->x, display.originY + item->y}, lootClickLimit))
      return true;
  return false;
}

// A fight he may not win alone: several monsters, or one that takes more
// than half his energy to kill, calls for the elixirs he carries.
bool HardFight() {
  const Tunit& hero = *progress.player;
  const auto monsters = MonstersInView();
  int energy = 0;
  for (const auto& m : monsters) energy += m->energy;
  return monsters.size() >= 3 || energy * 2 > hero.energy || hero.energy * 10 < hero.maxEnergy * 7;
}

// The strongest elixir of a kind runs out before the next is drunk.
bool DrinkElixirs() {
  const Tunit& hero = *progress.player;
  if (MonstersInView().empty() || !HardFight()) return false;
  auto strongest = [](bool (*kind)(int)) {
    int best = -1, bestPower = 0;
    for (int slot = 0; slot < generalSlots; slot++) {
      const auto& entry = progress.player->inventory[static_cast<size_t>(slot)];
      if (!entry || !entry->item || !kind(entry->item->id)) continue;
      const int power = entry->item->attackBonus + entry->item->defenceBonus;
      if (power > bestPower) best = slot, bestPower = power;
    }
    return best;
  };
  if (hero.attackBuff <= 0 && UseFirst(strongest(IsAttackElixir))) return true;
  return hero.defenceBuff <= 0 && UseFirst(strongest(IsDefenceElixir));
}

// Poison is cured at once; books are read as soon as his level allows.
bool TendHimself() {
  const Tunit& hero = *progress.player;
  if (hero.poisoned && UseFirst(CarriedSlot([](const tItem& i) { return i.id == antidoteId; }))) return true;
  if (!MonstersInView().empty()) return false;
  return UseFirst(CarriedSlot([&](const tItem& i) { return IsBook(i.id) && i.levelRequired <= hero.level; }));
}

// Levels go round energy, attack and defence.
bool SpendLevel() {
  const Tunit& hero = *progress.player;
  if (hero.levelUpState == levelUpAvailable) {
    HandKey(Key::F1);
    HandWait(5);
    return true;
  }
  if (hero.levelUpState != levelUpChoosing) return false;
  const int row = hero.level % 3 == 1 ? chooseEnergy : hero.level % 3 == 2 ? chooseAttack : chooseDefence;
  const int h = ImageHeight(images[imgMolduraLevelUp]);
  const int y = 332 + 60 * row - h / 2 + ImageHeight(images[imgButtonLongBlue]) / 2;
  HandClick(display.originX + 416, display.originY + y);
  HandWait(10);
  return true;
}

// --- Goals ------------------------------------------------------------------

// The hand goes where the weakest monster was seen (fewer blows are taken
// while it dies); at a human's pace it may have stepped away since.
// A monster seen in a doorway that is stepping out of it is not struck
// there: the blow would land on the door and take the hero through it (a
// person sees the step begin and holds his click).
bool InDoorway(const Glimpse& glimpse) {
  const ScreenPoint now = UnitPoint(*glimpse.unit);
  if (now.x == glimpse.at.x && now.y == glimpse.at.y) return false;
  for (const auto& door : DoorsInView())
    if (TilePoint(door->tileX, door->tileY).x == glimpse.at.x && TilePoint(door->tileX, door->tileY).y == glimpse.at.y)
      return true;
  return false;
}

// A monster that has gone unhurt this long while the hand struck at it
// (an archer that never stops running about) teaches the player to wait
// until he sees it stand still before he strikes.
constexpr int patientAfterFrames = 60 * 10;

bool Chasing(const Glimpse& target) {
  if (walk.chased != target.unit.get() || walk.chasedEnergy != target.energy) {
    walk.chased = target.unit.get();
    walk.chasedEnergy = target.energy;
    walk.chasedSince = walk.frames;
  }
  return HumanPace() && walk.frames - walk.chasedSince >= patientAfterFrames;
}

bool StandingStill(const Glimpse& glimpse) { return glimpse.at.x == glimpse.before.x && glimpse.at.y == glimpse.before.y; }

bool Clear() {
  if (MonstersInView().empty()) return true;
  auto seen = MonstersSeen();
  if (HumanPace()) seen.erase(std::remove_if(seen.begin(), seen.end(), InDoorway), seen.end());
  if (seen.empty()) {
    HandWait(1);
    return false;
  }
  const auto target = *std::min_element(seen.begin(), seen.end(),
                                        [](const auto& a, const auto& b) { return a.energy < b.energy; });
  if (Chasing(target) && !StandingStill(target)) {
    HandWait(1);
    return false;
  }
  HandClick(target.at.x, target.at.y);
  HandWait(7);
  return false;
}

int FreeSlots() {
  int free = 0;
  for (int slot = 0; slot < generalSlots; slot++) free += !progress.player->inventory[static_cast<size_t>(slot)];
  return free;
}

// Vashek's necklace and ring are what let a blade reach him: nothing beats them.
int GearScore(const tItem& item) {
  if (item.id == vashekNecklaceId || item.id == vashekRingId) return 100;
  return item.attackBonus + item.defenceBonus;
}

// A two-handed weapon and a shield never go together: he keeps what he has.
bool FitsHands(const tItem& item) {
  if (IsTwoHandedFrame(item.pointerFrame) && item.equipSlot == slotWeapon) return !PlayerSlot(slotShield);
  const tItem* weapon = PlayerSlotItem(slotWeapon);
  return !IsShield(item.id) || !weapon || !IsTwoHandedFrame(weapon->pointerFrame);
}

// Gear he can wear now that beats what he wears in its slot.
bool BetterGear(const tItem& item) {
  if (item.category != 2 || item.equipSlot < 20 || item.levelRequired > progress.player->level) return false;
  if (!FitsHands(item)) return false;
  const tItem* worn = PlayerSlotItem(item.equipSlot);
  return !worn || GearScore(item) > GearScore(*worn);
}

// Better gear already waiting in the bag for the item's slot.
bool BagHoldsAsGood(const tItem& item) {
  for (int slot = 0; slot < generalSlots; slot++) {
    const auto& entry = progress.player->inventory[static_cast<size_t>(slot)];
    if (entry && entry->item && entry->item->equipSlot == item.equipSlot && entry->item->category == 2 &&
        GearScore(*entry->item) >= GearScore(item))
      return true;
  }
  return false;
}

// A person keeps his bag for what helps: keys and quest objects, potions
// and elixirs, and gear better than his own.
bool WorthTaking(const tItem& item) {
  if (item.category == 1) return true;
  if (item.category == 6) return item.id != poisonId;
  return BetterGear(item) && FreeSlots() > 2;  // gear never takes a key's place
}

// The inventory opens, the entry of a slot is dragged to a point (a worn
// slot, or the floor), and it closes again.
void DragInInventory(int slot, ScreenPoint to) {
  const SlotCentre from = SlotScreenCentre(slot);
  HandKey(Key::I);
  HandWait(5);
  HandDrag(from.x, from.y, to.x, to.y);
  HandWait(5);
  HandKey(Key::I);
  HandWait(5);
}

// A free floor tile in the light, for what the hero leaves behind.
bool FreeFloorTile(int& column, int& row) {
  for (column = 1; column < gridColumns - 1; column++)
    for (row = 1; row < gridRows - 1; row++)
      if (TileLit(column, row) && grids.blockGrid[column][row] == 0) return true;
  return false;
}

// Gear no better than what he wears, Vashek's bane aside.
bool Outgrown(const tItem& item) { return item.category == 2 && !BetterGear(item) && GearScore(item) < 100; }

// A bag short of room would leave a key lying: gear he no longer needs (no
// better than what he wears, or never his to wear) is put down.
bool MakeRoom() {
  if (FreeSlots() > 3) return false;
  int column = 0, row = 0;
  if (!FreeFloorTile(column, row)) return false;
  for (int slot = quickSlots; slot < generalSlots; slot++) {
    const auto& entry = progress.player->inventory[static_cast<size_t>(slot)];
    if (!entry || !entry->item) continue;
    const tItem& item = *entry->item;
    const bool spare = item.category == 3 || item.id == poisonId || Outgrown(item);
    if (!spare && FreeSlots() > 0) continue;
    if (item.category != 2 && item.category != 3 && item.id != poisonId) continue;
    DragInInventory(slot, TilePoint(column, row));
    return true;
  }
  return false;
}

// Better gear in the bag goes on: the inventory opens, the piece is dragged
// onto its slot (which swaps what was worn into the bag), and it closes.
bool WearBetter() {
  for (int slot = 0; slot < generalSlots; slot++) {
    const auto& entry = progress.player->inventory[static_cast<size_t>(slot)];
    if (!entry || !entry->item || !BetterGear(*entry->item) || SlotRefusesHeld(*entry, entry->item->equipSlot)) continue;
    if (walk.gearTries[entry.get()]++ >= 2) continue;
    const SlotCentre to = SlotScreenCentre(entry->item->equipSlot);
    DragInInventory(slot, {to.x, to.y});
    return true;
  }
  return false;
}

bool PickUpLoot() {
  for (const auto& item : ItemsInView())
    if (item->item && WorthTaking(*item->item) && ClickOnce(item.get(), {display.originX + item->x, display.originY + item->y}, lootClickLimit)) return true;
  for (const auto& coin : CoinsInView())
    if (ClickOnce(coin.get(), {display.originX + static_cast<int>(coin->x), display.originY + static_cast<int>(coin->floorY)},
                  lootClickLimit))
      return true;
  return false;
}

bool IsContainer(const Tunit& u) {
  return u.type == unitVase || (u.type <= unitCoffin && u.type >= unitCrate) ||
         (u.type <= unitTombstones && u.type >= unitWeaponRack);
}

bool OpenOneContainer() {
  for (const auto& u : ObjectsInView()) {
    if (!IsContainer(*u) || u->used) continue;
    if (u->type == unitChest && u->locked && CarriedCount(ironKeyId) == 0) continue;  // no iron key for it
    if (ClickOnce(u.get(), UnitPoint(*u))) return true;
  }
  return false;
}

bool OpenOneDoor() {
  for (const auto& door : DoorsInView())
    if (door->targetMap == 0 && door->opensByClick && ClickOnce(door.get(), TilePoint(door->tileX, door->tileY), 2))
      return true;
  return false;
}

bool Loot() {
  if (!Clear()) return false;
  return !PickUpLoot() && !OpenOneContainer();
}

int Held(int itemId) {
  int count = CarriedCount(itemId);
  for (int slot = 20; slot < inventorySize; slot++) {
    const auto& entry = progress.player->inventory[static_cast<size_t>(slot)];
    if (entry && entry->item && entry->item->id == itemId) count += entry->quantity;
  }
  return count;
}

// Done when one more of the item is held than when the hero came into the
// room: a second diamond is taken even with the first in the bag, and one
// picked up while the room was cleared counts.
bool Take(int itemId) {
  if (itemId == vashekRingId && Held(itemId)) return true;  // one ring in the whole wing
  if (walk.heldBefore < 0) walk.heldBefore = std::min(Held(itemId), walk.heldOnEntry[itemId]);
  if (Held(itemId) > walk.heldBefore) return true;
  for (const auto& item : ItemsInView())
    if (item->item && item->item->id == itemId &&
        ClickOnce(item.get(), {display.originX + item->x, display.originY + item->y}, lootClickLimit))
      return false;
  if (!Clear()) return false;
  if (PickUpLoot() || OpenOneContainer() || OpenOneDoor()) return false;
  if (++walk.idleFrames < patienceFrames) {
    HandWait(1);
    return false;
  }
  // The ring's room is drawn per game: a goblin room without it is passed.
  if (itemId == vashekRingId) return true;
  Fail("item " + std::to_string(itemId) + " is nowhere to be found");
}

bool LeadsTo(const Tunit& u, int map, int sub) {
  if (u.type == unitPortal) {
    const PortalEnd end = PortalDestination(flow.currentMap, flow.currentSub, u.baseFrame != 0);
    return end.map == map && end.sub == sub;
  }
  const bool blocks = u.type == unitBlocks || u.type == unitLooseBlocks || u.type == unitBrickBlocks;
  return blocks && u.destMap == map && u.destSub == sub;
}

bool Go(int map, int sub) {
  if (flow.currentMap == map && flow.currentSub == sub) return true;
  if (!Clear()) return false;
  for (const auto& door : DoorsInView())
    if (door->targetMap == map && door->targetSub == sub) {
      if (!ClickOnce(door.get(), TilePoint(door->tileX, door->tileY), 3)) Fail("the way to " + std::to_string(map) + " stays shut");
      return false;
    }
  for (const auto& u : ObjectsInView())
    if (LeadsTo(*u, map, sub) && ClickOnce(u.get(), UnitPoint(*u), 8)) return false;
  if (OpenOneDoor()) return false;
  Fail("no way to " + std::to_string(map) + "." + std::to_string(sub) + " in view");
}

// Three blows open a wall; the passage itself is the next step's.
bool Break(int map, int sub) {
  for (const auto& u : ObjectsInView()) {
    if (!LeadsTo(*u, map, sub) || u->type == unitPortal) continue;
    if (u->animFrame >= 3) return true;
    if (!ClickOnce(u.get(), UnitPoint(*u), 8)) Fail("the wall to " + std::to_string(map) + " does not give way");
    return false;
  }
  Fail("no wall to " + std::to_string(map) + " in view");
}

// A lever may show only once the room is dealt with (the vampire crypt's
// appears when its coffins and vampires are gone): until one is in view,
// the player fights, opens and waits.
bool PullLevers() {
  bool seen = false;
  for (const auto& u : ObjectsInView()) {
    if (u->type != unitLever && u->type != unitLeverRed) continue;
    seen = true;
    if (!u->used && ClickOnce(u.get(), UnitPoint(*u), 1)) return false;
  }
  if (seen) return true;
  if (!Clear() || OpenOneContainer() || OpenOneDoor()) return false;
  HandWait(10);
  return false;
}

std::vector<std::shared_ptr<Tunit>> LeversInView() {
  std::vector<std::shared_ptr<Tunit>> levers;
  for (const auto& u : ObjectsInView())
    if (u->type == unitLever || u->type == unitLeverRed) levers.push_back(u);
  return levers;
}

// Every order of the room's lever kinds, tried in turn: a wrong order flips
// them all back; the right one leaves them pulled.
bool WorkLevers() {
  const auto levers = LeversInView();
  if (levers.empty()) Fail("no levers in view");
  const int pulled = static_cast<int>(std::count_if(levers.begin(), levers.end(), [](const auto& l) { return l->used; }));
  if (pulled == static_cast<int>(levers.size())) return true;
  if (walk.leverOrders.empty()) {
    std::vector<int> kinds;
    for (const auto& lever : levers) kinds.push_back(lever->type);
    std::sort(kinds.begin(), kinds.end());
    do walk.leverOrders.push_back(kinds);
    while (std::next_permutation(kinds.begin(), kinds.end()));
  }
  if (pulled == 0 && walk.leversPulled > 0) {  // they flipped back
    walk.leverAttempt++;
    walk.leversPulled = 0;
  }
  if (walk.leverAttempt >= walk.leverOrders.size()) Fail("no order of the levers opens anything");
  const int kind = walk.leverOrders[walk.leverAttempt][static_cast<size_t>(pulled)];
  for (const auto& lever : levers)
    if (!lever->used && lever->type == kind) {
      HandClick(UnitPoint(*lever).x, UnitPoint(*lever).y);
      HandWait(12);
      walk.leversPulled = pulled + 1;
      return false;
    }
  Fail("a lever of the order is missing");
}

// The lock is a door that opens in place or a lever that takes what the
// hero carries (the landing's lever, the altar).
bool Unlock() {
  if (OpenOneDoor()) return false;
  for (const auto& u : LeversInView())
    if (!u->used && ClickOnce(u.get(), UnitPoint(*u), 1)) return false;
  return true;
}

void Press(ScreenPoint at, int waitFrames = 4) {
  HandClick(at.x, at.y);
  HandWait(waitFrames);
}

// A stack of the item in the merchant's stock (either page) that the gold
// pays for at least once, or -1; of healing potions, the largest he can pay.
int StockSlotOf(int itemId) {
  const Tunit* merchant = panels.merchant.get();
  if (!merchant) return -1;
  int best = -1, bestPower = 0;
  for (int slot = 0; slot < screen::stockSlots; slot++) {
    const auto& entry = merchant->inventory[static_cast<size_t>(slot)];
    if (!entry || !entry->item || BuyPrice(*entry->item, progress.player->level) > progress.player->gold) continue;
    const tItem& item = *entry->item;
    if (itemId != anyHealingPotion && item.id == itemId) return slot;
    if (itemId == anyHealingPotion && IsHealingPotion(item.id) && item.power > bestPower) {
      best = slot;
      bestPower = item.power;
    }
  }
  return best;
}

// The trade dialog opens on the whole stack: fewer, until it is what was
// wanted and what the gold pays.
void SettleTrade(int count) {
  const TradeScreen& t = panels.trade;
  const bool tooMany = t.quantity > count || t.quantity * t.unitPrice > progress.player->gold;
  if (!tooMany) {
    Press(screen::confirmButton, 6);
    walk.bought += t.quantity;
  } else if (t.quantity > 1) {
    HandKey(Key::Left);
    HandWait(2);
  } else {
    HandKey(Key::Escape);  // not even one: the dialog closes, the screen stays
    HandWait(4);
    walk.traded = true;
  }
}

// The piece of gear in the merchant's stock that raises his attack and
// defence the most for the gold he has, or -1.
int BestGearSlot(int keep) {
  const Tunit* merchant = panels.merchant.get();
  if (!merchant || FreeSlots() <= 2) return -1;
  int best = -1, bestGain = 0;
  for (int slot = 0; slot < screen::stockSlots; slot++) {
    const auto& entry = merchant->inventory[static_cast<size_t>(slot)];
    if (!entry || !entry->item || !BetterGear(*entry->item) || BagHoldsAsGood(*entry->item)) continue;
    if (BuyPrice(*entry->item, progress.player->level) > progress.player->gold - keep) continue;
    const tItem* worn = PlayerSlotItem(entry->item->equipSlot);
    const int gain = GearScore(*entry->item) - (worn ? GearScore(*worn) : 0);
    if (gain > bestGain) {
      best = slot;
      bestGain = gain;
    }
  }
  return best;
}

// True once the step is over with the merchant (his screen closed again);
// until then the hero walks up to him, fighting what stands in the way.
bool DoneWithMerchant() {
  if (walk.traded) return true;
  for (const auto& u : ObjectsInView())
    if (u->type == unitMerchant && ClickOnce(u.get(), UnitPoint(*u), 3)) return false;
  if (!Clear()) return false;
  Fail("no merchant in view");
}

// Buys from the merchant in view what `pick` chooses, at most `perTrade` at
// a time, until `count` are bought, `pick` chooses nothing, or the gold runs
// out.
template <typename Pick>
bool Trade(int count, int perTrade, Pick pick) {
  if (!panels.merchantOpen) return DoneWithMerchant();
  if (panels.merchantDialogOpen) {
    SettleTrade(std::min(perTrade, count - walk.bought));
    return false;
  }
  const int slot = pick();
  if (walk.traded || slot < 0 || walk.bought >= count) {
    walk.traded = true;
    Press(screen::quitButton);
    return false;
  }
  // The stack may lie on the other page of the stock.
  if (screen::StockPage(slot) != panels.trade.page) {
    Press(screen::StockPageArrow(panels.trade.page), 6);
    return false;
  }
  // A second click on the chosen stack would let it go again.
  if (panels.trade.stockSlot != slot) Press(screen::StockSlot(slot));
  Press(screen::buyButton, 8);
  return false;
}

// An elixir in the stock the gold pays for, or -1: first of a kind he does
// not carry yet, then the strongest, the fury before the guard when equal.
int ElixirSlot() {
  const Tunit* merchant = panels.merchant.get();
  if (!merchant) return -1;
  const bool hasAttack = CarriedSlot([](const tItem& i) { return IsAttackElixir(i.id); }) >= 0;
  const bool hasDefence = CarriedSlot([](const tItem& i) { return IsDefenceElixir(i.id); }) >= 0;
  int best = -1, bestScore = 0;
  for (int slot = 0; slot < screen::stockSlots; slot++) {
    const auto& entry = merchant->inventory[static_cast<size_t>(slot)];
    if (!entry || !entry->item || BuyPrice(*entry->item, progress.player->level) > progress.player->gold) continue;
    const tItem& item = *entry->item;
    const bool attack = IsAttackElixir(item.id);
    if (!attack && !IsDefenceElixir(item.id)) continue;
    const bool newKind = attack ? !hasAttack : !hasDefence;
    const int score = (newKind ? 100 : 1) + 2 * (item.attackBonus + item.defenceBonus) + attack;
    if (score > bestScore) best = slot, bestScore = score;
  }
  return best;
}

// Killed since his last save, a player learns: this time the potions come
// before any gear, as many as the gold pays for, and then the elixirs for
// the fight that killed him.
bool Buy(int itemId, int count) {
  if (itemId == anyElixir) return Trade(count, 1, ElixirSlot);
  if (itemId != anyHealingPotion || walk.deathsSinceSave == 0)
    return Trade(count, count, [itemId] { return StockSlotOf(itemId); });
  const int all = generalSlots * stackOfPotions;
  return Trade(all, all, [] {
    const int potion = StockSlotOf(anyHealingPotion);
    return potion >= 0 ? potion : ElixirSlot();
  });
}

// Gear is bought one piece at a time, as long as there is a better one and
// the gold he means to keep is left. Killed since his last save, he buys
// the elixirs for the fight that killed him first.
bool Shop(int keep) {
  return Trade(inventorySize, 1, [keep] {
    const int elixir = walk.deathsSinceSave > 0 ? ElixirSlot() : -1;
    return elixir >= 0 ? elixir : BestGearSlot(keep);
  });
}

// Outgrown gear he still carries.
int SpareGearSlot() {
  for (int slot = quickSlots; slot < generalSlots; slot++) {
    const auto& entry = progress.player->inventory[static_cast<size_t>(slot)];
    if (entry && entry->item && Outgrown(*entry->item) && MerchantBuys(*entry->item))
      return slot;
  }
  return -1;
}

// Outgrown gear goes to the merchant, whole stacks at a time: its gold
// buys potions. A sale the merchant refuses (his stock is full) ends it.
bool Sell() {
  if (!panels.merchantOpen) return DoneWithMerchant();
  if (panels.merchantDialogOpen) {
    Press(screen::confirmButton, 6);
    return false;
  }
  const int slot = SpareGearSlot();
  if (slot < 0 || walk.bought++ >= generalSlots) {
    walk.traded = true;
    Press(screen::quitButton);
    return false;
  }
  if (panels.trade.playerSlot != slot) Press(screen::HeroSlot(slot));
  Press(screen::sellButton, 8);
  return false;
}

// Before he saves, a player drinks up to near full: every load then starts
// whole instead of as hurt as he was. A potion is not wasted on a scratch.
bool DrinkUp() {
  const Tunit& hero = *progress.player;
  if (!MonstersInView().empty() || hero.energy * 10 >= hero.maxEnergy * 8) return false;
  return DrinkFitting(hero.maxEnergy - hero.energy);
}

// The save point opens the save page (played by SaveOnPage); the step is
// done when the player is back in the room.
bool Save() {
  if (walk.savePhase > 0) return true;
  if (DrinkUp()) return false;
  // Weak and nothing left to drink, he keeps the game he saved before:
  // every load from here would start him as weak.
  if (progress.player->energy * 5 < progress.player->maxEnergy * 3) return true;
  for (const auto& u : ObjectsInView())
    if (u->type == unitSavePoint && ClickOnce(u.get(), UnitPoint(*u), 3)) return false;
  if (!Clear()) return false;
  Fail("no save point in view");
}

// Every game the walk saves must read back whole, as the load page reads it.
void CheckSavedGame() {
  std::string bytes;
  const std::string problem =
      ReadWholeFile(SaveFilePath(1), bytes, maxSaveBytes) ? SaveFileProblem(bytes) : "it cannot be read";
  if (!problem.empty()) Fail("the saved game does not read back: " + problem);
}

// The first slot: written at once when empty, after a Yes when used; then
// the page closes.
void SaveOnPage() {
  if (walk.savePhase == 0) {
    Press(screen::firstSaveSlot, 6);
    walk.savePhase = 1;
  } else if (walk.savePhase == 1 && panels.overwritePending) {
    Press(screen::yesButton, 6);
  } else {
    if (panels.slotPageNotice.size() && !panels.savedMessageTime) Fail("the game was not saved: " + panels.slotPageReason);
    if (walk.savePhase == 1) CheckSavedGame();
    walk.savePhase = 2;
    walk.savedStep = walk.step;
    walk.deathsSinceSave = 0;
    HandWait(30);
    HandKey(Key::Escape);
    HandWait(10);
  }
}

// Only his own necklace and ring let a blade reach him; once he falls, his
// chests show in the sanctum's corners.
bool KillVashek() {
  if (!WearsVashekBane()) Fail("Vashek's necklace and ring are not both worn");
  if (!Clear()) return false;
  for (const auto& u : ObjectsInView())
    if (u->type == unitChest) return true;
  if (++walk.idleFrames < patienceFrames) {
    HandWait(1);
    return false;
  }
  Fail("Vashek is dead but his chests never showed");
}

bool DoStep(const RouteStep& s) {
  if (s.goal == "go") return Go(s.target, s.targetSub);
  if (s.goal == "clear") return Clear();
  if (s.goal == "kill-vashek") return KillVashek();
  if (s.goal == "loot") return Loot();
  if (s.goal == "take") return Take(s.target);
  if (s.goal == "open-doors") return !OpenOneDoor();
  if (s.goal == "pull") return PullLevers();
  if (s.goal == "levers") return WorkLevers();
  if (s.goal == "unlock") return Unlock();
  if (s.goal == "break") return Break(s.target, s.targetSub);
  if (s.goal == "wake") return !OpenOneContainer();
  if (s.goal == "buy") return Buy(s.target, s.count);
  if (s.goal == "shop") return Shop(s.count);
  if (s.goal == "sell") return Sell();
  if (s.goal == "save") return Save();
  Fail("the player cannot yet play the goal '" + s.goal + "'");
}

// --- The frame --------------------------------------------------------------

void CountKills() {
  const int seen = static_cast<int>(MonstersInView().size());
  if (seen < walk.monstersSeen) walk.kills += walk.monstersSeen - seen;
  walk.monstersSeen = seen;
}

void EnterRoomIfNew() {
  if (flow.currentMap == walk.roomMap && flow.currentSub == walk.roomSub) return;
  walk.roomMap = flow.currentMap;
  walk.roomSub = flow.currentSub;
  ForgetRoom();
  walk.monstersSeen = static_cast<int>(MonstersInView().size());
  walk.gearTries.clear();
  walk.heldOnEntry.clear();
  for (const auto& entry : progress.player->inventory)
    if (entry && entry->item) walk.heldOnEntry[entry->item->id] += entry->quantity;
  ReportRoom(walk.frames, walk.kills);
  if (walk.options.stopAtMap == flow.currentMap) Finish(0, "reached map " + std::to_string(flow.currentMap));
}

// For tuning the danger: where he fell and what was still standing, and
// how hurt.
void SayWhatKilled() {
  std::string standing;
  for (const auto& m : MonstersInView())
    standing += " " + std::to_string(-m->kind) + ":" + std::to_string(m->energy) + "/" + std::to_string(m->maxEnergy);
  std::printf("walkthrough: died on map %d.%d, standing (kind:energy):%s\n", flow.currentMap, flow.currentSub,
              standing.c_str());
}

// Dead, the player counts it and opens his last save from the game-over
// menu, as a person would.
void Die() {
  if (!HumanPace()) Fail("the hero died");  // the full pace wins without a death
  if (!walk.reloading) {
    walk.reloading = true;
    TallyDeath();
    SayWhatKilled();
    if (++walk.deathsSinceSave >= deathsAtOnePlace)
      Fail("the hero died " + std::to_string(walk.deathsSinceSave) + " times since his last save");
  }
  if (!panels.gameMenuOpen) {
    HandWait(10);
    return;
  }
  // A click still on its way when he fell may have hit the menu's Main
  // Menu or New Game: the question is answered No.
  if (panels.quitConfirmOpen || panels.newGameConfirmOpen) {
    Press(screen::noButton, 10);
    return;
  }
  // ... or opened the help or the credits over the menu: closed again.
  if (panels.helpOpen || panels.creditsOpen) {
    HandKey(Key::Escape);
    HandWait(10);
    return;
  }
  const auto& row = ui.gameMenuTable[screen::gameMenuLoadRow];
  HandWait(60);  // the game-over music, a moment of regret
  Press({display.originX + ToInt(row[menuX]) + ImageWidth(imgButton) / 2,
         display.originY + ToInt(row[menuY]) + ImageHeight(imgButton) / 2}, 10);
}

// The load page: the first slot, then its Play button. Come there by a
// stray key or click, he leaves it again.
void LoadOnPage() {
  if (!walk.reloading) {
    HandKey(Key::Escape);
    HandWait(10);
  } else if (panels.slotSelected == 0) Press(screen::firstSaveSlot, 6);
  else Press(screen::playButton, 10);
}

// Back from the load, the route goes on after the step that saved.
void ResumeAfterLoad() {
  walk.reloading = false;
  walk.step = walk.savedStep;
  NextStep();
  walk.roomMap = walk.roomSub = -1;
  ForgetRoom();
}

void PlayRoom() {
  if (!progress.player) return;
  if (progress.player->state == unitDead) return Die();
  if (walk.reloading) ResumeAfterLoad();
  if (panels.gameMenuOpen) {  // a stray Escape opened it: closed again
    HandKey(Key::Escape);
    HandWait(10);
    return;
  }
  if (flow.transitionBusy || flow.mapChangePending) return;
  EnterRoomIfNew();
  CountKills();
  // Behind the merchant's screen the bag is his to trade, not to use.
  const bool trading = panels.merchantOpen;
  if (!trading && (SpendLevel() || DrinkIfLow() || GrabPotion() || DrinkElixirs() || TendHimself())) return;
  if (!trading && MonstersInView().empty() && (WearBetter() || MakeRoom())) return;
  if (walk.step >= walk.route.size()) Fail("the route ended before the game was won");
  const RouteStep& s = Step();
  const bool arrived = s.goal == "go" && flow.currentMap == s.target && flow.currentSub == s.targetSub;
  // A stray click that took him through a door: he walks back.
  if (!arrived && (flow.currentMap != s.map || flow.currentSub != s.sub)) {
    Go(s.map, s.sub);
    return;
  }
  // A stray click on the merchant opens his screen: closed again.
  if (trading && s.goal != "buy" && s.goal != "sell" && s.goal != "shop") {
    Press(screen::quitButton);
    return;
  }
  if (DoStep(s)) NextStep();
}
}  // namespace

void StartWalk(std::vector<RouteStep> route, const WalkOptions& options) {
  walk.route = std::move(route);
  walk.options = options;
  SetPace(options.pace);
  OpenReport(options.reportDir);
}

void WalkFrame() {
  walk.frames++;
  if (flow.screen != Screen::Title && ++walk.stepFrames > stepFrameLimit)
    Fail("the step takes too long on the " + std::string(ScreenName(flow.screen)) + " screen");
  const bool playing = flow.screen == Screen::Play || flow.screen == Screen::Save || flow.screen == Screen::Load;
  if (playing && progress.player) TallyFrame(!MonstersInView().empty());
  if (flow.screen == Screen::Play) LookAtRoom();  // the eye never rests, the hand may
  HandStep();
  if (HandBusy()) return;
  switch (flow.screen) {
    case Screen::Title:
      if (walk.endingSeen) Finish(0, "won: the ending played and the title is back");
      // The studio's logo and the title's own animation take their time;
      // a click before the menu settles would be a click on the animation.
      if (walk.frames < titleSettles) {
        HandWait(titleSettles - walk.frames);
        break;
      }
      HandClick(424, 235);  // New Game
      HandWait(60);
      break;
    case Screen::Story:
      HandClick(424, 580);  // the story's start button
      HandWait(30);
      break;
    case Screen::Play: PlayRoom(); break;
    case Screen::Save: SaveOnPage(); break;
    case Screen::Load: LoadOnPage(); break;
    case Screen::Ending:
      walk.endingSeen = true;
      HandWait(600);
      HandKey(Key::Escape);
      break;
    default: HandWait(10); break;
  }
}

/*
 * Judges loaded items against the game's rules and gathers the breaches as text with a line
 * number, instead of stopping at the first. CheckItemTable checks each item alone while building a
 * map from id to item, then hands the map or the whole list to the checks that compare items. The
 * map points into the caller's vector, which must not change meanwhile. Order matters to the
 * reader: LoadItemTable reports just the first problem, and an empty result lets the game start.
 */
#include "items/item_table_check.h"

#include <map>
#include <set>

#include "items/inventory.h"
#include "items/item_ids.h"
#include "state/game_state.h"

namespace {

// These are counts, so valid frames run from 0 to one less. Nothing here reads the images: a sheet
// that gains or loses frames needs its count changed by hand.
constexpr int itemSheetFrames = 204, keySheetFrames = 11, pointerFrames = 40;
// Weapons must stay below this frame, while the general check lets other items go up to 39.
constexpr int pointerPressed = 39;
// Far above anything the castle pays out; the merchants' sums stay whole.
constexpr int mostItemPrice = 1000000;
// Far above the strongest item; the hero's sums of bonuses stay whole.
constexpr int mostItemStrength = 10000;

// The id plan of worn equipment: each slot's ids, so that the swing sounds
// (blades 100-121, axes 102 and 122-129, clubs 300-304, hammers 305-307;
// bows and staffs from 200) and the shield rule (800-899) follow the slot.
struct SlotIds {
  int slot, first, last;
};
// A slot may have several rows, as the weapon has three, but no two ranges overlap, so an id
// belongs to one slot at most. An id in a gap, such as 130, fits none.
const SlotIds slotIds[] = {
    {slotHelmet, 400, 449},   {slotWeapon, 100, 129},   {slotWeapon, 200, 299}, {slotWeapon, 300, 307},
    {slotArmour, 500, 549},   {slotShield, 800, 899},   {slotTrousers, 550, 599}, {slotBoots, 900, 949},
    {slotGloves, 1000, 1099}, {slotNecklace, 700, 799}, {slotRing, 1200, 1299}, {slotBelt, 1100, 1199},
    {slotCloak, 950, 999},
};

// Both ends of a range count, and the search goes on past a failed row of the same slot: 305
// misses the weapon rows 100-129 and 200-299, then fits 300-307.
bool IdFitsSlot(int id, int slot) {
  for (const SlotIds& range : slotIds)
    if (range.slot == slot && id >= range.first && id <= range.last) return true;
  return false;
}

// Asks about the id alone, whatever the slot. It catches an item that has a worn id but another
// category, which id rules such as IsShield would still take for equipment.
bool IsPlannedWornId(int id) {
  for (const SlotIds& range : slotIds)
    if (id >= range.first && id <= range.last) return true;
  return false;
}

// Objects the story places: a random drop must never give them away.
bool NeverDrops(int id) { return IsQuestObject(id) || IsDoorKey(id) || id == vashekNecklaceId || id == vashekRingId; }

std::string Id(const tItem& item) { return "id " + std::to_string(item.id); }

// The id plan is consulted only once the slot is a worn one, so a wrong slot such as 12 gives one
// message here, not two. The weapon's pointer frame is tested apart and can add a second.
void CheckWorn(const tItem& item, std::vector<std::string>& out) {
  if (item.equipSlot < slotHelmet || item.equipSlot > slotCloak)
    out.push_back(Id(item) + " is worn equipment (category 2) but its slot " + std::to_string(item.equipSlot) +
                  " is not a worn slot 20-30");
  else if (!IdFitsSlot(item.id, item.equipSlot))
    out.push_back(Id(item) + " does not belong in slot " + std::to_string(item.equipSlot) +
                  " by the id plan (weapons 100-129, 200-307; shields 800-899; ...)");
  if (item.equipSlot == slotWeapon && (item.pointerFrame < 1 || item.pointerFrame >= pointerPressed))
    out.push_back(Id(item) + " is a weapon and needs a pointer frame 1-38, not " + std::to_string(item.pointerFrame));
}

std::vector<std::string> ItemProblems(const tItem& item) {
  std::vector<std::string> out;
  if (item.nameEng.empty() || item.namePor.empty()) out.push_back(Id(item) + " needs both names");
  if (item.equipSlot < 0 || item.equipSlot >= slotCount)
    out.push_back(Id(item) + " has slot " + std::to_string(item.equipSlot) + ", outside the player's 0-30");
  if (item.category == 2) CheckWorn(item, out);
  else if (IsPlannedWornId(item.id)) out.push_back(Id(item) + " lies in the id plan of worn equipment but is not category 2");
  if (item.category == 6 && (item.equipSlot < 0 || item.equipSlot >= slotBagFirst))
    out.push_back(Id(item) + " is a potion or book (category 6) and needs a quick-bar slot 0-4");
  // The limit depends on the sheet the icon is drawn from: icon frame 11 is refused for a key,
  // whose last frame is 10, but is fine for any other item.
  const int frames = IsKey(item.id) ? keySheetFrames : itemSheetFrames;
  if (item.iconFrame < 0 || item.iconFrame >= frames)
    out.push_back(Id(item) + " has icon frame " + std::to_string(item.iconFrame) + ", outside its sheet of " +
                  std::to_string(frames));
  if (item.pointerFrame < 0 || item.pointerFrame >= pointerFrames)
    out.push_back(Id(item) + " has pointer frame " + std::to_string(item.pointerFrame) + ", outside 0-39");
  if (item.price < 0) out.push_back(Id(item) + " has a negative price");
  // The price is judged after loading has raised it by half: 666667 in the file becomes 1000000
  // and passes, 666668 becomes 1000002 and is refused. A damaged price held at the top of an int's
  // range ends here too.
  if (item.price > mostItemPrice)
    out.push_back(Id(item) + " costs " + std::to_string(item.price) + ", more than the " +
                  std::to_string(mostItemPrice) + " gold any item may cost");
  const struct {
    const char* name;
    int value;
  } strengths[] = {{"attack bonus", item.attackBonus}, {"defence bonus", item.defenceBonus}, {"power", item.power}};
  // The bounds themselves are allowed, and negative bonuses are legal down to the same distance
  // from zero.
  for (const auto& strength : strengths)
    if (strength.value < -mostItemStrength || strength.value > mostItemStrength)
      out.push_back(Id(item) + " has " + strength.name + " " + std::to_string(strength.value) + ", beyond the " +
                    std::to_string(mostItemStrength) + " either way any item may have");
  // A rarity of 100 is still refused, because only 101 and above rules out a random drop.
  if (NeverDrops(item.id) && item.rarity < 101)
    out.push_back(Id(item) + " is placed by the story and needs rarity 101 or more, not " + std::to_string(item.rarity));
  if (IsHealingPotion(item.id) && item.power < 1) out.push_back(Id(item) + " is a healing potion without power");
  return out;
}

// The ids the game's rules name: each must be in the table.
const int requiredIds[] = {45,  47,  49,  50,  51,  52,  53,  54,  55,  56,  57,  61,  62,  63,  64,  65,  68,
                           69,  70,  72,  73,  74,  75,  76,  100, 500, 550, 600, 601, 602, 603, 604, 605, 606,
                           607, 609, 610, 705, 900, 950, 1208};

void CheckHealingLines(const std::vector<tItem>& items, std::vector<TableProblem>& out) {
  const int ids[3] = {45, 47, 49};
  for (int k = 0; k < 3; k++) {
    const int line = 13 + k;
    if (static_cast<int>(items.size()) < line || items[line - 1].id != ids[k]) {
      out.push_back({line, "line " + std::to_string(line) + " must hold the healing potion id " + std::to_string(ids[k])});
      return;
    }
  }
  // Strictly rising: two potions of equal power are a problem as well.
  if (!(items[12].power < items[13].power && items[13].power < items[14].power))
    out.push_back({14, "the healing potions of lines 13-15 must restore more energy line by line"});
}

// Each starting item must have a slot to itself. The set remembers the slots taken so far, so of
// two items that clash the later one in this list is reported. Id 49 is a potion, hence excused
// from the rules on worn equipment but not from the slot test.
void CheckStartingItems(const std::map<int, const tItem*>& byId, std::vector<TableProblem>& out) {
  std::set<int> slots;
  for (int id : {49, 100, 500, 550, 900, 950}) {
    auto found = byId.find(id);
    if (found == byId.end()) continue;  // reported as missing
    const tItem& item = *found->second;
    if (id != 49 && (item.category != 2 || item.levelRequired > 1))
      out.push_back({item.number, Id(item) + " is worn by a new hero at once: category 2, level 1 at most"});
    if (!slots.insert(item.equipSlot).second)
      out.push_back({item.number, Id(item) + " shares its slot with another starting item"});
  }
}

void CheckQuestPieces(const std::map<int, const tItem*>& byId, std::vector<TableProblem>& out) {
  const struct {
    int id, slot;
  } pieces[] = {{705, slotNecklace}, {1208, slotRing}};
  for (const auto& piece : pieces) {
    auto found = byId.find(piece.id);
    // A missing piece is already reported, as both ids are among requiredIds.
    if (found == byId.end()) continue;
    const tItem& item = *found->second;
    if (item.category != 2 || item.equipSlot != piece.slot)
      out.push_back({item.number, Id(item) + " is fought with: worn (category 2) in slot " + std::to_string(piece.slot)});
  }
}

// Fills the index tables as the loader does; the merchants must never stock
// Vashek's two pieces, so they lie beyond the last ware the table holds.
void CheckIndexTables(const std::vector<tItem>& items, std::vector<TableProblem>& out) {
  int wares = 0, potions = 0;
  for (const tItem& item : items) {
    const IndexTable table = IndexTableFor(item);
    // The count rises only for wares, because && stops before it for other items. It is compared
    // before it rises, so the ware that fills the last cell still counts as stocked and the next
    // one does not.
    if (table == IndexTable::wares && wares++ < itemIndexASize && (item.id == vashekNecklaceId || item.id == vashekRingId))
      out.push_back({item.number, Id(item) + " would be stocked by merchants: move it after the " +
                                      std::to_string(itemIndexASize) + "th ware"});
    if (table == IndexTable::potions) potions++;
  }
  // Too few wares would leave cells of the table unfilled; a surplus is no problem, as the loader
  // leaves it out.
  if (wares < itemIndexASize)
    out.push_back({0, "only " + std::to_string(wares) + " wares for the merchants' " + std::to_string(itemIndexASize) + " cells"});
  if (potions < itemIndexBSize)
    out.push_back({0, std::to_string(potions) + " potions, elixirs and books for the merchants' " +
                          std::to_string(itemIndexBSize) + " cells"});
}

}  // namespace

std::vector<TableProblem> CheckItem(const tItem& item) {
  std::vector<TableProblem> out;
  for (std::string& text : ItemProblems(item)) out.push_back({item.number, std::move(text)});
  return out;
}

std::vector<TableProblem> CheckItemTable(const std::vector<tItem>& items) {
  std::vector<TableProblem> out;
  std::map<int, const tItem*> byId;
  for (const tItem& item : items) {
    for (TableProblem& problem : CheckItem(item)) out.push_back(std::move(problem));
    // emplace keeps the first item of a repeated id, the same one ItemById finds, so the later
    // checks judge the item the game would use.
    if (!byId.emplace(item.id, &item).second) out.push_back({item.number, Id(item) + " is used twice"});
  }
  CheckHealingLines(items, out);
  for (int id : requiredIds)
    if (!byId.count(id)) out.push_back({0, "the game needs an item with id " + std::to_string(id)});
  CheckStartingItems(byId, out);
  CheckQuestPieces(byId, out);
  CheckIndexTables(items, out);
  return out;
}

/*
 * Gathers the game's global state into one JSON object, which the script runner dumps for `state`
 * and searches by dotted path for `expect`. The static helpers each turn one part of the state
 * into an array, an object or null, and GameStateJson files the results under fixed top-level
 * keys. They read shared globals such as flow, panels, progress and world at the moment of the
 * call and keep nothing between calls. A part that does not exist just now comes out as null or
 * empty, so its top-level key is still there.
 */
#include "state_json.h"

#include "assets/sounds.h"
#include "platform/audio.h"
#include "platform/display.h"
#include "state/game_state.h"
#include "items/inventory.h"
#include "state/item.h"
#include "items/merchant_prices.h"
#include "units/loot.h"
#include "story/messages.h"
#include "items/wear_refusal.h"
#include "story/quests.h"
#include "screens/tutorial.h"
#include "units/effects.h"
#include "world/door.h"
#include "world/map_rules.h"

// Without a hero the whole entry is null, so a path below it such as "player.energy" finds
// nothing, while "player" itself reads as null. With one, the nested braces become a JSON object
// because each inner pair starts with a string.
static nlohmann::json PlayerJson(const Tunit* hero) {
  if (!hero) return nullptr;
  return {{"energy", hero->energy},     {"maxEnergy", hero->maxEnergy}, {"attack", hero->attack},
          {"defence", hero->defence},   {"level", hero->level},         {"xp", hero->xp},
          {"gold", hero->gold},         {"state", hero->state},         {"levelUpState", hero->levelUpState},
          {"poisoned", hero->poisoned},     {"attackBuff", hero->attackBuff}, {"attackBuffLeft", hero->attackBuffLeft},
          {"defenceBuff", hero->defenceBuff}, {"defenceBuffLeft", hero->defenceBuffLeft},
          {"objectId", hero->objectId}};
}

// The player's occupied slots: the quick bar, the bag and the worn items.
static nlohmann::json InventoryJson(const Tunit* hero) {
  // Empty slots are left out, so an entry's place in the array is not its slot number. With only
  // slots 0 and 20 filled, "inventory.1.slot" is 20.
  nlohmann::json slots = nlohmann::json::array();
  if (!hero) return slots;
  for (int slot = 0; slot < slotCount; slot++) {
    const auto& entry = hero->inventory[static_cast<size_t>(slot)];
    if (!entry || !entry->item) continue;
    slots.push_back({{"slot", slot}, {"number", entry->item->number}, {"id", entry->item->id}, {"quantity", entry->quantity}});
  }
  return slots;
}

// The same entries by slot number, for checks such as "slots.20.id".
static nlohmann::json SlotsJson(const Tunit* hero) {
  // An object rather than an array, so that a slot keeps its own number as key however many before
  // it are empty. An empty slot has no key at all, and a check on it finds the value missing.
  nlohmann::json slots = nlohmann::json::object();
  if (!hero) return slots;
  for (int slot = 0; slot < slotCount; slot++) {
    const auto& entry = hero->inventory[static_cast<size_t>(slot)];
    if (entry && entry->item) slots[std::to_string(slot)] = {{"id", entry->item->id}, {"quantity", entry->quantity}};
  }
  return slots;
}

// The merchant last traded with: his stock by slot number with the price he
// asks of the hero, and the trade screen's page, selections and dialog.
static nlohmann::json MerchantJson() {
  const Tunit* merchant = panels.merchant.get();
  if (!merchant) return nullptr;
  // The price depends on the hero's level; with no hero, level 1 stands in so that the stock can
  // still be priced.
  const int level = progress.player ? progress.player->level : 1;
  nlohmann::json stock = nlohmann::json::object();
  for (int slot = 0; slot < inventorySize; slot++) {
    const auto& entry = merchant->inventory[static_cast<size_t>(slot)];
    if (entry && entry->item)
      stock[std::to_string(slot)] = {{"id", entry->item->id}, {"number", entry->item->number},
                                     {"quantity", entry->quantity}, {"buyPrice", BuyPrice(*entry->item, level)}};
  }
  const TradeScreen& t = panels.trade;
  // The buying side is asked first: were both items set, the mode would read "buy".
  const char* mode = t.buyHeld ? "buy" : t.sellHeld ? "sell" : "none";
  return {{"stock", stock},
          {"page", t.page},
          {"stockSlot", t.stockSlot},
          {"playerSlot", t.playerSlot},
          {"dialog", {{"mode", mode}, {"quantity", t.quantity}, {"available", t.available}, {"unitPrice", t.unitPrice}}}};
}

static nlohmann::json UnitJson(const Tunit& unit) {
  // Starts as null, so a unit that carries nothing still has the key and a check can expect
  // "null".
  nlohmann::json carried = nullptr;
  if (unit.carriedItem) carried = unit.carriedItem->id;
  // The tile comes from the centre in pixels, cut to a whole number and then divided by tileSize.
  // A centre half a tile past the left edge of column 3 is 3 * tileSize + tileSize / 2, which
  // gives 3.
  return {{"type", unit.type},
          {"kind", unit.kind},
          {"tileX", static_cast<int>(unit.tileCentreX) / tileSize},
          {"tileY", static_cast<int>(unit.tileCentreY) / tileSize},
          {"energy", unit.energy},
          {"maxEnergy", unit.maxEnergy},
          {"attack", unit.attack},
          {"defence", unit.defence},
          {"xp", unit.xp},
          {"speed", unit.speed},
          {"treasureLevel", unit.treasureLevel},
          {"dropChance", unit.dropChance},
          {"animFrame", unit.animFrame},
          {"used", unit.used},
          {"locked", unit.locked},
          {"alpha", unit.alpha},
          {"carriedItem", carried}};
}

// The units of the location being played, in list order. The player is
// reported on its own.
static nlohmann::json UnitsJson() {
  nlohmann::json units = nlohmann::json::array();
  world.unitList.Walk([&](const std::shared_ptr<Tunit>& unit) {
    // The hero is told apart by pointer, not by type or kind. Map and sub must both match, so
    // units in another part of the same map are left out. Indexes count only what passes here:
    // "units.0" is the first unit of this room, and later ones move down when it goes.
    if (unit == progress.player || unit->mapNumber != flow.currentMap || unit->mapSub != flow.currentSub) return;
    units.push_back(UnitJson(*unit));
  });
  return units;
}

// Finished quests stay in the array with their done mark, so an index does not shift when a quest
// is completed.
static nlohmann::json QuestsJson() {
  nlohmann::json quests = nlohmann::json::array();
  world.questList.Walk([&](const std::shared_ptr<Tquest>& q) {
    quests.push_back({{"textEng", q->textEng}, {"textPor", q->textPor}, {"done", q->done}, {"page", q->page}});
  });
  return quests;
}

static nlohmann::json MessagesJson() {
  nlohmann::json messages = nlohmann::json::array();
  world.messageList.Walk([&](const std::shared_ptr<Tmessage>& m) { messages.push_back({{"text", m->text}, {"kind", m->kind}}); });
  return messages;
}

// The doors of the current map remembered open, as [column, row] pairs.
static nlohmann::json OpenedDoorsJson() {
  nlohmann::json open = nlohmann::json::array();
  const int map = flow.currentMap;
  // The map number is an index into mapTileState below, so one outside the table gives an empty
  // list instead of a read past its ends.
  if (map < 0 || map >= mapTileStateMaps) return open;
  // Goes down each column before the next, so the pairs are sorted by column, then row. Only the
  // value 1 counts as open. A lone open door at column 3, row 7 gives [[3,7]], and
  // "mapTileState.0.1" reads 7.
  for (int x = 0; x < gridColumns; x++)
    for (int y = 0; y < gridRows; y++)
      if (maps.mapTileState[map][x][y] == 1) open.push_back({x, y});
  return open;
}

// Vashek, while the hero is in his room.
static nlohmann::json VashekJson() {
  if (flow.currentMap != vashekMap) return nullptr;
  // Walks the items directly, hence the test for an empty pointer. The first match is the one
  // reported; null means that he is not in the room's list.
  for (const auto& unit : world.unitList.items)
    if (unit && unit->mapNumber == vashekMap && unit->kind == kindVashek)
      return {{"energy", unit->energy}, {"speed", unit->speed}};
  return nullptr;
}

// Takes the whole door list with no filter by room, unlike UnitsJson.
static nlohmann::json DoorsJson() {
  nlohmann::json doors = nlohmann::json::array();
  world.doorList.Walk([&](const std::shared_ptr<Tdoor>& d) {
    doors.push_back({{"tileX", d->tileX}, {"tileY", d->tileY}, {"targetMap", d->targetMap},
                     {"targetSub", d->targetSub}, {"frame", d->frame}, {"opensByClick", d->opensByClick},
                     {"closedMark", d->closedMark}});
  });
  return doors;
}

// Loot lying on the ground, anywhere in the world.
static nlohmann::json LootJson() {
  // Both lists go out in one object whose keys GameStateJson merges into its top level. Each entry
  // names its map and sub, since loot from other rooms is included. A ground item without an item
  // behind it reports number 0 and id 0.
  nlohmann::json coins = nlohmann::json::array(), items = nlohmann::json::array();
  world.coinList.Walk([&](const std::shared_ptr<Tcoin>& c) {
    coins.push_back({{"map", c->mapNumber}, {"sub", c->mapSub}, {"tileX", static_cast<int>(c->x) / tileSize},
                     {"tileY", static_cast<int>(c->y) / tileSize}});
  });
  world.groundItemList.Walk([&](const std::shared_ptr<TgroundItem>& g) {
    items.push_back({{"map", g->mapNumber}, {"sub", g->mapSub}, {"tileX", g->x / tileSize}, {"tileY", g->y / tileSize},
                     {"number", g->item ? g->item->number : 0}, {"id", g->item ? g->item->id : 0},
                     {"quantity", g->quantity}});
  });
  return {{"coins", coins}, {"groundItems", items}};
}

// A screen grid as 12 rows of 17 characters, '0' or '1'.
static nlohmann::json GridJson(const int (&grid)[gridAllocColumns][gridRows]) {
  nlohmann::json rows = nlohmann::json::array();
  // The grid is indexed column first, so the loops turn it round: character x of row y is
  // grid[x][y]. Any value but 0 becomes '1'. Columns from gridColumns up to gridAllocColumns are
  // not reported. A row is a plain string, so a check compares it whole, as in "blockGrid.3".
  for (int y = 0; y < gridRows; y++) {
    std::string row;
    for (int x = 0; x < gridColumns; x++) row += grid[x][y] ? '1' : '0';
    rows.push_back(row);
  }
  return rows;
}

// The save and load pages: the five captions and what the pages are doing.
static nlohmann::json SlotPageJson() {
  nlohmann::json captions = nlohmann::json::array();
  // Only the label column of each table row is taken, in table order, so "captions.0" belongs to
  // the first row.
  for (const auto& row : ui.saveSlotTable) captions.push_back(row[menuLabel]);
  return {{"captions", captions},
          {"selected", panels.slotSelected},
          {"questionSlot", panels.questionSlot},
          {"overwritePending", panels.overwritePending},
          {"deletePending", panels.deletePending},
          {"savedMessage", panels.savedMessageTime != 0},
          {"notice", panels.slotPageNotice},
          {"reason", panels.slotPageReason}};
}

// Built afresh on every call, so two checks within one frame see what the commands between them
// changed. The library sorts object keys by name, so the order of the assignments does not affect
// the dump.
nlohmann::json GameStateJson() {
  nlohmann::json j;
  j["screen"] = ScreenName(flow.screen);
  j["screenWidth"] = ScreenWidth();
  j["screenHeight"] = ScreenHeight();
  j["fullScreen"] = display.fullScreen;
  j["originX"] = display.originX;
  j["originY"] = display.originY;
  j["language"] = options.language;
  j["soundVolume"] = options.soundVolume;
  j["musicVolume"] = options.musicVolume;
  j["effectVolume"] = ChannelVolume(sounds.soundChannel);  // of the effect started last
  j["menuChoice"] = flow.menuChoice;
  j["currentMap"] = flow.currentMap;
  j["currentSub"] = flow.currentSub;
  j["unitIdSeq"] = flow.unitIdSeq;
  j["previousMap"] = flow.previousMap;
  j["mapChangePending"] = flow.mapChangePending;
  j["transitionBusy"] = flow.transitionBusy;
  j["gameWon"] = flow.gameWon;
  j["overlayOpen"] = panels.overlayOpen;
  j["gameMenuOpen"] = panels.gameMenuOpen;
  j["quitConfirmOpen"] = panels.quitConfirmOpen;
  j["newGameConfirmOpen"] = panels.newGameConfirmOpen;
  j["miniMapOpen"] = panels.miniMapOpen;
  j["inventoryOpen"] = panels.inventoryOpen;
  j["questsOpen"] = panels.questsOpen;
  j["questPage"] = panels.questPage;
  j["merchantOpen"] = panels.merchantOpen;
  j["merchantDialogOpen"] = panels.merchantDialogOpen;
  // Does not depend on merchantOpen: the entry is filled for as long as panels.merchant is set.
  j["merchant"] = MerchantJson();
  j["helpOpen"] = panels.helpOpen;
  j["creditsOpen"] = panels.creditsOpen;
  j["pageNumber"] = panels.pageNumber;
  j["tutorial"] = {{"page", flow.tutorialPage}, {"hint", TutorialHint(flow.tutorialPage)}};
  j["slotPage"] = SlotPageJson();
  j["cursorFrame"] = pointer.cursorFrame;
  j["hoverKind"] = pointer.hoverKind;
  j["highlightSquare"] = pointer.squareShown;
  j["mouseTileX"] = pointer.mouseTileX;
  j["mouseTileY"] = pointer.mouseTileY;
  j["player"] = PlayerJson(progress.player.get());
  j["inventory"] = InventoryJson(progress.player.get());
  j["slots"] = SlotsJson(progress.player.get());
  // Both arms are wrapped as JSON because the conditional needs one common type for a number and
  // null.
  j["heldItem"] = panels.heldItem ? nlohmann::json(panels.heldItem->slot) : nlohmann::json(nullptr);  // the slot it was taken from
  j["equipmentBonus"] = {{"attack", EquipmentAttackBonus()}, {"defence", EquipmentDefenceBonus()}};
  j["nextLevelXp"] = progress.nextLevelXp;
  j["earnedLevel"] = progress.earnedLevel;
  j["leverCode23"] = flags.leverCode23;
  j["leverCode50"] = flags.leverCode50;
  // Counts the list without the room filter, so it can differ from the length of "units".
  j["unitCount"] = world.unitList.Count();
  j["units"] = UnitsJson();
  j["doors"] = DoorsJson();
  // update overwrites keys of the same name, so no other top-level entry may be called "coins" or
  // "groundItems".
  j.update(LootJson());  // "coins" and "groundItems"
  j["tileVisible"] = GridJson(grids.tileVisible);
  j["blockGrid"] = GridJson(grids.blockGrid);
  // Reads 0 for a map number outside the table, which would otherwise be a bad index.
  j["mapFresh"] = flow.currentMap >= 0 && flow.currentMap < mapCounterMaps ? maps.mapFresh[flow.currentMap] : 0;
  j["miniMapFloor"] = flow.miniMapFloor;
  j["projectiles"] = world.projectileList.Count();
  j["leverInput23"] = flags.leverInput23;
  j["leverInput50"] = flags.leverInput50;
  j["vashek"] = VashekJson();
  j["quests"] = QuestsJson();
  j["messages"] = MessagesJson();
  j["inventoryNote"] = RefusalNoteText();
  j["monstersLeft"] = flow.monstersLeft;
  j["greenDoorPaid"] = flags.greenDoorPaid;
  j["map103Pick"] = flags.map103Pick;
  // The numbers are string keys of an object, not array positions: "mechanismFlags.47" looks up
  // the key "47".
  j["mechanismFlags"] = {{"47", flags.mechanismFlag47}, {"58", flags.mechanismFlag58}, {"78", flags.mechanismFlag78},
                         {"89", flags.mechanismFlag89}, {"97", flags.mechanismFlag97}, {"104", flags.mechanismFlag104},
                         {"111", flags.mechanismFlag111}};
  j["mapTileState"] = OpenedDoorsJson();
  j["effects"] = {{"particles", world.particleList.Count()}, {"blood", world.bloodList.Count()},
                  {"remains", world.remainsList.Count()}, {"swings", world.swingList.Count()},
                  {"puffs", world.puffList.Count()}, {"deathFx", world.deathFxList.Count()}};
  return j;
}

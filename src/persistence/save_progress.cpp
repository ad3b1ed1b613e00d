// JOGO, PLAYER, INVENTARIO, OBJETIVOS and VARIAVEIS: where the hero is, what
// he is and carries, his quests and the castle's scripted values.
#include <algorithm>
#include <array>
#include <climits>
#include <memory>

#include "assets/asset_bank.h"
#include "items/item_lookup.h"
#include "persistence/save_sections.h"
#include "platform/clock.h"
#include "story/quests.h"
#include "units/create_unit.h"

namespace {
constexpr int elixirSecondsCap = 180;

// An elixir keeps its seconds left (at most three minutes); its clock
// restarts with the game.
void RestartElixir(int secondsLeft, int& left, int& tick, int now) {
  left = std::min(secondsLeft, elixirSecondsCap);
  tick = left > 0 ? now + 1000 : 0;
}

// The levels earned follow from the experience by the thresholds of play
// (300, then 350 x k more for level k), so a level earned but not yet spent
// when the game was saved is waiting again after the load.
void RebuildLevelThresholds(Tunit& hero) {
  long long earned = 1, next = 300;
  while (hero.xp >= next && next <= INT_MAX) next += 350 * ++earned;
  progress.earnedLevel = static_cast<int>(std::max<long long>(earned, hero.level));
  progress.nextLevelXp = static_cast<int>(std::min<long long>(next, INT_MAX));
  if (hero.level < progress.earnedLevel && hero.levelUpState == levelUpNone) hero.levelUpState = levelUpAvailable;
}

// The ten values the castle's scripts keep, in the order they are saved.
std::array<int*, 10> ScriptValues() {
  return {&flags.mechanismFlag47, &flags.mechanismFlag58, &flags.mechanismFlag78, &flags.mechanismFlag89,
          &flags.mechanismFlag97, &flags.mechanismFlag104, &flags.map103Pick,     &flags.mechanismFlag111,
          &flags.randomKeyMap,    &flags.greenDoorPaid};
}
}  // namespace

void WriteLocation(SaveWriter& out) {
  out.Add(Fields({Num(flow.currentMap), Num(flow.currentSub), Num(flow.miniMapFloor)}));
}

void ReadLocation(const SaveLine& line) {
  flow.currentMap = line.Int(1);
  flow.currentSub = line.Int(2);
  flow.miniMapFloor = line.Int(3);
}

void WritePlayer(SaveWriter& out) {
  if (!progress.player) return;
  const Tunit& p = *progress.player;
  out.Add(Fields({Num(p.objectId), Num(p.level), Num(p.xp), Num(p.maxEnergy), Num(p.energy), Num(p.attack),
                  Num(p.defence), Num(p.gold), Num(p.poisoned), Num(p.attackBuffLeft), Num(p.attackBuff),
                  Num(p.defenceBuffLeft), Num(p.defenceBuff), Num(p.levelUpState)}));
}

// The saved object id is not read: the hero is always object 1.
void ReadPlayer(const SaveLine& line) {
  if (progress.player) world.unitList.Remove(progress.player.get());  // a second PLAYER line replaces the first
  auto hero = CreateUnit(1, 1, images[imgWarrior], 0, 0, 4, unitPlayer, 0, 0);
  progress.player = hero;
  const int now = Millisecs();
  hero->level = line.Int(2);
  hero->xp = line.Int(3);
  hero->maxEnergy = line.Int(4);
  hero->barScale = 100.0f / static_cast<float>(hero->maxEnergy);
  hero->energy = line.Int(5);
  hero->attack = line.Int(6);
  hero->defence = line.Int(7);
  hero->gold = line.Int(8);
  hero->poisoned = line.Int(9);
  hero->poisonTime = now;
  RestartElixir(line.Int(10), hero->attackBuffLeft, hero->attackBuffTick, now);
  hero->attackBuff = line.Int(11);
  RestartElixir(line.Int(12), hero->defenceBuffLeft, hero->defenceBuffTick, now);
  hero->defenceBuff = line.Int(13);
  hero->levelUpState = line.Int(14);
  RebuildLevelThresholds(*hero);
}

// The bag and the worn equipment, slots 0..30; items by their number.
void WriteInventory(SaveWriter& out) {
  if (!progress.player) return;
  for (int slot = 0; slot < slotCount; slot++) {
    const auto& entry = progress.player->inventory[static_cast<size_t>(slot)];
    if (entry && entry->item)
      out.Add(Fields({Num(slot), Num(entry->item->number), Num(entry->quantity), Num(entry->slot)}));
  }
}

void ReadInventoryEntry(const SaveLine& line) {
  const int index = line.Int(1);
  auto item = ItemByNumber(line.Int(2));
  if (!progress.player || !item || !InRange(index, inventorySize)) return;
  auto entry = std::make_shared<tInventario>();
  entry->item = item;
  entry->quantity = line.Int(3);
  entry->slot = line.Int(4);
  progress.player->inventory[static_cast<size_t>(index)] = entry;
}

void WriteQuests(SaveWriter& out) {
  world.questList.Walk([&](const std::shared_ptr<Tquest>& q) {
    out.Add(Fields({Num(q->page), q->textEng, Num(q->done), Num(q->need1), Num(q->need2), Num(q->need3),
                    Num(q->need4), Num(q->need5), Num(q->needCount), Num(q->doneNoticed), q->textPor}));
  });
}

// A restored quest is not new: it is not shown in yellow.
void ReadQuest(const SaveLine& line) {
  auto quest = std::make_shared<Tquest>();
  quest->page = line.Int(1);
  quest->textEng = line.Field(2);
  quest->done = line.Int(3);
  quest->need1 = line.Int(4);
  quest->need2 = line.Int(5);
  quest->need3 = line.Int(6);
  quest->need4 = line.Int(7);
  quest->need5 = line.Int(8);
  quest->needCount = line.Int(9);
  quest->doneNoticed = line.Int(10);
  quest->textPor = line.Field(11);
  quest->seenCount = 0;
  world.questList.Add(quest);
}

void WriteScriptValues(SaveWriter& out) {
  std::string line;
  for (const int* value : ScriptValues()) line += (line.empty() ? "" : "|") + Num(*value);
  out.Add(line);
}

void ClearScriptValues() {
  for (int* value : ScriptValues()) *value = 0;
}

void ReadScriptValues(const SaveLine& line) {
  int field = 1;
  for (int* value : ScriptValues()) *value = line.Int(field++);
}

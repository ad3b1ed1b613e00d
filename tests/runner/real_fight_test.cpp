// A real fight, end to end: the game runs headless in a child process with
// a scripted hand that starts a new game, strikes the monsters of the first
// room until they die, takes what they leave, suffers their blows and
// drinks a potion with the key 1. Each step leaves a state report and a
// screenshot in the test's folder.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/display.h"
#include "platform/fatal.h"
#include "platform/input.h"
#include "run_game.h"
#include "state/game_state.h"
#include "state_json.h"
#include "units/loot.h"

namespace {
struct Hand {
  std::string folder;
  int frame = 0, kills = 0, monstersAtStart = -1, pressedFrame = -1;
  bool hurt = false, drank = false, looted = false, lootSeen = false;
  int energyBeforePotion = 0;
};
Hand hand;

void Record(const std::string& step) {
  std::ofstream(hand.folder + "/" + step + ".json") << GameStateJson().dump(2);
  std::string error;
  SaveScreenPng(hand.folder + "/" + step + ".png", error);
}

// One click spread over two frames: press, then release.
void ClickAt(int x, int y) {
  InjectMouseMove(x, y);
  if (hand.pressedFrame < 0) {
    InjectMouseButton(mouseLeft, true);
    hand.pressedFrame = hand.frame;
  } else {
    InjectMouseButton(mouseLeft, false);
    hand.pressedFrame = -1;
  }
}

int ScreenX(float x) { return display.originX + static_cast<int>(x); }
int ScreenY(float y) { return display.originY + static_cast<int>(y); }

std::shared_ptr<Tunit> AMonster() {
  for (const auto& u : world.unitList.items)
    if (u && u->mapNumber == flow.currentMap && (u->type == unitMelee || u->type == unitRanged)) return u;
  return nullptr;
}

int MonsterCount() {
  int n = 0;
  for (const auto& u : world.unitList.items)
    if (u && u->mapNumber == flow.currentMap && (u->type == unitMelee || u->type == unitRanged)) n++;
  return n;
}

bool TakeLoot() {
  for (const auto& c : world.coinList.items)
    if (c && c->mapNumber == flow.currentMap) {
      hand.lootSeen = true;
      ClickAt(ScreenX(c->x), ScreenY(c->y));
      return true;
    }
  for (const auto& g : world.groundItemList.items)
    if (g && g->mapNumber == flow.currentMap) {
      hand.lootSeen = true;
      ClickAt(ScreenX(static_cast<float>(g->x)), ScreenY(static_cast<float>(g->y)));
      return true;
    }
  return false;
}

void Finish() {
  Record("end");
  const Tunit* hero = progress.player.get();
  const bool ok = hand.kills >= 1 && hero && hero->xp > 0 && hand.hurt && hand.drank && (!hand.lootSeen || hand.looted) &&
                  hero->energy > hand.energyBeforePotion;
  EndProgram(ok ? 0 : 1);
}

void Act() {
  hand.frame++;
  if (flow.screen == Screen::Title && hand.frame > 700) return ClickAt(424, 235);
  if (flow.screen == Screen::Story && hand.frame % 100 > 80) return ClickAt(424, 580);
  if (flow.screen != Screen::Play || !progress.player) return;
  Tunit& hero = *progress.player;
  if (hand.monstersAtStart < 0) {
    hand.monstersAtStart = MonsterCount();
    Record("start");
  }
  if (hero.energy < hero.maxEnergy && !hand.hurt) {
    hand.hurt = true;
    Record("hurt");
  }
  if (hand.hurt && !hand.drank) {
    hand.energyBeforePotion = hero.energy;
    InjectChar('1');
    hand.drank = true;
    return;
  }
  if (hand.drank && hand.energyBeforePotion && hero.energy > hand.energyBeforePotion && !std::ifstream(hand.folder + "/drank.json"))
    Record("drank");
  const int kills = hand.monstersAtStart - MonsterCount();
  if (kills > hand.kills) {
    hand.kills = kills;
    Record("kill" + std::to_string(kills));
  }
  if (hand.pressedFrame >= 0) return ClickAt(MouseX(), MouseY());  // finish the click
  if (!hand.drank && hand.frame < 15000) return;  // let the monsters land a blow first
  if (TakeLoot()) return;
  if (hand.lootSeen && !hand.looted) {
    hand.looted = true;
    Record("looted");
  }
  if (auto monster = AMonster()) return ClickAt(ScreenX(monster->tileCentreX), ScreenY(monster->tileCentreY));
  Finish();
}
}  // namespace

TEST(RealFight, NewGameFightLootHurtAndPotion) {
  const ScratchFolder scratch;
  const std::string& folder = scratch.path;
  hand.folder = folder;
  EXPECT_EQ(PlayInChild(folder, Act, 4), 0) << "see " << folder;
  for (const char* step : {"start.json", "hurt.json", "kill1.json", "end.json", "end.png", "drank.json"})
    EXPECT_TRUE(std::ifstream(folder + "/" + step).good()) << step;
}

// The tutorial played through the real loop by a scripted hand: in from the
// title's button, Space past the chest page without opening it, the chest
// opened on the fight page, a monster of defence 30 struck in vain, the rest
// killed until the page turns by itself, Space refused on the exit page, the
// edge arrow taken to the closing page, Escape back to the title, and a new
// game that starts clean. Each broken expectation is written down with the
// page it happened on; the child's exit status says whether any was.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/display.h"
#include "platform/fatal.h"
#include "platform/input.h"
#include "run_game.h"
#include "state/game_state.h"
#include "state/unit.h"
#include "world/door.h"

namespace {
enum class Phase { Title, Pages, Armoured, Killing, ExitPage, Closing, NewGame, Done };

struct Hand {
  std::string folder;
  int frame = 0, pressedFrame = -1, phaseFrames = 0, lastPage = 0;
  Phase phase = Phase::Title;
  std::shared_ptr<Tunit> armoured;
  int armouredEnergy = 0;
  bool spaceTriedOnExitPage = false;
  int failures = 0;
};
Hand hand;

void Expect(bool ok, const std::string& what) {
  if (ok) return;
  hand.failures++;
  std::ofstream(hand.folder + "/failures.txt", std::ios::app)
      << "page " << flow.tutorialPage << ", frame " << hand.frame << ": " << what << '\n';
}

void ClickAt(int x, int y) {
  InjectMouseMove(x, y);
  InjectMouseButton(mouseLeft, hand.pressedFrame < 0);
  hand.pressedFrame = hand.pressedFrame < 0 ? hand.frame : -1;
}

void ClickUnit(const Tunit& u) {
  ClickAt(display.originX + static_cast<int>(u.tileCentreX), display.originY + static_cast<int>(u.tileCentreY));
}

void Goto(Phase phase) {
  hand.phase = phase;
  hand.phaseFrames = 0;
}

std::shared_ptr<Tunit> First(bool monster) {
  for (const auto& u : world.unitList.items)
    if (u && u->mapNumber == flow.currentMap && (u->type == unitChest) != monster) return u;
  return nullptr;
}

// Pages 1 to 5 by Space; the chest is left shut on page 3 and opened on 5.
void Pages() {
  const int page = flow.tutorialPage;
  if (page == 3) Expect(First(false) && First(false)->animFrame == 0, "the chest is shut on the chest page");
  if (page < 5) {
    // Space on one frame; the page has turned a few frames later.
    if (hand.phaseFrames % 10 == 0) {
      hand.lastPage = page;
      InjectKeyHit(Key::Space);
    }
    if (hand.phaseFrames % 10 == 5) Expect(page == hand.lastPage + 1, "Space turns the page");
    return;
  }
  const auto chest = First(false);
  if (chest && chest->animFrame == 0) return ClickUnit(*chest);
  if (hand.pressedFrame >= 0) return ClickAt(MouseX(), MouseY());
  Expect(world.coinList.Count() > 0, "the chest opened on the fight page spills coins");
  hand.armoured = First(true);
  hand.armoured->defence = 30;
  hand.armouredEnergy = hand.armoured->energy;
  Goto(Phase::Armoured);
}

// Forty blows at defence 30: five times a die never beats it.
void Armoured() {
  if (hand.phaseFrames < 80) return ClickUnit(*hand.armoured);
  if (hand.pressedFrame >= 0) return ClickAt(MouseX(), MouseY());
  Expect(hand.armoured->energy == hand.armouredEnergy, "a monster of defence 30 is never hurt");
  hand.armoured->defence = 1;
  Goto(Phase::Killing);
}

void Killing() {
  if (flow.tutorialPage == 6) {
    if (hand.pressedFrame >= 0) return ClickAt(MouseX(), MouseY());  // the last blow's release
    InjectKeyHit(Key::Space);
    return Goto(Phase::ExitPage);
  }
  Expect(flow.tutorialPage == 5, "the fight page lasts while monsters stand");
  Expect(hand.phaseFrames < 3000, "the monsters die under the blows");
  if (auto monster = First(true)) return ClickUnit(*monster);
  if (hand.pressedFrame >= 0) return ClickAt(MouseX(), MouseY());
}

void ExitPage() {
  if (hand.phaseFrames < 2) return;
  if (hand.pressedFrame >= 0) {  // the arrow was pressed: let go, and see where it led
    ClickAt(MouseX(), MouseY());
    return Goto(Phase::Closing);
  }
  Expect(flow.tutorialPage == 7 || hand.spaceTriedOnExitPage, "Space after page 6 brings the exit page");
  if (!hand.spaceTriedOnExitPage) {
    InjectKeyHit(Key::Space);
    hand.spaceTriedOnExitPage = true;
    return;
  }
  Expect(flow.tutorialPage == 7, "Space does nothing on the exit page");
  std::shared_ptr<Tdoor> exit;
  world.doorList.Walk([&](const std::shared_ptr<Tdoor>& d) {
    if (d->frame == edgeExitFrame) exit = d;
  });
  if (!exit) return Expect(false, "map 2 has an edge exit");
  ClickAt(display.originX + exit->tileX * tileSize + 24, display.originY + exit->tileY * tileSize + 24);
}

void Closing() {
  if (hand.phaseFrames == 2) {
    Expect(flow.tutorialPage == 8 && flow.currentMap == 131,
           "the arrow leads to the closing page on map 131, not map " + std::to_string(flow.currentMap));
    InjectKeyHit(Key::Escape);
  }
  if (hand.phaseFrames < 5) return;
  Expect(flow.screen == Screen::Title, "Escape on the closing page goes back to the title");
  Expect(world.unitList.Count() == 0 && world.coinList.Count() == 0 && world.remainsList.Count() == 0,
         "nothing of the tutorial is left in the world");
  Goto(Phase::NewGame);
}

void NewGame() {
  if (flow.screen == Screen::Title && hand.phaseFrames > 60) return ClickAt(424, 235);
  if (flow.screen == Screen::Story && hand.phaseFrames % 100 > 80) return ClickAt(424, 580);
  if (flow.screen != Screen::Play || !progress.player) return;
  Expect(flow.currentMap == 1 && progress.player->gold == 0 && flow.tutorialPage == 0, "a new game starts clean");
  EndProgram(hand.failures == 0 ? 0 : 1);
}

void Act() {
  hand.frame++;
  hand.phaseFrames++;
  if (hand.frame > 20000) {
    Expect(false, "the tutorial run takes too long");
    EndProgram(1);
  }
  switch (hand.phase) {
    case Phase::Title:
      if (flow.screen == Screen::Tutorial) return Goto(Phase::Pages);
      if (hand.frame > 700) ClickAt(100, 478);  // the tutorial button
      return;
    case Phase::Pages: return Pages();
    case Phase::Armoured: return Armoured();
    case Phase::Killing: return Killing();
    case Phase::ExitPage: return ExitPage();
    case Phase::Closing: return Closing();
    case Phase::NewGame: return NewGame();
    case Phase::Done: return;
  }
}
}  // namespace

TEST(TutorialRun, ThroughEveryPageAndOutToACleanNewGame) {
  const ScratchFolder scratch;
  const std::string& folder = scratch.path;
  hand.folder = folder;
  EXPECT_EQ(PlayInChild(folder, Act, 3), 0) << ReadText(folder + "/failures.txt");
}

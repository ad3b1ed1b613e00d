#include "frame/play_frame.h"

#include "items/merchant_screen.h"
#include "platform/input.h"
#include "state/game_state.h"
#include "story/quests.h"

static void CloseOverlay(int& panel) {
  panel = 0;
  panels.overlayOpen = 0;
}

// Escape over an open panel closes the top one.
static void EscapeOverPanels() {
  if (panels.gameMenuOpen == 1) {
    // A page over the game menu takes the first Escape: it closes while the menu and the overlay
    // stay, and the next Escape closes the menu.
    if (!panels.quitConfirmOpen && !panels.newGameConfirmOpen && !panels.helpOpen && !panels.creditsOpen) {
      CloseOverlay(panels.gameMenuOpen);
      return;
    }
    panels.quitConfirmOpen = panels.newGameConfirmOpen = panels.helpOpen = panels.creditsOpen = 0;
  } else if (panels.inventoryOpen == 1) {
    CloseOverlay(panels.inventoryOpen);
  } else if (panels.questsOpen == 1) {
    CloseOverlay(panels.questsOpen);
  } else if (panels.merchantOpen == 1) {
    if (panels.merchantDialogOpen == 1)
      CloseTradeDialog();
    else
      CloseOverlay(panels.merchantOpen);
  }
}

static void OpenQuestPanel() {
  panels.overlayOpen = 1;
  panels.questsOpen = 1;
  panels.questPage = 1;
  panels.nextArrowAlpha = panels.prevArrowAlpha = 0.4f;
  CheckQuests();
}

void KeysInGame() {
  Tunit* hero = progress.player.get();
  if (!hero || hero->state == unitDead) return;
  if (hero->levelUpState == levelUpChoosing && KeyHit(Key::Escape)) {
    panels.overlayOpen = 0;
    hero->levelUpState = levelUpAvailable;  // the choice is put off
  } else if (panels.overlayOpen == 1) {
    if (KeyHit(Key::Escape)) {
      const bool anyPanel = panels.gameMenuOpen || panels.inventoryOpen || panels.questsOpen || panels.merchantOpen;
      // With only the mini-map open, Escape closes nothing and leaves before the flush; Tab closes
      // it.
      if (!anyPanel) return;
      EscapeOverPanels();
    } else if (panels.miniMapOpen == 1 && KeyHit(Key::Tab)) {
      CloseOverlay(panels.miniMapOpen);
    } else if (panels.inventoryOpen == 1 && KeyHit(Key::I)) {
      CloseOverlay(panels.inventoryOpen);
    } else if (panels.questsOpen == 1 && KeyHit(Key::Q)) {
      CloseOverlay(panels.questsOpen);
    } else {
      return;
    }
  } else if (KeyHit(Key::Escape)) {
    panels.overlayOpen = panels.gameMenuOpen = 1;
  } else if (KeyHit(Key::Tab)) {
    panels.overlayOpen = panels.miniMapOpen = 1;
  } else if (KeyHit(Key::I)) {
    panels.overlayOpen = panels.inventoryOpen = 1;
    panels.heldItem.reset();
  } else if (KeyHit(Key::Q)) {
    OpenQuestPanel();
  } else {
    return;
  }
  // Reached only after a key was acted on; the other paths return earlier and flush nothing.
  FlushKeys();
}

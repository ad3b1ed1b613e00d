#include "frame/main_loop.h"

#include "assets/sounds.h"
#include "frame/asked_screens.h"
#include "frame/new_player.h"
#include "frame/play_frame.h"
#include "frame/story_screen.h"
#include "frame/title_menu.h"
#include "items/item_ids.h"
#include "persistence/load_screen.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "state/game_state.h"
#include "state/random.h"
#include "story/quests.h"
#include "world/map_loader.h"
#include "world/mini_map.h"

void Main(const LaunchOptions& launch) {
  StartUp(launch);
  for (;;) {
    TitleMenu();  // returns with a choice; leaving the game ends the program inside
    RunAskedScreens();  // the tutorial, after which the title comes back
    if (flow.menuChoice != 0) GameLoop();
  }
}

// The lever puzzles of maps 23 and 50 get this game's codes; a code the draw
// does not replace keeps the one of the previous game.
static void DrawLeverCodes() {
  // Draws 2 and 4 replace only leverCode23, so leverCode50 stays as it was.
  switch (Rand(1, 4)) {
    case 1:
      flags.leverCode23 = "|-108|-109|-108|-109";
      flags.leverCode50 = "|-108|-109|-109";
      break;
    case 2:
      flags.leverCode23 = "|-108|-108|-109|-109";
      break;
    case 3:
      flags.leverCode23 = "|-109|-109|-108|-108";
      flags.leverCode50 = "|-109|-109|-108";
      break;
    case 4:
      flags.leverCode23 = "|-108|-109|-109|-108";
      break;
  }
}

static void StartNewGameValues() {
  flow.currentMap = 1;
  flow.currentSub = 0;
  progress.nextLevelXp = 300;
  progress.earnedLevel = 1;
  panels.pageNumber = 1;
  panels.nextArrowAlpha = 0.4f;
  panels.prevArrowAlpha = 0.4f;
}

static void ClearMapTileState() {
  for (auto& map : maps.mapTileState)
    for (auto& column : map)
      for (int& cell : column) cell = 0;
}

static void PreparePlayLoop() {
  StartPlayFrame();
  panels.overlayOpen = 0;
  panels.gameMenuOpen = 0;
  pointer.pickupGuardTime = 0;
  SetClsColor(0, 0, 0);
}

// The frame's own screens run between two frames: a save point's page, the
// in-game menu's load page, the fade to a new floor, the ending.
static PlayExit PlayLoop() {
  flow.screen = Screen::Play;
  for (;;) {
    RunAskedScreens();  // asked for by the last frame, by the load or by a script
    const PlayExit exit = PlayFrame();
    if (exit == PlayExit::Stay) continue;
    RunAskedScreens();  // the won game's ending
    return exit;
  }
}

void GameLoop() {
  for (;;) {
    flow.transitionBusy = 0;
    DrawLeverCodes();
    flow.previousMap = 0;
    if (flow.menuChoice == 1) {
      StartNewGameValues();
      if (StoryScreen() == 0) return;
      FlushMouse();
      CreateNewPlayer();
    }
    FlushKeys();
    FlushMouse();
    ClearMapTileState();
    flow.miniMapFloor = 0;
    LoadMiniMaps(false);
    if (flow.menuChoice == 1) {
      LoadMap(2);
      RunAskedScreens();  // the floor's fade, before the game's first quest and music
      AddQuest("Find Vashek's key, necklace and ring.", "Encontre a chave, o colar e o anel de Vashek.",
               vashekNecklaceId, vashekRingId, vashekKeyId);
      PlaySound(sounds.music[musicWorld], options.musicVolume, "musica");
    } else if (LoadScreen() == 0) {
      return;
    }
    PreparePlayLoop();
    switch (PlayLoop()) {
      case PlayExit::NewGame:
        continue;  // the confirmation chose a new game: the story starts again
      case PlayExit::Quit:
        PlaySound(sounds.music[musicIntro], options.musicVolume, "musica");
        return;
      case PlayExit::Won:
        ResetGame();
        return;
      case PlayExit::Stay:
        return;
    }
  }
}

#include "screens/floor_fade.h"

#include <algorithm>
#include <string>

#include "assets/sounds.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/paths.h"
#include "state/game_state.h"
#include "state/screen_requests.h"
#include "world/darkness.h"
#include "world/room_view.h"
#include "world/world_tint.h"

namespace {
void DrawRoomForFade(const Image* picture, const int (&visible)[gridAllocColumns][gridRows], int map) {
  DrawImage(picture, static_cast<float>(display.originX), static_cast<float>(display.originY));
  DrawDarknessCells(visible, map);
}
}  // namespace

void Transition(int newMap, int oldMap) {
  std::string error;
  auto load = [&](int map) {
    return LoadImage(ContentPath("maps\\map_" + std::to_string(map) + ".map"), 0, 0, 1, imageFiltered, error);
  };
  Image* oldPicture = load(oldMap);
  Image* newPicture = load(newMap);
  if (!oldPicture || !newPicture) {
    FreeImage(oldPicture);
    FreeImage(newPicture);
    flow.transitionBusy = 0;
    return;
  }
  // A game loaded on another floor has started its room's music already:
  // it waits for the new floor as the stairs' music does.
  PauseChannel(sounds.musicChannel);
  WorldTint();
  for (int i = 0; i <= 50; i++) {
    Cls();
    WorldTint();
    DrawRoomForFade(oldPicture, grids.tileVisiblePrev, oldMap);
    FadeOverlay(i / 4);
    Flip();
  }
  PlaySound(sounds.sndDoor[3], options.soundVolume, "som");
  // A press while the old room fades out is a second click on the passage:
  // kept, it would take the hero on through whatever stands at that point
  // of the new room. One made once the new room shows is its first click.
  FlushMouse();
  for (int i = 0; i <= 60; i++) {
    Cls();
    SetColor(i, i, i);
    SetAlpha(std::min(1.0f, static_cast<float>(i)));
    DrawRoomForFade(newPicture, grids.tileVisible, newMap);
    Flip();
  }
  SetAlpha(1.0f);
  WorldTint();
  flow.transitionBusy = 0;
  ResumeChannel(sounds.musicChannel);
  FreeImage(oldPicture);
  FreeImage(newPicture);
}

bool RunAskedFade() {
  int newMap = 0, oldMap = 0;
  if (!TakeAskedFade(newMap, oldMap)) return false;
  Transition(newMap, oldMap);
  return true;
}

// A save slot's file as the load page reads it: the whole game rebuilt from
// it, its location built by the level loader, stored units and all, and a
// few frames played in it. The input is also loaded with its end line made
// anew for the bytes before it, as a file changed on purpose would be: so
// the changes reach the reader's checks of every line, not only the check
// sum that refuses them first.
#include "assets/asset_bank.h"
#include "frame/play_frame.h"
#include "items/line_encoding.h"
#include "items/slot_layout.h"
#include "persistence/save_game.h"
#include "persistence/save_sections.h"
#include "state/game_state.h"
#include "support.h"
#include "units/effects.h"
#include "world/pathfinder.h"

namespace {
std::string Resealed(const std::string& bytes) {
  std::string body, last;
  SplitAtEndLine(bytes, body, last);
  return body + EncodeLine(EndLine(SplitFileLines(body).size(), SaveChecksum(body)), lineShift) + "\r\n";
}

void LoadAndPlay(const std::string& path, const std::string& bytes) {
  WriteScratchFile(path, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  ResetGame();
  if (!LoadGame(1)) return;
  StartPlayFrame();
  for (int frame = 0; frame < 3; frame++) {
    panels.inventoryOpen = frame == 2;  // the hero's statistics drawn too
    PlayFrame();
  }
  panels.inventoryOpen = 0;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  StartHeadlessGame(true);
  LoadAssets();
  imgButton = images[imgButtonLongBlue];
  imgButtonPressed = images[imgButtonLongBluePressed];
  LoadBuiltItemTable();
  InitSlotLayout();
  CreatePathFinder();
  ConnectEffects();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = SaveFilePath(1);
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  LoadAndPlay(path, bytes);
  LoadAndPlay(path, Resealed(bytes));
  return 0;
}

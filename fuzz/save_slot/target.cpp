// A save slot's file as the load page reads it: the whole game rebuilt from
// it and its location built by the level loader, stored units and all.
#include "persistence/save_game.h"
#include "state/game_state.h"
#include "support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  StartHeadlessGame(true);
  LoadBuiltItemTable();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = SaveFilePath(1);
  WriteScratchFile(path, data, size);
  ResetGame();
  LoadGame(1);
  return 0;
}

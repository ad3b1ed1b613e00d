/*
 * Sets up what the fuzz targets run on, and ends the process with abort when it cannot, so a
 * broken set-up shows as a crash and not as inputs that quietly pass. ScratchPath and
 * StartHeadlessGame both go through UseFuzzHome first, which makes the temporary home once per
 * process. LoadBuiltItemTable needs the game folder that StartHeadlessGame sets.
 */
#include "support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "items/item_table.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/paths.h"
#include "state/game_state.h"

void UseFuzzHome() {
  static bool made = false;
  if (made) return;
  if (!UseTemporaryHome("brenmoor-fuzz")) {
    std::fprintf(stderr, "fuzz: cannot make a temporary folder\n");
    std::abort();
  }
  made = true;
}

const std::string& WriteScratchFile(const std::string& path, const uint8_t* data, size_t size) {
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  // The flush brings out buffered write errors here, and also a folder or file that could not be
  // made, whose error was ignored above.
  if (!out.flush()) {
    std::fprintf(stderr, "fuzz: cannot write %s\n", path.c_str());
    std::abort();
  }
  return path;
}

std::string ScratchPath(const std::string& name) {
  UseFuzzHome();
  return DataFile(name);
}

void StartHeadlessGame(bool withDisplay) {
  UseFuzzHome();
  PlatformConfig config;
  config.headless = true;
  config.virtualClock = true;
  std::string error;
  if (!PlatformInit(config, error) || (withDisplay && !OpenDisplay(0, error))) {
    std::fprintf(stderr, "fuzz: %s\n", error.c_str());
    std::abort();
  }
  SetGameDir(BRENMOOR_FUZZ_CONTENT);
  ResetAllState();
  StartClock(true);
}

void LoadBuiltItemTable() {
  world.itemDefs.Clear();
  if (!LoadItemTableFile(ContentPath("itens.dat"))) {
    std::fprintf(stderr, "fuzz: cannot read the item table in %s\n", BRENMOOR_FUZZ_CONTENT);
    std::abort();
  }
}

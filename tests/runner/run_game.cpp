#include "run_game.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "frame/main_loop.h"
#include "platform/display.h"
#include "platform/paths.h"
#include "platform/pixmap.h"

ScratchFolder::ScratchFolder() {
  char pattern[] = "/tmp/brenmoor-test-XXXXXX";
  if (mkdtemp(pattern)) path = pattern;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  if (!path.empty()) std::filesystem::remove_all(path, ignored);
}

GameRun RunGame(const std::string& folder, const std::string& script, const std::string& extraArguments,
                const std::string& environment) {
  const std::string scriptPath = folder + "/test.script";
  std::ofstream(scriptPath) << script;
  const std::string command = environment + " " + std::string(BRENMOOR_GAME_DIR) + "/brenmoor-script --home " + folder + "/home " +
                              extraArguments + " " + scriptPath + " 2>&1";
  GameRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer;
  size_t n;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.output.append(buffer.data(), n);
  int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

void PngSize(const std::string& path, int& width, int& height) {
  PixelMap map;
  std::string error;
  width = height = 0;
  if (LoadPixelMap(path, map, error)) {
    width = map.width;
    height = map.height;
  }
}

int PlayInChild(const std::string& folder, void (*hand)(), unsigned seed) {
  const pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    SetUserHome(folder + "/home");
    SetGameDir(BRENMOOR_GAME_DIR);
    SetPresentHook(hand);
    LaunchOptions launch;
    launch.headless = true;
    launch.fullScreen = 0;
    launch.seed = seed;
    Main(launch);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/*
 * Gives tests two ways to run the game. RunGame writes a script, starts the script runner through
 * the shell and collects what it prints; PlayInChild forks and enters the game's main loop
 * directly with a hook. Both put the player's files in a home folder under the caller's folder and
 * reduce the outcome to an exit status, -1 when the process did not exit by itself. Scratch
 * folders join a shared list when made, which the signal handler walks to delete those of its own
 * process.
 */
#include "run_game.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "frame/main_loop.h"
#include "platform/display.h"
#include "platform/paths.h"
#include "platform/pixmap.h"

namespace {
// The scratch folders alive in this test program with the process that made
// each: a test that crashes or is stopped takes its own with it. (One killed
// outright leaves them to the next MakeTemporaryFolder of the same prefix.)
struct LiveFolder {
  std::string path;
  pid_t owner;
};
std::vector<LiveFolder>& LiveFolders() {
  static std::vector<LiveFolder> folders;
  return folders;
}

void RemoveLiveFolders(int signal) {
  // The default action is restored first, so the raise at the end lets the signal end the process
  // in its usual way instead of entering this handler again.
  std::signal(signal, SIG_DFL);
  std::error_code ignored;
  // A forked child inherits a copy of the list; the owner check keeps a child that crashes from
  // deleting the folder its parent is still using.
  for (const LiveFolder& folder : LiveFolders())
    if (folder.owner == getpid()) std::filesystem::remove_all(folder.path, ignored);
  std::raise(signal);
}

void RemoveLiveFoldersOnSignals() {
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, RemoveLiveFolders);
  for (int signal : crashSignals) std::signal(signal, RemoveLiveFolders);
}
}  // namespace

ScratchFolder::ScratchFolder() : path(MakeTemporaryFolder("brenmoor-test")) {
  // A static local is initialised once, so the first ScratchFolder installs the handlers and later
  // ones skip it.
  static const bool handled = (RemoveLiveFoldersOnSignals(), true);
  (void)handled;
  if (!path.empty()) LiveFolders().push_back({path, getpid()});
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  if (path.empty()) return;
  std::filesystem::remove_all(path, ignored);
  auto& folders = LiveFolders();
  folders.erase(std::remove_if(folders.begin(), folders.end(), [&](const LiveFolder& f) { return f.path == path; }),
                folders.end());
}

GameRun RunGame(const std::string& folder, const std::string& script, const std::string& extraArguments,
                const std::string& environment) {
  const std::string scriptPath = folder + "/test.script";
  // The unnamed stream closes at the end of this statement, so the whole script is on disk before
  // the game opens it.
  std::ofstream(scriptPath) << script;
  const std::string command = environment + " " + std::string(BRENMOOR_GAME_DIR) + "/brenmoor-script --home " + folder + "/home " +
                              extraArguments + " " + scriptPath + " 2>&1";
  GameRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer;
  // The output is drained to its end before pclose waits; a game blocked on a full pipe would
  // otherwise not finish.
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

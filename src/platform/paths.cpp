#include "platform/paths.h"

#include "platform/files.h"

#include <SDL.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

namespace {
std::string gameDir;
std::string userHome;  // set by the script runner and the tests

std::string WithSlash(std::string dir) {
  if (!dir.empty() && dir.back() != '/') dir += '/';
  return dir;
}

std::string XdgDir(const char* variable, const char* fallback) {
  const char* value = std::getenv(variable);
  if (value && *value) return WithSlash(value);
  const char* home = std::getenv("HOME");
  return WithSlash(std::string(home && *home ? home : ".") + "/" + fallback);
}

// The installed layout: the executable in PREFIX/games, its content in
// PREFIX/share/games/brenmoor (the build writes both names into the
// install rules and here, see cmake/Install.cmake).
constexpr const char* installedContent = BRENMOOR_INSTALLED_CONTENT;
// Every game folder holds the item table, so it marks one.
constexpr const char* contentMarker = "itens.dat";

bool HoldsContent(const std::string& dir) { return FileExists(dir + contentMarker); }

std::string InFolder(const std::string& dir, const std::string& name) {
  std::error_code ignored;
  std::filesystem::create_directories(dir, ignored);
  return dir + name;
}
}  // namespace

std::string GameDir() {
  if (gameDir.empty()) {
    char* base = SDL_GetBasePath();
    gameDir = ContentDirFor(base ? base : "./");
    SDL_free(base);
  }
  return gameDir;
}

std::string ContentDirFor(const std::string& executableDir) {
  const std::string beside = WithSlash(executableDir);
  if (HoldsContent(beside)) return beside;
  const std::string installed =
      WithSlash((std::filesystem::path(beside) / installedContent).lexically_normal().string());
  return HoldsContent(installed) ? installed : beside;
}

void SetGameDir(const std::string& dir) { gameDir = WithSlash(dir); }

std::string ContentPath(const std::string& name) {
  std::string path = name;
  for (char& ch : path)
    if (ch == '\\') ch = '/';
  return GameDir() + path;
}

std::string ConfigDir() {
  if (!userHome.empty()) return userHome + "config/brenmoor/";
  return XdgDir("XDG_CONFIG_HOME", ".config") + "brenmoor/";
}

std::string DataDir() {
  if (!userHome.empty()) return userHome + "data/brenmoor/";
  return XdgDir("XDG_DATA_HOME", ".local/share") + "brenmoor/";
}

void SetUserHome(const std::string& dir) { userHome = WithSlash(dir); }

std::string ConfigFile(const std::string& name) { return InFolder(ConfigDir(), name); }
std::string DataFile(const std::string& name) { return InFolder(DataDir(), name); }

namespace {
std::string temporaryHome;

void RemoveTemporaryHome() {
  std::error_code ignored;
  if (!temporaryHome.empty()) std::filesystem::remove_all(temporaryHome, ignored);
}

// A tool stopped from outside (Ctrl-C, a kill, a closed terminal) takes its
// folder with it too, then ends as the signal asks.
void RemoveOnSignal(int signal) {
  std::signal(signal, SIG_DFL);
  RemoveTemporaryHome();
  std::raise(signal);
}
}  // namespace

bool UseTemporaryHome(const std::string& prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
  if (!mkdtemp(pattern.data())) return false;
  if (temporaryHome.empty()) {
    std::atexit(RemoveTemporaryHome);
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, RemoveOnSignal);
  }
  RemoveTemporaryHome();  // a second call replaces the first folder
  temporaryHome = pattern;
  SetUserHome(pattern);
  return true;
}

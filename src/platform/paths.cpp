#include "platform/paths.h"

#include <SDL.h>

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

std::string InFolder(const std::string& dir, const std::string& name) {
  std::error_code ignored;
  std::filesystem::create_directories(dir, ignored);
  return dir + name;
}
}  // namespace

std::string GameDir() {
  if (gameDir.empty()) {
    char* base = SDL_GetBasePath();
    gameDir = WithSlash(base ? base : "./");
    SDL_free(base);
  }
  return gameDir;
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
}  // namespace

bool UseTemporaryHome(const std::string& prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
  if (!mkdtemp(pattern.data())) return false;
  if (temporaryHome.empty()) std::atexit(RemoveTemporaryHome);
  RemoveTemporaryHome();  // a second call replaces the first folder
  temporaryHome = pattern;
  SetUserHome(pattern);
  return true;
}

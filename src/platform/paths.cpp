#include "platform/paths.h"

#include "platform/files.h"

#include <SDL.h>

#include <pwd.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>

namespace {
std::string gameDir;
std::string userHome;  // set by the script runner and the tests

std::string WithSlash(std::string dir) {
  if (!dir.empty() && dir.back() != '/') dir += '/';
  return dir;
}

// The player's home: $HOME, or the password database's when it is unset
// (a service, a bare session).
std::string HomeDir() {
  const char* home = std::getenv("HOME");
  if (home && *home) return home;
  const passwd* entry = getpwuid(getuid());
  if (entry && entry->pw_dir && *entry->pw_dir) return entry->pw_dir;
  return ".";
}

// The desktop's folder convention: a variable that is unset, empty or not
// an absolute path is ignored, and the folder under the home is used.
std::string XdgDir(const char* variable, const char* fallback) {
  const char* value = std::getenv(variable);
  if (value && value[0] == '/') return WithSlash(value);
  return WithSlash(HomeDir() + "/" + fallback);
}

// The installed layout: the executable in PREFIX/games, its content in
// PREFIX/share/games/brenmoor (the build writes both names into the
// install rules and here, see cmake/Install.cmake).
constexpr const char* installedContent = BRENMOOR_INSTALLED_CONTENT;
// Every game folder holds the item table, so it marks one.
constexpr const char* contentMarker = "itens.dat";

bool HoldsContent(const std::string& dir) { return FileExists(dir + contentMarker); }

// A folder that cannot be made is said once, with its cause (a read-only
// home, a file in the way); the game runs on, and each file it then fails
// to write says so too.
std::set<std::string> refused;  // the folders that could not be made

std::string InFolder(const std::string& dir, const std::string& name) {
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error && refused.insert(dir).second)
    std::fprintf(stderr, "brenmoor: cannot make the folder %s: %s\n", dir.c_str(), error.message().c_str());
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

bool InRefusedFolder(const std::string& path) {
  return refused.count(path.substr(0, path.rfind('/') + 1)) > 0;
}

namespace {
std::string temporaryHome;

void RemoveTemporaryHome() {
  std::error_code ignored;
  if (!temporaryHome.empty()) std::filesystem::remove_all(temporaryHome, ignored);
}

// A tool stopped from outside (Ctrl-C, a kill, a closed terminal) or by its
// own crash takes its folder with it too, then ends as the signal asks.
void RemoveOnSignal(int signal) {
  std::signal(signal, SIG_DFL);
  RemoveTemporaryHome();
  std::raise(signal);
}

void RemoveWhenTheProgramEnds() {
  std::atexit(RemoveTemporaryHome);
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, RemoveOnSignal);
  for (int signal : crashSignals) std::signal(signal, RemoveOnSignal);
}

// "prefix-PID-XXXXXX" of a program that has ended without removing it.
bool Orphaned(const std::string& name, const std::string& prefix) {
  if (name.compare(0, prefix.size() + 1, prefix + "-") != 0) return false;
  const char* digits = name.c_str() + prefix.size() + 1;
  char* end = nullptr;
  const long pid = std::strtol(digits, &end, 10);
  if (end == digits || *end != '-' || pid <= 0) return false;
  return kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}
}  // namespace

const int crashSignals[5] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};

std::string MakeTemporaryFolder(const std::string& prefix) {
  std::error_code ignored;
  const std::filesystem::path tmp = std::filesystem::temp_directory_path(ignored);
  for (const auto& entry : std::filesystem::directory_iterator(tmp, ignored))
    if (Orphaned(entry.path().filename().string(), prefix)) std::filesystem::remove_all(entry.path(), ignored);
  std::string pattern = (tmp / (prefix + "-" + std::to_string(getpid()) + "-XXXXXX")).string();
  return mkdtemp(pattern.data()) ? pattern : "";
}

bool UseTemporaryHome(const std::string& prefix) {
  const std::string pattern = MakeTemporaryFolder(prefix);
  if (pattern.empty()) return false;
  if (temporaryHome.empty()) RemoveWhenTheProgramEnds();
  RemoveTemporaryHome();  // a second call replaces the first folder
  temporaryHome = pattern;
  SetUserHome(pattern);
  return true;
}

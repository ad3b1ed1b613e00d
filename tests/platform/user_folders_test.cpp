// Where the player's options and saves go, by the desktop's folder
// convention: an XDG variable counts only as an absolute path, and with no
// HOME at all the home is the password database's, never the current folder.
#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/paths.h"

namespace {
// Sets (or, with nullopt, unsets) an environment variable for one scope.
struct ScopedVariable {
  ScopedVariable(const char* name, std::optional<std::string> value) : name(name) {
    if (const char* old = std::getenv(name)) before = old;
    if (value)
      setenv(name, value->c_str(), 1);
    else
      unsetenv(name);
  }
  ~ScopedVariable() {
    if (before)
      setenv(name, before->c_str(), 1);
    else
      unsetenv(name);
  }
  const char* name;
  std::optional<std::string> before;
};

struct FolderCase {
  const char* what;
  std::optional<std::string> home, configHome, dataHome;
  std::string config, data;  // "~" stands for the password database's home
};

std::string Expand(const std::string& path) {
  if (path.rfind("~", 0) != 0) return path;
  const passwd* entry = getpwuid(getuid());
  return std::string(entry ? entry->pw_dir : "?") + path.substr(1);
}
}  // namespace

TEST(UserFolders, FollowTheDesktopConvention) {
  SetUserHome("");  // the player's real folders, as the game has them
  const FolderCase cases[] = {
      {"absolute XDG folders", "/home/ana", "/srv/conf", "/srv/data", "/srv/conf/brenmoor/", "/srv/data/brenmoor/"},
      {"no XDG folders", "/home/ana", std::nullopt, std::nullopt, "/home/ana/.config/brenmoor/",
       "/home/ana/.local/share/brenmoor/"},
      {"relative XDG folders are ignored", "/home/ana", "conf", "./data", "/home/ana/.config/brenmoor/",
       "/home/ana/.local/share/brenmoor/"},
      {"empty XDG folders are ignored", "/home/ana", "", "", "/home/ana/.config/brenmoor/",
       "/home/ana/.local/share/brenmoor/"},
      {"no HOME", std::nullopt, std::nullopt, std::nullopt, "~/.config/brenmoor/", "~/.local/share/brenmoor/"},
      {"an empty HOME", "", std::nullopt, "rel", "~/.config/brenmoor/", "~/.local/share/brenmoor/"},
  };
  for (const FolderCase& c : cases) {
    SCOPED_TRACE(c.what);
    const ScopedVariable home("HOME", c.home), config("XDG_CONFIG_HOME", c.configHome),
        data("XDG_DATA_HOME", c.dataHome);
    EXPECT_EQ(ConfigDir(), Expand(c.config));
    EXPECT_EQ(DataDir(), Expand(c.data));
  }
}

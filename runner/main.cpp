// brenmoor-script [--seed N] [--home DIR] [--game DIR] [--real-time] [--language ENG|POR] SCRIPT
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/files.h"
#include "runner.h"

// Exit code 2 means that the script never started, for a bad command line as for an unreadable or
// malformed script. A failed check ends with 1 instead.
static int Usage() {
  std::fprintf(stderr, "usage: brenmoor-script [--seed N] [--home DIR] [--game DIR] [--real-time] [--language ENG|POR] SCRIPT\n");
  return 2;
}

int main(int argc, char** argv) {
  RunnerOptions options;
  std::string path;
  for (int i = 1; i < argc; i++) {
    std::string arg = argv[i];
    // An option that is the last word has no value to take; it fails this test, and its leading
    // '-' then sends it to the usage message.
    if ((arg == "--seed" || arg == "--home" || arg == "--game" || arg == "--language") && i + 1 < argc) {
      std::string value = argv[++i];
      if (arg == "--seed") options.seed = static_cast<uint32_t>(std::strtoul(value.c_str(), nullptr, 10));
      if (arg == "--home") options.home = value;
      if (arg == "--game") options.gameDir = value;
      if (arg == "--language") {
        if (value != "ENG" && value != "POR") return Usage();
        options.language = value;
      }
    } else if (arg == "--real-time") {
      options.realTime = true;
    } else if (path.empty() && !arg.empty() && arg[0] != '-') {
      // A second script path also ends in the usage message, since path is no longer empty.
      path = arg;
    } else {
      return Usage();
    }
  }
  if (path.empty()) return Usage();
  std::string text;
  if (!ReadWholeFile(path, text)) {
    std::fprintf(stderr, "brenmoor-script: cannot read %s\n", path.c_str());
    return 2;
  }
  Script script;
  std::string error;
  if (!ParseScript(text, script, error)) {
    std::fprintf(stderr, "brenmoor-script: %s: %s\n", path.c_str(), error.c_str());
    return 2;
  }
  // Never returns, so the runner's pointer to this local script stays valid throughout the game.
  RunScript(script, options);
}

// Runs the real game headless through the script runner, for tests that
// look at what it leaves behind: exit status, messages, pictures, files.
#pragma once

#include <string>

struct GameRun {
  int status = -1;
  std::string output;  // standard output and error together
};

// A fresh folder under /tmp for one test, removed with all it holds when
// the test ends, pass or fail, and when the test program crashes or is
// stopped by a signal.
struct ScratchFolder {
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  std::string path;
};
// environment: "NAME=value ..." put before the command.
GameRun RunGame(const std::string& folder, const std::string& script, const std::string& extraArguments = "",
                const std::string& environment = "");
std::string ReadText(const std::string& path);
// Plays the real game headless in a child process, in a window, with the
// player's files under folder/home, calling hand after every frame; the
// hand ends the child with EndProgram. Returns the child's exit status, or
// -1 when it did not exit on its own.
int PlayInChild(const std::string& folder, void (*hand)(), unsigned seed);
// Width and height of a PNG, or 0 x 0 when it cannot be read.
void PngSize(const std::string& path, int& width, int& height);

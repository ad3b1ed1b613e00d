// The window and the ways the game ends, played through the real game: an
// option changed in play is kept however the game ends, the window keeps
// its size and place across F3 and across runs, and a home where the
// player's folder cannot be made is named once while the game plays on.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "frontend/window_place_file.h"
#include "frontend/options_file.h"
#include "platform/pixmap.h"
#include "run_game.h"

namespace fs = std::filesystem;

namespace {
// From the title to the first room, then the in-game menu.
const std::string toTheGameMenu = "window\nframes 700\nclick 424 235\nframes 120\nclick 690 320\nframes 2\n"
                                  "click 424 580\nframes 3\nexpect screen play\nkey ESC\nframes 2\n"
                                  "expect gameMenuOpen 1\n";

std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

void ExpectPictureSize(const std::string& png, int width, int height) {
  int w = 0, h = 0;
  PngSize(png, w, h);
  EXPECT_EQ(w, width) << png;
  EXPECT_EQ(h, height) << png;
}

bool Ignored(int signal) {
  struct sigaction now {};
  return sigaction(signal, nullptr, &now) == 0 && now.sa_handler == SIG_IGN;
}
}  // namespace

TEST(WindowAndEnds, AnOptionChangedInPlayIsKeptWhenTheWindowIsClosedOrTheGameIsStopped) {
  const ScratchFolder scratch;
  const std::string& dir = scratch.path;
  const std::string config = dir + "/home/config/brenmoor";
  for (const char* end : {"close", "signal TERM", "signal HUP"}) {
    SCOPED_TRACE(end);
    if (std::string(end) == "signal HUP" && Ignored(SIGHUP)) continue;  // as under nohup: the game may not take it
    fs::remove_all(dir + "/home");
    // The music slider dragged in the menu, still held when the game ends:
    // only the end can keep it. The flag is kept the moment it is pressed.
    GameRun run = RunGame(dir, toTheGameMenu + "click 45 594\nframes 2\nexpect language POR\n"
                                               "mouse 790 557\ndown left\nframes 2\nexpect musicVolume 0.5\n" + end + "\n");
    ASSERT_EQ(run.status, 0) << run.output;
    const OptionValues kept = DecodeOptions(ReadText(config + "/options.dat"));
    EXPECT_EQ(kept.language, "POR");
    EXPECT_NEAR(kept.musicVolume, 0.5f, 1e-5);
    // Every write finished: no temporary is left beside the files.
    EXPECT_EQ(FilesIn(config), (std::vector<std::string>{"options.dat", "window.dat"}));
  }
}

TEST(WindowAndEnds, TheWindowKeepsItsSizeAndPlaceThroughF3TwiceAndTheNextRun) {
  const ScratchFolder scratch;
  const std::string& dir = scratch.path;
  GameRun run = RunGame(dir, "window\nframes 700\nresize 1000 700\nframes 1\nkey F3\nframes 2\nexpect fullScreen 1\n"
                             "window-shot " + dir + "/full.png\nkey F3\nframes 2\nexpect fullScreen 0\n"
                             "window-shot " + dir + "/back.png\nclose\n");
  ASSERT_EQ(run.status, 0) << run.output;
  ExpectPictureSize(dir + "/full.png", 1024, 768);  // the desktop of the headless display
  ExpectPictureSize(dir + "/back.png", 1000, 700);
  WindowPlace place;
  ASSERT_TRUE(DecodeWindowPlace(ReadText(dir + "/home/config/brenmoor/window.dat"), place));
  // Where the first window was centred on the 1024 x 768 desktop; centred
  // anew at its new size it would lie at (12, 34).
  EXPECT_EQ(place.x, 96);
  EXPECT_EQ(place.y, 67);
  EXPECT_EQ(place.width, 1000);
  EXPECT_EQ(place.height, 700);

  GameRun next = RunGame(dir, "frames 10\nexpect fullScreen 0\nwindow-shot " + dir + "/next.png\n");
  ASSERT_EQ(next.status, 0) << next.output;
  ExpectPictureSize(dir + "/next.png", 1000, 700);

  // A damaged place is said so, and the window opens at its first place.
  std::ofstream(dir + "/home/config/brenmoor/window.dat") << "96 67 wide\n";
  GameRun damaged = RunGame(dir, "frames 10\nwindow-shot " + dir + "/first.png\n");
  ASSERT_EQ(damaged.status, 0) << damaged.output;
  EXPECT_NE(damaged.output.find("warning: the window file " + dir + "/home/config/brenmoor/window.dat is damaged"),
            std::string::npos)
      << damaged.output;
  ExpectPictureSize(dir + "/first.png", 832, 634);
}

// Every screen pixel shows as a whole square of the window at a whole
// scale, the borders around it black: nothing blurred, nothing lost.
TEST(WindowAndEnds, TheScreenFillsTheWindowByWholeSquaresWithBlackBorders) {
  const ScratchFolder scratch;
  const std::string& dir = scratch.path;
  const struct {
    int width, height, scale, left, top;
  } sizes[] = {{1664, 1268, 2, 0, 0}, {1000, 700, 1, 84, 33}, {2600, 1950, 3, 52, 24}};
  std::string script = "window\nframes 700\n";
  for (const auto& size : sizes) {
    const std::string name = dir + "/" + std::to_string(size.width);
    script += "resize " + std::to_string(size.width) + " " + std::to_string(size.height) + "\nframes 1\nshot " +
              name + "-screen.png\nwindow-shot " + name + "-window.png\n";
  }
  GameRun run = RunGame(dir, script);
  ASSERT_EQ(run.status, 0) << run.output;
  for (const auto& size : sizes) {
    SCOPED_TRACE(size.width);
    const std::string name = dir + "/" + std::to_string(size.width);
    PixelMap screen, window;
    std::string error;
    ASSERT_TRUE(LoadPixelMap(name + "-screen.png", screen, error)) << error;
    ASSERT_TRUE(LoadPixelMap(name + "-window.png", window, error)) << error;
    ASSERT_EQ(window.width, size.width);
    ASSERT_EQ(window.height, size.height);
    int wrong = 0;
    for (int y = 0; y < size.height; y++)
      for (int x = 0; x < size.width; x++) {
        const int sx = (x - size.left) / size.scale, sy = (y - size.top) / size.scale;
        const bool inside = x >= size.left && y >= size.top && sx < screen.width && sy < screen.height;
        const uint32_t want = inside ? screen.pixels[static_cast<size_t>(sy) * screen.width + sx] : 0;
        wrong += window.pixels[static_cast<size_t>(y) * size.width + x] != want;
      }
    EXPECT_EQ(wrong, 0);
  }
}

TEST(WindowAndEnds, AConfigFolderThatCannotBeMadeIsNamedOnceWithItsCauseAndTheGamePlaysOn) {
  const ScratchFolder scratch;
  const std::string& dir = scratch.path;
  fs::create_directories(dir + "/home");
  std::ofstream(dir + "/home/config") << "a file where the folder should be\n";
  GameRun run = RunGame(dir, "window\nframes 700\nclick 45 594\nframes 2\nkey F3\nframes 2\nexpect language POR\n"
                             "expect screen title\nclose\n");
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string said = "cannot make the folder " + dir + "/home/config/brenmoor/: Not a directory";
  const size_t first = run.output.find(said);
  ASSERT_NE(first, std::string::npos) << run.output;
  EXPECT_EQ(run.output.find(said, first + 1), std::string::npos) << run.output;
  // The options written at the flag, at F3 and at the end fail for that
  // cause alone: nothing else is said of them.
  EXPECT_EQ(run.output.find("cannot write"), std::string::npos) << run.output;
}

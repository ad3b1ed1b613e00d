// The runner's new-game: the same camp, in state and in picture, as a
// player's clicks through the logo, the title and the story reach, in both
// display modes and both languages.
#include <gtest/gtest.h>

#include <string>

#include "run_game.h"

namespace {
// The camp's first frame and the one five frames on, as state and picture.
std::string Camp(const std::string& opening) {
  const ScratchFolder scratch;
  const std::string& dir = scratch.path;
  const GameRun run = RunGame(dir, opening + "state " + dir + "/0.json\nshot " + dir + "/0.png\nframes 5\nstate " + dir +
                                       "/5.json\nshot " + dir + "/5.png\n");
  EXPECT_EQ(run.status, 0) << run.output;
  return ReadText(dir + "/0.json") + ReadText(dir + "/0.png") + ReadText(dir + "/5.json") + ReadText(dir + "/5.png");
}
}  // namespace

TEST(NewGame, ReachesTheCampAsThePlayersClicksDo) {
  const struct {
    const char* command;
    const char* clicks;  // the game's area is at (96, 67) in full screen, (8, 8) in a window
  } cases[] = {
      {"new-game\n", "window\nframes 700\nclick 424 235\nframes 120\nclick 424 580\n"},
      {"new-game fullscreen portuguese\n",
       "fullscreen\nframes 700\nclick 133 653\nframes 2\nclick 512 294\nframes 120\nclick 512 639\n"},
  };
  for (const auto& c : cases) {
    const std::string fast = Camp(c.command);
    EXPECT_GT(fast.size(), 1000u) << c.command;
    EXPECT_TRUE(fast == Camp(c.clicks)) << c.command;
  }
}

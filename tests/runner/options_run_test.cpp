// The option controls on the title, played through the real game: the
// language flag and the music slider change the values, and leaving the
// title keeps them in the options file for the next start.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "frontend/options_file.h"
#include "run_game.h"

static nlohmann::json ReadState(const std::string& path) { return nlohmann::json::parse(ReadText(path)); }

TEST(OptionControls, FlagAndSliderChangesSurviveARestart) {
  const ScratchFolder scratch;
  const std::string& dir = scratch.path;
  // Music slider: the track spans screen y 507..607 at x 785..795 in a window.
  const std::string first = "window\nframes 700\n"
                            "click 45 594\nframes 2\n"            // Portuguese flag
                            "mouse 790 557\ndown left\nframes 1\n"  // press mid-track: half volume
                            "state " + dir + "/half.json\n"
                            "mouse 790 587\nframes 1\nup left\nframes 2\n"  // drag 30 rows down
                            "state " + dir + "/dragged.json\nshot " + dir + "/title_por.png\n"
                            "key ESC\nframes 120\n";
  GameRun run = RunGame(dir, first);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NEAR(ReadState(dir + "/half.json")["musicVolume"].get<double>(), 0.5, 1e-5);
  nlohmann::json dragged = ReadState(dir + "/dragged.json");
  EXPECT_NEAR(dragged["musicVolume"].get<double>(), 0.2, 1e-5);
  EXPECT_EQ(dragged["language"], "POR");
  EXPECT_EQ(dragged["cursorFrame"], 0);

  const std::string written = ReadText(dir + "/home/config/brenmoor/options.dat");
  ASSERT_EQ(written.size(), optionsFileSize);
  OptionValues back = DecodeOptions(written);
  EXPECT_EQ(back.language, "POR");
  EXPECT_NEAR(back.musicVolume, 0.2f, 1e-5);
  EXPECT_FLOAT_EQ(back.soundVolume, 0.5f);

  GameRun second = RunGame(dir, "frames 700\nstate " + dir + "/again.json\n");
  ASSERT_EQ(second.status, 0) << second.output;
  nlohmann::json again = ReadState(dir + "/again.json");
  EXPECT_EQ(again["language"], "POR");
  EXPECT_NEAR(again["musicVolume"].get<double>(), 0.2, 1e-5);
  EXPECT_EQ(again["slotPage"]["captions"][0], "Vazio");
}

TEST(OptionControls, SoundSliderDraggedToTheBottomMutesAndClampsAtTheTop) {
  const ScratchFolder scratch;
  const std::string& dir = scratch.path;
  // Sound slider: x 750..760. Pressing near the top and pulling far above
  // the track keeps the pointer on it, so the volume stops at full.
  const std::string script = "window\nframes 700\n"
                             "mouse 755 517\ndown left\nframes 1\n"
                             "mouse 755 400\nframes 2\nup left\nframes 2\n"
                             "state " + dir + "/top.json\n"
                             "mouse 755 557\ndown left\nframes 1\nmouse 755 700\nframes 3\nup left\nframes 2\n"
                             "state " + dir + "/bottom.json\nshot " + dir + "/muted.png\n";
  GameRun run = RunGame(dir, script);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NEAR(ReadState(dir + "/top.json")["soundVolume"].get<double>(), 1.0, 1e-5);
  EXPECT_NEAR(ReadState(dir + "/bottom.json")["soundVolume"].get<double>(), 0.0, 1e-5);
}

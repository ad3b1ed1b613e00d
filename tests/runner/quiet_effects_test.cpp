// With the effects volume at 0 nothing but the music is heard: the studio
// logo's sounds and the heartbeat follow the effects volume too, at their
// own share of it.
#include <gtest/gtest.h>

#include <cstdio>

#include <nlohmann/json.hpp>

#include "run_game.h"

static double EffectVolume(const std::string& path) {
  return nlohmann::json::parse(ReadText(path))["effectVolume"].get<double>();
}

TEST(QuietEffects, TheLogoAndTheHeartbeatFollowTheEffectsVolume) {
  const ScratchFolder scratch;
  const std::string& dir = scratch.path;
  // The title's sound slider pulled down to 0, kept in the options file.
  GameRun muting = RunGame(dir, "window\nframes 700\nmouse 755 557\ndown left\nframes 1\nmouse 755 700\n"
                                "frames 3\nup left\nframes 2\nkey ESC\nframes 120\n");
  ASSERT_EQ(muting.status, 0) << muting.output;
  const struct {
    const char* name;
    const char* script;  // after the start
    double loud, muted;  // the volume of the last effect at 0.5 and at 0
  } cases[] = {
      {"logo", "frames 5\n", 0.5, 0.0},
      // The camp: the heart beats within a second; nothing else sounds.
      {"heartbeat", "frames 700\nclick 424 235\nframes 120\nclick 424 580\nframes 100\n", 0.25, 0.0},
  };
  auto expectVolumes = [&](bool muted) {
    for (const auto& c : cases) {
      const std::string state = dir + "/" + c.name + ".json";
      GameRun run = RunGame(dir, std::string("window\n") + c.script + "state " + state + "\n");
      ASSERT_EQ(run.status, 0) << run.output;
      EXPECT_DOUBLE_EQ(EffectVolume(state), muted ? c.muted : c.loud) << c.name << (muted ? " muted" : "");
    }
  };
  expectVolumes(true);
  std::remove((dir + "/home/config/brenmoor/options.dat").c_str());  // the defaults again
  expectVolumes(false);
}

// The real game started headless: the loading screen, the title, the
// display switch, the options file and the start-up errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "frontend/options_file.h"
#include "run_game.h"

namespace fs = std::filesystem;

static nlohmann::json ReadState(const std::string& path) { return nlohmann::json::parse(ReadText(path)); }

TEST(StartUp, ShowsTheLoadingScreenThenReachesTheTitle) {
  const ScratchFolder scratch;
  const std::string& dir = scratch.path;
  GameRun run = RunGame(dir, "window\nstate " + dir + "/first.json\nframes 700\nstate " + dir + "/title.json\nshot " +
                                 dir + "/title.png\n");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(ReadState(dir + "/first.json")["screen"], "loading");
  nlohmann::json title = ReadState(dir + "/title.json");
  EXPECT_EQ(title["screen"], "title");
  EXPECT_EQ(title["player"], nullptr);
  int w, h;
  PngSize(dir + "/title.png", w, h);
  EXPECT_EQ(w, 832);
  EXPECT_EQ(h, 634);
}

TEST(StartUp, FirstStartUsesTheDefaultsAndF3SwitchesTheDisplayBothWays) {
  const ScratchFolder scratch;
  const std::string& dir = scratch.path;
  const std::string script = "frames 700\nstate " + dir + "/a.json\nshot " + dir + "/a.png\nkey F3\nframes 2\nshot " +
                             dir + "/b.png\nstate " + dir + "/b.json\nkey F3\nframes 2\nshot " + dir + "/c.png\n";
  GameRun run = RunGame(dir, script);
  ASSERT_EQ(run.status, 0) << run.output;
  nlohmann::json a = ReadState(dir + "/a.json");
  EXPECT_EQ(a["fullScreen"], 1);
  EXPECT_EQ(a["language"], "ENG");
  EXPECT_EQ(a["soundVolume"], 0.5);
  EXPECT_NEAR(a["musicVolume"].get<double>(), 0.3, 1e-6);
  EXPECT_EQ(ReadState(dir + "/b.json")["originX"], 8);
  const struct {
    const char* shot;
    int w, h;
  } shots[] = {{"/a.png", 1024, 768}, {"/b.png", 832, 634}, {"/c.png", 1024, 768}};
  for (const auto& s : shots) {
    int w, h;
    PngSize(dir + s.shot, w, h);
    EXPECT_EQ(w, s.w) << s.shot;
    EXPECT_EQ(h, s.h) << s.shot;
  }
}

TEST(StartUp, ReadsTheOptionsFileAndEscapeOnTheTitleWritesItBack) {
  const ScratchFolder scratch;
  const std::string& dir = scratch.path;
  const std::string config = dir + "/home/config/brenmoor";
  fs::create_directories(config);
  std::ofstream(config + "/options.dat", std::ios::binary) << EncodeOptions({0.1f, 0.9f, 0, "POR"});
  GameRun run = RunGame(dir, "frames 700\nstate " + dir + "/s.json\nkey ESC\nframes 120\n");
  ASSERT_EQ(run.status, 0) << run.output;
  nlohmann::json s = ReadState(dir + "/s.json");
  EXPECT_EQ(s["fullScreen"], 0);
  EXPECT_EQ(s["language"], "POR");
  EXPECT_NEAR(s["soundVolume"].get<double>(), 0.1, 1e-6);
  const std::string written = ReadText(config + "/options.dat");
  ASSERT_EQ(written.size(), 15u);
  OptionValues back = DecodeOptions(written);
  EXPECT_EQ(back.language, "POR");
  EXPECT_EQ(back.fullScreen, 0);
  EXPECT_FLOAT_EQ(back.musicVolume, 0.9f);
}

TEST(StartUp, AMissingContentFileStopsWithOneLineNamingIt) {
  const ScratchFolder scratch;
  const std::string& dir = scratch.path;
  const std::string game = dir + "/game";
  fs::copy(BRENMOOR_GAME_DIR, game, fs::copy_options::recursive);
  for (const char* file : {"images/moeda.bmp", "augusta.ttf", "itens.dat"}) {
    fs::remove(game + "/" + file);
    GameRun run = RunGame(dir, "frames 10\n", "--game " + game);
    EXPECT_NE(run.status, 0) << file;
    EXPECT_NE(run.output.find(file), std::string::npos) << run.output;
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    fs::copy(std::string(BRENMOOR_GAME_DIR) + "/" + file, game + "/" + file);  // back for the next one
  }
}

TEST(StartUp, AMissingSoundIsOnlyWarnedAbout) {
  const ScratchFolder scratch;
  const std::string& dir = scratch.path;
  const std::string game = dir + "/game";
  fs::copy(BRENMOOR_GAME_DIR, game, fs::copy_options::recursive);
  fs::remove(game + "/sounds/clique_v1.ogg");
  std::ofstream(game + "/sounds/miss_v1.ogg", std::ios::trunc) << "not a sound";
  GameRun run = RunGame(dir, "window\nframes 700\nexpect screen title\n", "--game " + game);
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("warning: cannot read " + game + "/sounds/clique_v1.ogg"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("sounds/miss_v1.ogg"), std::string::npos) << run.output;
}

TEST(Rooms, AMissingRoomStopsTheGameNamingIt) {
  const ScratchFolder scratch;
  const std::string& dir = scratch.path;
  const std::string game = dir + "/game";
  fs::copy(BRENMOOR_GAME_DIR, game, fs::copy_options::recursive);
  fs::remove(game + "/maps/map_1.dat");
  GameRun run = RunGame(dir, "window\nframes 700\nclick 424 235\nframes 120\nclick 424 580\nframes 5\n",
                        "--game " + game);
  EXPECT_NE(run.status, 0);
  EXPECT_NE(run.output.find("mapa_1_0\n"), std::string::npos) << run.output;
}

TEST(StartUp, WithoutASoundCardTheGameRunsSilently) {
  const ScratchFolder scratch;
  const std::string& dir = scratch.path;
  GameRun run = RunGame(dir, "window\nframes 700\nexpect screen title\n", "", "SDL_AUDIODRIVER=no-such-card");
  EXPECT_EQ(run.status, 0) << run.output;
}

TEST(ScriptRunner, AMalformedScriptIsRefusedNamingTheLine) {
  const ScratchFolder scratch;
  const std::string& dir = scratch.path;
  GameRun run = RunGame(dir, "frames 5\nclick 3\n");
  EXPECT_NE(run.status, 0);
  EXPECT_NE(run.output.find("line 2"), std::string::npos) << run.output;
}

TEST(ScriptRunner, AFailedCheckFailsTheRun) {
  const ScratchFolder scratch;
  const std::string& dir = scratch.path;
  GameRun run = RunGame(dir, "window\nframes 3\nexpect screen title\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("line 3: screen is logo, not title"), std::string::npos) << run.output;
}

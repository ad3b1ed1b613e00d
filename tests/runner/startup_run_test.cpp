// The real game started headless: the loading screen, the title, the
// display switch, the options file and the start-up errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <vector>
#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include "frontend/options_file.h"
#include "run_game.h"

namespace fs = std::filesystem;

// A state file that was not written reads as empty text, which the parser rejects with an
// exception, so the test fails here rather than on a later comparison.
static nlohmann::json ReadState(const std::string& path) { return nlohmann::json::parse(ReadText(path)); }

TEST(StartUp, ShowsTheLoadingScreenThenReachesTheTitle) {
  const ScratchFolder scratch;
  const std::string& dir = scratch.path;
  // The first state is taken before any frame has been asked for, which catches the loading
  // screen; the 700 frames then carry the game to the title.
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
  // There is no window line, so the display mode comes from the game's own default. Two frames
  // pass between each F3 and its picture, so the loop can act on the key and draw at the new size.
  const std::string script = "frames 700\nstate " + dir + "/a.json\nshot " + dir + "/a.png\nkey F3\nframes 2\nshot " +
                             dir + "/b.png\nstate " + dir + "/b.json\nkey F3\nframes 2\nshot " + dir + "/c.png\n";
  GameRun run = RunGame(dir, script);
  ASSERT_EQ(run.status, 0) << run.output;
  nlohmann::json a = ReadState(dir + "/a.json");
  EXPECT_EQ(a["fullScreen"], 1);
  EXPECT_EQ(a["language"], "ENG");
  EXPECT_EQ(a["soundVolume"], 0.5);
  // 0.3 has no exact binary form, so it needs a tolerance; 0.5 above is exact and can be compared
  // directly.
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
  // RunGame passes this home folder to the game. It has to exist beforehand, since opening a file
  // for writing does not create its folders.
  fs::create_directories(config);
  // The values differ from the defaults (0.5, 0.3, 1 and ENG), so a game that ignored the file
  // could not pass.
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

namespace {
// How a content file can be damaged, done to a copy of the game folder. A
// pipe is never written to: a reader that opened it would wait for good.
enum class Damage { Missing, Empty, Garbage, CutShort, Folder, CutToAThird, Pipe, Oversized, OneByteChanged, Noise };

// A whole 34 x 24 picture of random colours (a BMP, 24 bits a pixel).
std::string NoisePicture() {
  const int w = 34, h = 24, row = (w * 3 + 3) / 4 * 4, size = 54 + row * h;
  auto le = [](uint32_t v, int n) {
    std::string bytes;
    for (int i = 0; i < n; i++) bytes += static_cast<char>(v >> (8 * i));
    return bytes;
  };
  std::string bmp = "BM" + le(size, 4) + le(0, 4) + le(54, 4) + le(40, 4) + le(w, 4) + le(h, 4) + le(1, 2) +
                    le(24, 2) + le(0, 4) + le(row * h, 4) + le(2835, 4) + le(2835, 4) + le(0, 4) + le(0, 4);
  std::mt19937 random(7);
  for (int i = 0; i < row * h; i++) bmp += static_cast<char>(random());
  return bmp;
}

void DamageFile(const std::string& path, Damage damage) {
  std::string bytes = ReadText(path);
  fs::remove(path);
  switch (damage) {
    case Damage::Missing: break;
    case Damage::Empty: std::ofstream(path, std::ios::binary).flush(); break;
    case Damage::Garbage: std::ofstream(path, std::ios::binary) << std::string("\x89PNG\x01\xff\x00 not what it was", 24); break;
    case Damage::CutShort: std::ofstream(path, std::ios::binary) << bytes.substr(0, bytes.size() / 2); break;
    case Damage::CutToAThird: std::ofstream(path, std::ios::binary) << bytes.substr(0, bytes.size() / 3); break;
    case Damage::Folder: fs::create_directories(path); break;
    case Damage::Pipe: mkfifo(path.c_str(), 0644); break;
    case Damage::Oversized:  // two gigabytes that take no room on the disk
      std::ofstream(path, std::ios::binary) << bytes;
      fs::resize_file(path, uintmax_t{2} << 30);
      break;
    case Damage::Noise: std::ofstream(path, std::ios::binary) << NoisePicture(); break;
    case Damage::OneByteChanged:
      bytes[bytes.size() * 2 / 3] ^= 0x10;
      std::ofstream(path, std::ios::binary) << bytes;
      break;
  }
}

// A copy of the game whose files are damaged one at a time and mended after.
struct DamagedGame {
  ScratchFolder scratch;
  std::string game = scratch.path + "/game";
  DamagedGame() { fs::copy(BRENMOOR_GAME_DIR, game, fs::copy_options::recursive); }
  GameRun Run(const std::string& file, Damage damage, const std::string& script) {
    DamageFile(game + "/" + file, damage);
    // A game that hangs on a file is ended, and fails the test.
    GameRun run = RunGame(scratch.path, script, "--game " + game, "timeout -s KILL 20");
    fs::remove_all(game + "/" + file);
    fs::copy(std::string(BRENMOOR_GAME_DIR) + "/" + file, game + "/" + file);
    return run;
  }
};
}  // namespace

// Every content file the game reads at start-up, damaged in every way: the
// game stops with one line naming the file and a non-zero status.
TEST(StartUp, AMissingOrDamagedContentFileStopsWithOneLineNamingIt) {
  DamagedGame copy;
  const struct {
    const char* file;
    Damage damage;
  } cases[] = {
      {"images/moeda.bmp", Damage::Missing},      {"images/moeda.bmp", Damage::Garbage},
      {"images/mouse.bmp", Damage::CutShort},     {"augusta.ttf", Damage::Missing},
      {"augusta.ttf", Damage::Garbage},           {"augusta.ttf", Damage::Empty},
      {"itens.dat", Damage::Missing},             {"itens.dat", Damage::Empty},
      {"itens.dat", Damage::Garbage},             {"itens.dat", Damage::CutShort},
      {"itens.dat", Damage::Folder},              {"sounds/clique_v1.ogg", Damage::Missing},
      {"sounds/miss_v1.ogg", Damage::Garbage},    {"sounds/intro.ogg", Damage::Empty},
      // Never waited on, never read past a size of its kind, never handed
      // to a reader of another kind.
      {"augusta.ttf", Damage::Pipe},              {"augusta.ttf", Damage::Folder},
      {"augusta.ttf", Damage::CutToAThird},       {"augusta.ttf", Damage::Oversized},
      {"itens.dat", Damage::Pipe},                {"itens.dat", Damage::Oversized},
      {"images/moeda.bmp", Damage::Pipe},         {"images/moeda.bmp", Damage::Oversized},
      {"sounds/clique_v1.ogg", Damage::Pipe},     {"sounds/clique_v1.ogg", Damage::Folder},
      {"sounds/clique_v1.ogg", Damage::CutShort}, {"sounds/clique_v1.ogg", Damage::Oversized},
      {"sounds/miss_v1.ogg", Damage::OneByteChanged},
      {"sounds/intro.ogg", Damage::Pipe},         {"sounds/intro.ogg", Damage::CutShort},
      {"sounds/intro.ogg", Damage::Oversized},    {"maps/mini_map_1.dat", Damage::Missing},
      {"maps/mini_map_1.dat", Damage::Empty},     {"maps/mini_map_1.dat", Damage::CutShort},
      {"maps/mini_map_1.dat", Damage::Garbage},   {"maps/mini_map_1.dat", Damage::Pipe},
      {"maps/mini_map_1.dat", Damage::Noise},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " damaged in way " + std::to_string(static_cast<int>(c.damage)));
    GameRun run = copy.Run(c.file, c.damage, "frames 10\n");
    EXPECT_NE(run.status, 0);
    // The game's own line; a picture library may add one of its own before
    // it (libpng names what it found wrong in a damaged PNG).
    std::vector<std::string> ours;
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);)
      if (line.rfind("libpng ", 0) != 0) ours.push_back(line);
    ASSERT_EQ(ours.size(), 1u) << run.output;
    EXPECT_EQ(ours[0].rfind("brenmoor: ", 0), 0u) << run.output;
    EXPECT_NE(ours[0].find(c.file), std::string::npos) << run.output;
  }
}

// A room's files are read when it is entered: a missing or damaged one stops
// the game there, naming it.
TEST(Rooms, AMissingOrDamagedRoomStopsTheGameNamingIt) {
  DamagedGame copy;
  // Each message must contain both the says text and the file name. The newline after mapa_1_0
  // requires the name to end its line, so a longer name such as mapa_1_01 would not match.
  const struct {
    const char* file;
    Damage damage;
    const char* says;
  } cases[] = {
      {"maps/map_1.dat", Damage::Missing, "mapa_1_0\n"},
      {"maps/map_1.dat", Damage::Garbage, "mapa_1_0\n"},
      {"maps/map_1.map", Damage::Missing, "maps/map_1.map"},
      {"maps/map_1.map", Damage::CutShort, "maps/map_1.map"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    // The first click leaves the title and the second, 120 frames later, leaves the story page,
    // which brings the game into the first room where the files are read.
    GameRun run = copy.Run(c.file, c.damage, "window\nframes 700\nclick 424 235\nframes 120\nclick 424 580\nframes 5\n");
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(c.file), std::string::npos) << run.output;
  }
}

// A damaged options file is no reason to stop: the defaults are used, and
// standard error says which file was damaged.
TEST(StartUp, ADamagedOptionsFileFallsBackToTheDefaultsAndSaysSo) {
  const ScratchFolder scratch;
  const std::string& dir = scratch.path;
  const std::string config = dir + "/home/config/brenmoor", path = config + "/options.dat";
  // The cut file keeps 9 of its 15 bytes. The random one is 8 + 4 + 3 = 15 bytes, the length of a
  // valid file, so its size alone cannot give it away.
  const struct {
    const char* what;
    std::function<void()> make;
  } cases[] = {
      {"empty", [&] { std::ofstream(path, std::ios::binary).flush(); }},
      {"cut short", [&] { std::ofstream(path, std::ios::binary) << EncodeOptions({0.1f, 0.9f, 0, "POR"}).substr(0, 9); }},
      {"random bytes", [&] { std::ofstream(path, std::ios::binary) << std::string(8, '\xff') + "\x05\x06\x07\x08xyz"; }},
      {"oversized", [&] { std::ofstream(path, std::ios::binary) << std::string(1 << 20, 'x'); }},
      {"a folder", [&] { fs::create_directories(path); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears what the previous case or run left, then rebuilds the folder, since the file-writing
    // cases need it to exist.
    fs::remove_all(config);
    fs::create_directories(config);
    c.make();
    GameRun run = RunGame(dir, "frames 10\nstate " + dir + "/s.json\n");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("warning: the options file " + path + " is damaged"), std::string::npos) << run.output;
    nlohmann::json s = ReadState(dir + "/s.json");
    EXPECT_EQ(s["language"], "ENG");
    // The cut file was made from a music volume of 0.9 and POR, so finding 0.3 and ENG shows that
    // nothing half read was kept.
    EXPECT_NEAR(s["musicVolume"].get<double>(), 0.3, 1e-6);
  }
}

TEST(StartUp, WithoutASoundCardTheGameRunsSilently) {
  const ScratchFolder scratch;
  const std::string& dir = scratch.path;
  // SDL takes its audio driver from this variable, and an unknown name makes opening the sound
  // fail. The script's own expect line checks the title, and a failed check would show in the exit
  // status.
  GameRun run = RunGame(dir, "window\nframes 700\nexpect screen title\n", "", "SDL_AUDIODRIVER=no-such-card");
  EXPECT_EQ(run.status, 0) << run.output;
}

TEST(ScriptRunner, AMalformedScriptIsRefusedNamingTheLine) {
  const ScratchFolder scratch;
  const std::string& dir = scratch.path;
  // The first line is valid and the second lacks its Y, so the message must point past the first
  // line.
  GameRun run = RunGame(dir, "frames 5\nclick 3\n");
  EXPECT_NE(run.status, 0);
  EXPECT_NE(run.output.find("line 2"), std::string::npos) << run.output;
}

TEST(ScriptRunner, AFailedCheckFailsTheRun) {
  const ScratchFolder scratch;
  const std::string& dir = scratch.path;
  // Three frames are too few to reach the title, so the check is bound to fail. Status 1 tells
  // this apart from a crash, which RunGame reports as -1.
  GameRun run = RunGame(dir, "window\nframes 3\nexpect screen title\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("line 3: screen is logo, not title"), std::string::npos) << run.output;
}

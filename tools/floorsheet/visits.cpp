#include "visits.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace {

// What the first-start pages need: the title's New Game, the story's start;
// then the fresh game is saved, to start every floor from it.
const char* const kNewGame =
    "window\n"
    "frames 700\n"
    "click 424 235\n"
    "frames 120\n"
    "click 424 580\n"
    "frames 5\n"
    "save 1\n"
    "frames 2\n";

// Entering a new floor fades the room in (112 frames, nothing moves) and
// then shows the floor's name over it. Going into the same room again at
// once clears the name while the monsters still stand where they began.
// Each floor starts from the saved game: a fresh castle, and a hero at full
// strength who does not die on the deep floors before the shots are taken.
std::string EnterFloor(const std::string& map) {
  return "load 1\nframes 2\ngoto " + map + " 0\nframes 116\n";
}

// Within a floor the room is drawn two frames after the goto; shooting soon
// shows it as it was entered.
std::string EnterRoom(const std::string& map) { return "goto " + map + " 0\nframes 4\n"; }

// The shot is only worth having with the hero alive in the room wanted.
std::string CheckAndShoot(const std::string& map, const std::string& shot) {
  return "expect screen play\nexpect currentMap " + map + "\nexpect gameMenuOpen 0\nshot " + shot + "\n";
}

// A shell word: the paths come from our own arguments, but may hold spaces.
std::string Quoted(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

}  // namespace

std::string ShotPath(const std::string& shotDir, int map) { return shotDir + "/room_" + std::to_string(map) + ".png"; }

std::string StatePath(const std::string& shotDir) { return shotDir + "/state.json"; }

std::string VisitScript(const std::vector<FloorRoom>& rooms, const std::string& shotDir) {
  // Floor by floor, so each floor is entered once.
  std::vector<FloorRoom> order = rooms;
  std::stable_sort(order.begin(), order.end(), [](const FloorRoom& a, const FloorRoom& b) { return a.floor < b.floor; });
  std::string script = kNewGame;
  for (size_t i = 0; i < order.size(); i++) {
    const std::string map = std::to_string(order[i].map);
    if (i == 0 || order[i].floor != order[i - 1].floor) script += EnterFloor(map);
    script += EnterRoom(map) + CheckAndShoot(map, ShotPath(shotDir, order[i].map));
  }
  return script + "state " + StatePath(shotDir) + "\n";
}

bool RunVisits(const std::string& gameDir, const std::string& workDir, const std::string& script) {
  const std::string scriptPath = workDir + "/visits.script";
  std::ofstream(scriptPath) << script;
  // The child inherits these: no window and no sound device.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const std::string command = Quoted(gameDir + "/brenmoor-script") + " --home " + Quoted(workDir + "/home") +
                              " --game " + Quoted(gameDir) + " " + Quoted(scriptPath);
  return std::system(command.c_str()) == 0;
}

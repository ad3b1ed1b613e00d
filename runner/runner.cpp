#include "runner.h"

#include <algorithm>
#include <fcntl.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "frame/main_loop.h"
#include "platform/display.h"
#include "platform/fatal.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/paths.h"
#include "items/inventory.h"
#include "items/item_lookup.h"
#include "persistence/save_fields.h"
#include "persistence/save_game.h"
#include "state/game_state.h"
#include "state_json.h"
#include "story/quests.h"
#include "units/loot.h"
#include "units/progression.h"

namespace {
struct RunnerState {
  const Script* script = nullptr;
  size_t next = 0;
  int waitFrames = 0;
  int failures = 0;
  bool ending = false;  // the script closed the game or stopped it by a signal
};
RunnerState runner;

void Fail(const ScriptCommand& c, const std::string& message) {
  std::fprintf(stderr, "brenmoor-script: line %d: %s\n", c.line, message.c_str());
  runner.failures++;
}

// "player.energy" reads j["player"]["energy"].
std::string ValueAt(const nlohmann::json& j, const std::string& path) {
  const nlohmann::json* node = &j;
  size_t start = 0;
  // The path is taken one key at a time, as in "list.2.name". With <= a path ending in a dot still
  // gets a last, empty key, which an array refuses, instead of quietly giving the value before the
  // dot.
  while (start <= path.size()) {
    size_t dot = path.find('.', start);
    std::string key = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    if (node->is_array()) {
      const size_t index = static_cast<size_t>(std::strtoul(key.c_str(), nullptr, 10));
      // strtoul turns a word into 0, so without the digit test a misspelt key would read the
      // array's first element.
      if (key.empty() || key.find_first_not_of("0123456789") != std::string::npos || index >= node->size())
        return "<missing>";
      node = &(*node)[index];
    } else if (!node->is_object() || !node->contains(key)) {
      return "<missing>";
    } else {
      node = &(*node)[key];
    }
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  // Strings are returned before dump could put quotes round them, as the result is compared with
  // the script's bare text.
  if (node->is_string()) return node->get<std::string>();
  // %g keeps six significant digits: 3.0 reads as "3", and 0.1 held in a float as "0.1", without
  // its rounding tail.
  if (node->is_number_float()) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", node->get<double>());
    return buffer;
  }
  return node->dump();
}

void CheckPixel(const ScriptCommand& c) {
  std::vector<uint8_t> rgba;
  int w = 0, h = 0;
  if (!ReadScreen(rgba, w, h) || c.a < 0 || c.b < 0 || c.a >= w || c.b >= h) {
    Fail(c, "pixel outside the screen");
    return;
  }
  // Four bytes a pixel, row by row: on a screen 800 wide, pixel 3 2 starts at (2 * 800 + 3) * 4 =
  // 6412. The bounds test above must come first.
  const uint8_t* p = &rgba[(static_cast<size_t>(c.b) * w + c.a) * 4];
  char found[8];
  std::snprintf(found, sizeof found, "%02x%02x%02x", p[0], p[1], p[2]);
  const long want = std::strtol(c.value.c_str(), nullptr, 16);
  bool close = true;
  for (int channel = 0; channel < 3; channel++) {
    const int wanted = static_cast<int>((want >> (16 - 8 * channel)) & 0xff);
    // The tolerance holds for each channel alone: 7e4121 against 804020 is off by 2, 1 and 1, so
    // it passes with a tolerance of 2 and fails with 1.
    close = close && std::abs(p[channel] - wanted) <= c.tolerance;
  }
  if (!close) {
    std::string wanted = c.value;
    if (c.tolerance) wanted += " (within " + std::to_string(c.tolerance) + ")";
    Fail(c, "pixel " + std::to_string(c.a) + " " + std::to_string(c.b) + " is " + found + ", not " + wanted);
  }
}

void PointAtUnit(const ScriptCommand& c) {
  for (const auto& unit : world.unitList.items) {
    if (!unit || unit == progress.player || unit->mapNumber != flow.currentMap || unit->mapSub != flow.currentSub) continue;
    // A non-zero c.b makes c.a a unit type, otherwise it is a kind. The first match in list order
    // wins.
    if ((c.b ? unit->type : unit->kind) != c.a) continue;
    InjectMouseMove(display.originX + static_cast<int>(unit->tileCentreX),
                    display.originY + static_cast<int>(unit->tileCentreY));
    return;
  }
  Fail(c, "no unit " + c.text + " here");
  // Unlike other failures this one ends the run, as later clicks would land wherever the pointer
  // was left.
  EndProgram(1);
}

// As if the first unit of the kind here had been worn down (or healed) to
// the amount: a long fight's end without its length.
void SetUnitEnergy(const ScriptCommand& c) {
  for (const auto& unit : world.unitList.items)
    if (unit && unit != progress.player && unit->mapNumber == flow.currentMap && unit->mapSub == flow.currentSub &&
        unit->kind == c.a) {
      unit->energy = c.b;
      return;
    }
  Fail(c, "no unit of kind " + std::to_string(c.a) + " here");
}

// As if a monster had died on the tile: a coin, or one of the item, lying
// at its centre.
void DropOnTile(const ScriptCommand& c) {
  const float x = static_cast<float>(c.b * tileSize + tileSize / 2), y = static_cast<float>(c.c * tileSize + tileSize / 2);
  if (c.a == 0) return DropCoin(x, y);
  const auto item = ItemById(c.a);
  if (!item) return Fail(c, "no item has the id " + std::to_string(c.a));
  DropItem(x, y, item->number, 1);
}

// Slot N's file keeps only its first half, as a crash in the middle of a
// write by another program would leave it.
void DamageSlot(const ScriptCommand& c) {
  const std::string path = SaveFilePath(c.a);
  std::string bytes;
  if (!ReadWholeFile(path, bytes)) return Fail(c, "slot " + std::to_string(c.a) + " holds no game to damage");
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes.substr(0, bytes.size() / 2);
  if (!out) Fail(c, "cannot write " + path);
}

// The player's disk has no room left: every file the game writes from now
// on fails as a full disk fails.
ssize_t WriteToAFullDisk(int, const void*, size_t) {
  errno = ENOSPC;
  return -1;
}

void FillTheDisk() {
  // Starts from the system's calls and replaces write alone, so the other file calls still work
  // and the failure comes at the write.
  FileSystemCalls full = SystemFileCalls();
  full.write = WriteToAFullDisk;
  UseFileCalls(full);
}

// As the player closing the window or the system stopping the game: the
// game itself ends at the next frame, with the script's verdict when a
// check failed before.
void EndTheGame(const ScriptCommand& c) {
  if (runner.failures) EndProgram(1);
  runner.ending = true;
  runner.waitFrames = 2;
  if (c.kind == ScriptCommand::Signal)
    std::raise(c.a);
  else
    SendWindowClose();
}

// The player's folder becomes read-only: nothing is created, renamed or
// removed in it any more (as for any user but the machine's owner).
int OpenReadOnly(const char* path, int flags, mode_t mode) {
  if ((flags & O_ACCMODE) == O_RDONLY) return SystemFileCalls().open(path, flags, mode);
  errno = EROFS;
  return -1;
}
int ChangeNothing(const char*, const char*) {
  errno = EROFS;
  return -1;
}
int RemoveNothing(const char*) {
  errno = EROFS;
  return -1;
}

void MakeTheDiskReadOnly() {
  FileSystemCalls readOnly = SystemFileCalls();
  readOnly.open = OpenReadOnly;
  readOnly.rename = ChangeNothing;
  readOnly.unlink = RemoveNothing;
  UseFileCalls(readOnly);
}

void Execute(const ScriptCommand& c) {
  std::string error;
  switch (c.kind) {
    case ScriptCommand::Frames: runner.waitFrames = c.a; break;
    case ScriptCommand::Mouse: InjectMouseMove(c.a, c.b); break;
    case ScriptCommand::Down: InjectMouseButton(c.button, true); break;
    case ScriptCommand::Up: InjectMouseButton(c.button, false); break;
    case ScriptCommand::KeyPress: InjectKeyHit(c.key); break;
    case ScriptCommand::Type: InjectChar(c.character); break;
    case ScriptCommand::Shot:
      if (!SaveScreenPng(c.text, error)) Fail(c, error);
      break;
    case ScriptCommand::State: {
      std::ofstream out(c.text);
      out << GameStateJson().dump(2) << "\n";
      if (!out) Fail(c, "cannot write " + c.text);
      break;
    }
    case ScriptCommand::Expect: {
      std::string found = ValueAt(GameStateJson(), c.text);
      if (found != c.value) Fail(c, c.text + " is " + found + ", not " + c.value);
      break;
    }
    case ScriptCommand::Pixel: CheckPixel(c); break;
    case ScriptCommand::Focus: InjectFocus(c.a == 1); break;
    case ScriptCommand::Goto:  // as a passage would: the room changes at the end of the next frame
      flow.previousMap = flow.currentMap;
      flow.currentMap = c.a;
      flow.currentSub = c.b;
      flow.mapChangePending = 1;
      break;
    case ScriptCommand::Give:
      if (auto item = ItemById(c.a)) {
        StoreItem(item, c.b);
        CheckQuests();
      } else {
        Fail(c, "no item has the id " + std::to_string(c.a));
      }
      break;
    case ScriptCommand::MouseTile:
      InjectMouseMove(display.originX + c.a * tileSize + tileSize / 2, display.originY + c.b * tileSize + tileSize / 2);
      break;
    case ScriptCommand::MouseUnit: PointAtUnit(c); break;
    case ScriptCommand::MouseInGame: InjectMouseMove(display.originX + c.a, display.originY + c.b); break;
    case ScriptCommand::Drawing: DrawFrames(c.a == 1); break;
    case ScriptCommand::SaveSlot:
      if (!SaveGame(c.a, &error)) Fail(c, error);
      break;
    case ScriptCommand::Energy: SetUnitEnergy(c); break;
    case ScriptCommand::Drop: DropOnTile(c); break;
    case ScriptCommand::Damage: DamageSlot(c); break;
    case ScriptCommand::HeroEnergy:  // as after a long fight: the next blow may be his last
      if (progress.player) progress.player->energy = std::min(c.a, progress.player->maxEnergy);
      break;
    case ScriptCommand::Experience:  // as a kill worth that much: at most one level earned
      if (progress.player) {
        // Never past what a saved game may hold, so the sum cannot overflow.
        progress.player->xp = static_cast<int>(std::min<long long>(
            static_cast<long long>(progress.player->xp) + c.a, mostHeroXp));
        EarnLevelIfDue();
      }
      break;
    case ScriptCommand::DiskFull: FillTheDisk(); break;
    case ScriptCommand::ReadOnly: MakeTheDiskReadOnly(); break;
    case ScriptCommand::CompareDrawing: CompareFramesWithFullRedraw(true); break;
    case ScriptCommand::Win:  // as if Vashek had just fallen: the next passage plays the ending
      flow.gameWon = 1;
      break;
    case ScriptCommand::Resize: ResizeWindow(c.a, c.b); break;
    case ScriptCommand::WindowMouse: SendWindowMouse(c.a, c.b, false); break;
    case ScriptCommand::WindowClick: SendWindowMouse(c.a, c.b, true); break;
    case ScriptCommand::WindowShot:
      if (!SaveWindowPng(c.text, error)) Fail(c, error);
      break;
    case ScriptCommand::Close:
    case ScriptCommand::Signal: EndTheGame(c); break;
    case ScriptCommand::LoadSlot:  // as the load page's Play button: the play loop goes on with the loaded game
      if (!LoadGame(c.a, &error)) Fail(c, error);
      break;
  }
}

// Commands that change the game as play would. While a room change fades
// they wait for its end: a load or a passage inside the fade's own frames
// would start a room change within the room change.
bool ActsOnTheGame(const ScriptCommand& c) {
  switch (c.kind) {
    case ScriptCommand::Goto:
    case ScriptCommand::Give:
    case ScriptCommand::SaveSlot:
    case ScriptCommand::LoadSlot:
    case ScriptCommand::Energy:
    case ScriptCommand::Experience:
    case ScriptCommand::Drop:
    case ScriptCommand::HeroEnergy:
    case ScriptCommand::Win: return true;
    default: return false;
  }
}

// After every presented frame: run commands until one asks for frames, or
// one must wait for a fade to end.
void OnPresent() {
  if (runner.waitFrames > 0 && --runner.waitFrames > 0) return;
  const auto& commands = runner.script->commands;
  while (runner.next < commands.size() && runner.waitFrames == 0) {
    if (flow.transitionBusy && ActsOnTheGame(commands[runner.next])) return;
    Execute(commands[runner.next++]);
  }
  if (runner.next < commands.size() || runner.waitFrames != 0) return;
  if (runner.ending) Fail(commands.back(), "the game went on after it was told to end");
  if (const int unlike = FramesUnlikeFullRedraw()) {
    std::fprintf(stderr, "brenmoor-script: %d frames drawn in part differ from them drawn in full\n", unlike);
    runner.failures++;
  }
  EndProgram(runner.failures ? 1 : 0);
}
}  // namespace

void RunScript(const Script& script, const RunnerOptions& options) {
  runner.script = &script;
  if (!options.home.empty()) SetUserHome(options.home);
  else if (!UseTemporaryHome("brenmoor-script")) FatalError("cannot make a temporary folder for the player's files");
  if (!options.gameDir.empty()) SetGameDir(options.gameDir);
  SetPresentHook(OnPresent);
  LaunchOptions launch;
  launch.headless = true;
  launch.seed = options.seed;
  launch.realTime = options.realTime;
  if (script.displayMode >= 0) launch.fullScreen = script.displayMode;
  if (!options.language.empty()) launch.language = options.language;
  Main(launch);
}

// Reading a saved game back: the whole file is read and checked before the
// running game is touched (a file without its end line was cut short), then
// the state is cleared and rebuilt section by section, and the level loader
// builds the saved location.
#include <algorithm>
#include <cstring>
#include <vector>

#include "assets/sounds.h"
#include "items/line_encoding.h"
#include "persistence/save_fields.h"
#include "persistence/save_game.h"
#include "persistence/save_sections.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/paths.h"
#include "state/screen_requests.h"
#include "world/doors.h"
#include "world/map_loader.h"

namespace {
struct SectionLine {
  const SaveSection* section;
  SaveLine line;
};

// The file's lines without its end line, decoded; false with the reason
// when the end line is missing, counts other lines than the file holds or
// its check sum does not match the bytes before it.
bool WholeFileTexts(const std::string& bytes, std::vector<std::string>& texts, std::string& why) {
  if (bytes.empty()) {
    why = "it is empty";
    return false;
  }
  std::string body, last;
  SplitAtEndLine(bytes, body, last);
  const std::vector<std::string> raw = SplitFileLines(body);
  const std::string endText = DecodeLine(last, lineShift);
  EndLineFields end;
  if (!ReadEndLine(endText, end)) {
    why = endText.rfind(endLineMark, 0) == 0 ? "it is damaged: its end line is garbled"
                                             : "it is cut short or damaged: its end line is missing";
    return false;
  }
  if (end.linesBefore != raw.size()) {
    why = "it is damaged: its end line counts other lines than it holds";
    return false;
  }
  if (end.hasChecksum && end.checksum != SaveChecksum(body)) {
    why = "it is damaged: its bytes do not match their check sum";
    return false;
  }
  texts.clear();
  for (const std::string& line : raw) texts.push_back(Latin1ToUtf8(DecodeLine(line, lineShift)));
  return true;
}

// The data lines with their sections, each line checked against its
// section's rules. A line naming a section starts it; lines before the
// first section name are ignored. Anything else out of place makes the
// whole file damaged: a name of no section (a section name changed), a
// section twice, a one-line section with more or fewer lines.
bool ReadSections(const std::vector<std::string>& texts, std::vector<SectionLine>& data, std::string& why) {
  const SaveSection* current = nullptr;
  std::vector<const SaveSection*> seen;
  std::vector<size_t> linesOf;
  for (size_t i = 0; i < texts.size(); i++) {
    const std::string& text = texts[i];
    const std::string where = "its line " + std::to_string(i + 1);
    if (const SaveSection* named = FindSaveSection(text)) {
      if (std::find(seen.begin(), seen.end(), named) != seen.end())
        return why = "it is damaged: " + where + " starts a second " + text + " section", false;
      current = named;
      seen.push_back(named);
      linesOf.push_back(0);
    } else if (!text.empty() && text.find('|') == std::string::npos) {
      return why = "it is damaged: " + where + " names no section", false;
    } else if (current) {
      const std::string problem = LineProblem(text, *current->fields);
      if (!problem.empty()) return why = "it is damaged: " + where + " (" + current->name + ") " + problem, false;
      data.push_back({current, SaveLine{text}});
      linesOf.back()++;
    }
  }
  for (size_t k = 0; k < seen.size(); k++)
    if (seen[k]->oneLine && linesOf[k] != 1)
      return why = "it is damaged: its " + std::string(seen[k]->name) + " section holds " + std::to_string(linesOf[k]) +
                   " lines, not one",
             false;
  return true;
}

bool IsSection(const SectionLine& line, const char* name) { return std::strcmp(line.section->name, name) == 0; }

// A game needs its hero and a location the level loader can build; without
// them the file is not loaded. Empty when the file holds both.
std::string WhatIsMissing(const std::vector<SectionLine>& data) {
  const SaveLine* location = nullptr;  // the last one read wins
  bool hero = false;
  for (const SectionLine& d : data) {
    if (IsSection(d, "JOGO")) location = &d.line;
    if (IsSection(d, "PLAYER")) hero = true;
  }
  if (!hero) return "it holds no hero";
  if (!location) return "it holds no location";
  const int map = location->Int(1), sub = location->Int(2);
  if (!InRange(map, mapCounterMaps) || !InRange(sub, subLocations) || !FileExists(ContentPath(LayerFileName(map, sub))))
    return "its location " + Num(map) + ", " + Num(sub) + " is not a room of the castle";
  return "";
}

void ClearMapTables() {
  for (auto& map : maps.merchantStock)
    for (auto& cell : map) cell.clear();
  for (auto& map : maps.mapTileState)
    for (auto& column : map)
      for (int& cell : column) cell = 0;
  for (auto& map : maps.storedUnits)
    for (auto& sub : map) sub.clear();
  // The file holds every counter; a file without them starts every location
  // afresh, and every map is dark again as in a game from the title.
  for (auto& map : maps.mapCounters)
    for (int& counter : map) counter = 0;
  for (int& fresh : maps.mapFresh) fresh = 1;
}

void ClearWorldLists() {
  world.questList.Clear();
  world.unitList.Clear();
  world.remainsList.Clear();
  world.coinList.Clear();
  world.miniMapCells.Clear();
  world.doorList.Clear();
  world.swingList.Clear();
  world.particleList.Clear();
  world.groundItemList.Clear();
  world.bloodList.Clear();
  world.deathFxList.Clear();
  world.messageList.Clear();
  world.projectileList.Clear();
}

// The puffs and the decorations stay: the level loader replaces the
// decorations and the puffs fade on their own.
void ClearRunningGame() {
  ForgetAskedScreens();  // what the running game asked for is not the loaded game's
  panels.gameMenuOpen = 0;
  panels.newGameConfirmOpen = 0;
  panels.quitConfirmOpen = 0;
  panels.questPage = 1;
  flow.gameWon = 0;
  flow.monstersLeft = 0;
  progress.player.reset();
  ClearWorldLists();
  ClearMapTables();
  ClearScriptValues();
}

// A loaded game plays the music of its room's area, as entering it does.
void StartLoadedMusic(int map) {
  PlaySound(sounds.music[AreaMusicTrack(map)], options.musicVolume, "musica");
}

// The file's data lines, checked; false with the reason.
bool ReadWholeGame(const std::string& bytes, std::vector<SectionLine>& data, std::string& why) {
  std::vector<std::string> texts;
  if (!WholeFileTexts(bytes, texts, why) || !ReadSections(texts, data, why)) return false;
  why = WhatIsMissing(data);
  return why.empty();
}
}  // namespace

std::string SaveFileProblem(const std::string& bytes) {
  std::vector<SectionLine> data;
  std::string why;
  ReadWholeGame(bytes, data, why);
  return why;
}

bool LoadGame(int slot, std::string* error) {
  if (slot < 1 || slot > saveSlots) return ReportSaveFailure("there is no save slot " + Num(slot), error);
  const std::string path = SaveFilePath(slot);
  if (!PathTaken(path)) return ReportSaveFailure("there is no saved game " + path, error);
  std::string bytes;
  if (!ReadWholeFile(path, bytes, maxSaveBytes))
    return ReportSaveFailure("cannot read the saved game " + path + ": it is not a readable file of at most " +
                                 Num(static_cast<int>(maxSaveBytes >> 20)) + " MB",
                             error);
  std::vector<SectionLine> data;
  std::string why;
  if (!ReadWholeGame(bytes, data, why)) return ReportSaveFailure("cannot load " + path + ": " + why, error);

  ClearRunningGame();
  for (const SectionLine& d : data) d.section->read(d.line);
  flow.menuChoice = 2;  // a loaded game: the level loader brings the saved units to life
  LoadMap(2);
  StartLoadedMusic(flow.currentMap);
  FlushKeys();
  FlushMouse();
  return true;
}

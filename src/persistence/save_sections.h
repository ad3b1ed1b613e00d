// The sections of a saved game. Each section has its writer, which appends
// the section's lines, and its reader, which takes back one of them; both
// lie side by side so that they agree on every field.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "state/game_state.h"

// Opened doors are kept for the castle's maps 0..149 only.
constexpr int savedDoorMaps = 150;

struct SaveWriter {
  std::vector<std::string> lines;  // decoded text, one per line of the file
  // The merchants' wares gathered while the units are written, per map and
  // stock slot: the item id, "|" and the quantity.
  using StockTable = std::vector<std::array<std::string, merchantStockCells>>;
  StockTable stock = StockTable(merchantStockMaps);

  void Add(std::string line) { lines.push_back(std::move(line)); }
};

// One decoded data line; a missing field reads as empty text or 0.
struct SaveLine {
  std::string text;
  std::string Field(int n) const;
  int Int(int n) const;
  float Real(int n) const;
};

// Fields joined by "|".
std::string Fields(std::initializer_list<std::string> fields);
std::string Num(int value);  // reals: RealText of unit_line.h

struct FieldRule;

struct SaveSection {
  const char* name;
  void (*write)(SaveWriter& out);
  void (*read)(const SaveLine& line);
  const std::vector<FieldRule>* fields;  // what each of its lines holds
  bool oneLine = false;                  // the section, when there, holds exactly one line
};

// The fourteen sections in the order they are written.
const std::vector<SaveSection>& SaveSections();
const SaveSection* FindSaveSection(const std::string& name);

// Units and the merchants' wares.
void WriteUnits(SaveWriter& out);
void ReadUnit(const SaveLine& line);
void WriteMerchantStock(SaveWriter& out);
void ReadMerchantCell(const SaveLine& line);

// The location, the hero, his bag, his quests and the scripted values.
void WriteLocation(SaveWriter& out);
void ReadLocation(const SaveLine& line);
void WritePlayer(SaveWriter& out);
void ReadPlayer(const SaveLine& line);
void WriteInventory(SaveWriter& out);
void ReadInventoryEntry(const SaveLine& line);
void WriteQuests(SaveWriter& out);
void ReadQuest(const SaveLine& line);
void WriteScriptValues(SaveWriter& out);
void ReadScriptValues(const SaveLine& line);
void ClearScriptValues();  // for a file that lacks them

// What lies in the world: remains, coins, ground items, blood over the view,
// the mini-map, the visited locations and the opened doors.
void WriteRemains(SaveWriter& out);
void ReadRemains(const SaveLine& line);
void WriteCoins(SaveWriter& out);
void ReadCoin(const SaveLine& line);
void WriteMiniMap(SaveWriter& out);
void ReadMiniMapCell(const SaveLine& line);
void WriteMapCounters(SaveWriter& out);
void ReadMapCounter(const SaveLine& line);
void WriteGroundItems(SaveWriter& out);
void ReadGroundItem(const SaveLine& line);
void WriteBlood(SaveWriter& out);
void ReadBlood(const SaveLine& line);
void WriteOpenedDoors(SaveWriter& out);
void ReadOpenedDoor(const SaveLine& line);

// The last line of a saved game: "FIM|", the number of lines before it, "|"
// and the CRC-32 of every byte before it, in decimal. A file cut short
// anywhere lacks it or counts wrong, and a byte changed anywhere breaks the
// check sum, so a damaged game is never loaded. Games saved before the check
// sum end with the count alone; they load, and are saved with it next time.
constexpr const char* endLineMark = "FIM|";
std::string EndLine(size_t linesBefore, uint32_t checksum);
uint32_t SaveChecksum(const std::string& bytes);
struct EndLineFields {
  size_t linesBefore = 0;
  bool hasChecksum = false;
  uint32_t checksum = 0;
};
// A file's bytes before its last line (what the check sum covers), and that
// line, still encoded, its CRs dropped.
void SplitAtEndLine(const std::string& bytes, std::string& body, std::string& last);
// False when the decoded text is no end line of either kind.
bool ReadEndLine(const std::string& text, EndLineFields& end);

// A saved game is some tens of kilobytes; a file of megabytes is no save.
constexpr size_t maxSaveBytes = 4u << 20;

// Whether n lies in 0..size-1.
inline bool InRange(int n, int size) { return n >= 0 && n < size; }

// A save or load that cannot be done: the message goes to standard error
// and to the caller. Returns false.
bool ReportSaveFailure(const std::string& message, std::string* error);

/*
 * Joins records into lines of "|"-separated fields, picks them apart again, and holds the table
 * that ties each section name to its writer, reader and field rules. A save walks the table from
 * top to bottom, with the writers adding to one shared SaveWriter, and closes the encoded bytes
 * with EndLine over their SaveChecksum. Going back, SplitAtEndLine parts the raw bytes and
 * ReadEndLine takes the last line once it is decoded. UNITS must stay ahead of
 * INVENTARIO_MERCADOR, whose writer puts out the stock that WriteUnits gathers.
 */
#include "persistence/save_sections.h"

#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "persistence/save_fields.h"

#include "world/unit_line.h"
#include "state/utility.h"

// Fields count from 1: in "3|0|2", Int(1) is 3 and Int(3) is 2.
std::string SaveLine::Field(int n) const { return SplitField(text, "|", n, n); }
int SaveLine::Int(int n) const { return ToInt(Field(n)); }
float SaveLine::Real(int n) const { return ReadReal(Field(n)); }

std::string Fields(std::initializer_list<std::string> fields) {
  std::string line;
  // Testing for an empty line instead would lose the bar after an empty first field: "" and "5"
  // must give "|5".
  bool first = true;
  for (const std::string& field : fields) {
    if (!first) line += "|";
    line += field;
    first = false;
  }
  return line;
}

std::string Num(int value) { return std::to_string(value); }

std::string EndLine(size_t linesBefore, uint32_t checksum) {
  return endLineMark + std::to_string(linesBefore) + "|" + std::to_string(checksum);
}

uint32_t SaveChecksum(const std::string& bytes) {
  return static_cast<uint32_t>(
      crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

namespace {
// Digits only, as the writer makes them, and no more than fit.
bool ReadCount(const std::string& text, unsigned long long most, unsigned long long& value) {
  // Ten digits hold 4294967295, the largest check sum, and cannot overflow strtoull. "0" passes;
  // "" and "07" do not.
  if (text.empty() || text.size() > 10 || (text[0] == '0' && text.size() > 1)) return false;
  for (char ch : text)
    if (ch < '0' || ch > '9') return false;
  value = std::strtoull(text.c_str(), nullptr, 10);
  return value <= most;
}
}  // namespace

void SplitAtEndLine(const std::string& bytes, std::string& body, std::string& last) {
  size_t end = bytes.size();
  if (end > 0 && bytes[end - 1] == '\n') end--;
  // For "A\r\nB\r\n" the body is "A\r\n" and the last line "B". When the bytes are a lone "\n",
  // end is 0 and end - 1 would wrap round, so the search is skipped.
  const size_t lineFeed = end == 0 ? std::string::npos : bytes.rfind('\n', end - 1);
  const size_t start = lineFeed == std::string::npos ? 0 : lineFeed + 1;
  body = bytes.substr(0, start);
  last.clear();
  for (size_t i = start; i < end; i++)
    if (bytes[i] != '\r') last += bytes[i];
}

bool ReadEndLine(const std::string& text, EndLineFields& end) {
  const std::string mark = endLineMark;
  if (text.compare(0, mark.size(), mark) != 0) return false;
  const std::string rest = text.substr(mark.size());
  const size_t bar = rest.find('|');
  unsigned long long lines = 0, sum = 0;
  // Without a second bar substr takes the whole rest, so "FIM|120" gives 120 lines and no check
  // sum, while "FIM|120|" fails on its empty sum.
  if (!ReadCount(rest.substr(0, bar), 100000000, lines)) return false;
  end.linesBefore = static_cast<size_t>(lines);
  end.hasChecksum = bar != std::string::npos;
  if (end.hasChecksum && !ReadCount(rest.substr(bar + 1), UINT32_MAX, sum)) return false;
  end.checksum = static_cast<uint32_t>(sum);
  return true;
}

bool ReportSaveFailure(const std::string& message, std::string* error) {
  std::fprintf(stderr, "brenmoor: %s\n", message.c_str());
  if (error) *error = message;
  return false;
}

// Built on the first call and constant from then on, so the pointers FindSaveSection returns stay
// valid.
const std::vector<SaveSection>& SaveSections() {
  // The player comes before his bag: the bag's lines need him.
  static const std::vector<SaveSection> sections{
      {"JOGO", WriteLocation, ReadLocation, &locationFields, true},
      {"UNITS", WriteUnits, ReadUnit, &unitFields},
      {"PLAYER", WritePlayer, ReadPlayer, &playerFields, true},
      {"INVENTARIO", WriteInventory, ReadInventoryEntry, &inventoryFields},
      {"INVENTARIO_MERCADOR", WriteMerchantStock, ReadMerchantCell, &merchantStockFields},
      {"MANCHASSANGUE", WriteRemains, ReadRemains, &remainsFields},
      {"MOEDAS", WriteCoins, ReadCoin, &coinFields},
      {"MINIMAP", WriteMiniMap, ReadMiniMapCell, &miniMapFields},
      {"FASES", WriteMapCounters, ReadMapCounter, &mapCounterFields},
      {"ITENSFASE", WriteGroundItems, ReadGroundItem, &groundItemFields},
      {"PLAYERHIT", WriteBlood, ReadBlood, &bloodFields},
      {"OBJETIVOS", WriteQuests, ReadQuest, &questFields},
      {"PORTAS_VISITADAS", WriteOpenedDoors, ReadOpenedDoor, &openedDoorFields},
      {"VARIAVEIS", WriteScriptValues, ReadScriptValues, &scriptValueFields, true},
  };
  return sections;
}

const SaveSection* FindSaveSection(const std::string& name) {
  for (const SaveSection& section : SaveSections())
    if (name == section.name) return &section;
  return nullptr;
}

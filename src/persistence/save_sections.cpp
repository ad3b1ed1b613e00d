/*
 * Defines the line format the section writers and readers share: fields joined by "|", counted
 * from 1. The table pairs each section name with its writer and reader; a save walks it from top
 * to bottom, while FindSaveSection picks one entry by name.
 */
#include "persistence/save_sections.h"

#include <cstdio>

#include "persistence/unit_line.h"
#include "state/utility.h"

std::string SaveLine::Field(int n) const { return SplitField(text, "|", n, n); }
int SaveLine::Int(int n) const { return ToInt(Field(n)); }
float SaveLine::Real(int n) const { return ReadReal(Field(n)); }

// Nothing is escaped, so a field holding "|" counts as several: map 2, slot 0 and the ware "7|3"
// give "2|0|7|3", which ReadMerchantCell takes back as fields 3 to 4.
std::string Fields(std::initializer_list<std::string> fields) {
  std::string line;
  // An empty first field still needs its separator, so testing line for emptiness would not do: ""
  // and "5" must give "|5".
  bool first = true;
  for (const std::string& field : fields) {
    if (!first) line += "|";
    line += field;
    first = false;
  }
  return line;
}

std::string Num(int value) { return std::to_string(value); }

std::string EndLine(size_t linesBefore) { return endLineMark + std::to_string(linesBefore); }

bool ReportSaveFailure(const std::string& message, std::string* error) {
  std::fprintf(stderr, "brenmoor: %s\n", message.c_str());
  if (error) *error = message;
  return false;
}

// UNITS must also stay before INVENTARIO_MERCADOR: WriteUnits gathers in out.stock the wares that
// WriteMerchantStock then writes.
const std::vector<SaveSection>& SaveSections() {
  // The player comes before his bag: the bag's lines need him.
  static const std::vector<SaveSection> sections{
      {"JOGO", WriteLocation, ReadLocation},
      {"UNITS", WriteUnits, ReadUnit},
      {"PLAYER", WritePlayer, ReadPlayer},
      {"INVENTARIO", WriteInventory, ReadInventoryEntry},
      {"INVENTARIO_MERCADOR", WriteMerchantStock, ReadMerchantCell},
      {"MANCHASSANGUE", WriteRemains, ReadRemains},
      {"MOEDAS", WriteCoins, ReadCoin},
      {"MINIMAP", WriteMiniMap, ReadMiniMapCell},
      {"FASES", WriteMapCounters, ReadMapCounter},
      {"ITENSFASE", WriteGroundItems, ReadGroundItem},
      {"PLAYERHIT", WriteBlood, ReadBlood},
      {"OBJETIVOS", WriteQuests, ReadQuest},
      {"PORTAS_VISITADAS", WriteOpenedDoors, ReadOpenedDoor},
      {"VARIAVEIS", WriteScriptValues, ReadScriptValues},
  };
  return sections;
}

// Null for an unknown name; otherwise the pointer stays valid, as the table is static.
const SaveSection* FindSaveSection(const std::string& name) {
  for (const SaveSection& section : SaveSections())
    if (name == section.name) return &section;
  return nullptr;
}

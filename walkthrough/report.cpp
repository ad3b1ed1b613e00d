/*
 * Writes the record of a run into one directory and its messages to stderr. OpenReport must come
 * first, since it stores the directory the other functions use; while that is empty they write no
 * files, though ReportFailure still prints. ReportRoom appends each arrival to rooms.tsv and also
 * to the rows in memory, from which ReportChart draws.
 */
#include "report.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "chart.h"
#include "items/inventory.h"
#include "items/item_ids.h"
#include "platform/display.h"
#include "state/game_state.h"
#include "state/unit.h"

namespace {
struct Report {
  std::string dir;
  int rooms = 0;
  std::vector<RoomRow> rows;
} report;

// Adds up quantities, not slots: stacks of 5 and 2 give 7.
int Potions() {
  int count = 0;
  for (int slot = 0; slot < 20; slot++) {
    const auto& entry = progress.player->inventory[static_cast<size_t>(slot)];
    if (entry && entry->item && IsHealingPotion(entry->item->id))
      count += entry->quantity;
  }
  return count;
}

// Returns the path even when saving failed; the error has then already gone to stderr.
std::string Picture(const std::string& name) {
  std::string error;
  const std::string path = (std::filesystem::path(report.dir) / name).string();
  if (!SaveScreenPng(path, error)) std::fprintf(stderr, "walkthrough: %s\n", error.c_str());
  return path;
}
}  // namespace

void OpenReport(const std::string& dir) {
  report.dir = dir;
  if (dir.empty()) return;
  std::filesystem::create_directories(dir);
  // Opening without append empties an earlier table. The column order must match what ReportRoom
  // writes.
  std::ofstream(std::filesystem::path(dir) / "rooms.tsv")
      << "room\tmap\tsub\tframe\tlevel\txp\tenergy\tmaxEnergy\tgold\tpotions\tkills\tattack\tdefence\n";
}

void ReportRoom(int frame, int kills) {
  if (report.dir.empty() || !progress.player) return;
  const Tunit& hero = *progress.player;
  // Counted before use, so numbering starts at 1 and ties the table line to its picture: room 1 on
  // map 31, sub 2 gives room_001_map_31_2.png.
  report.rooms++;
  report.rows.push_back({flow.currentMap, hero.level, hero.energy, hero.maxEnergy, hero.gold});
  // Opened and closed again for each room, so earlier lines are already in the file if the run
  // breaks off.
  std::ofstream(std::filesystem::path(report.dir) / "rooms.tsv", std::ios::app)
      << report.rooms << '\t' << flow.currentMap << '\t' << flow.currentSub << '\t' << frame << '\t' << hero.level
      << '\t' << hero.xp << '\t' << hero.energy << '\t' << hero.maxEnergy << '\t' << hero.gold << '\t' << Potions()
      << '\t' << kills << '\t' << hero.attack + EquipmentAttackBonus() << '\t' << hero.defence + EquipmentDefenceBonus() << '\n';
  char name[64];
  std::snprintf(name, sizeof name, "room_%03d_map_%d_%d.png", report.rooms, flow.currentMap, flow.currentSub);
  Picture(name);
}

// What he wore and carried when it ended, for tuning the gear along the way.
static void ReportBelongings() {
  if (!progress.player) return;
  std::string worn, bag;
  for (int slot = 0; slot < inventorySize; slot++) {
    const auto& entry = progress.player->inventory[static_cast<size_t>(slot)];
    if (!entry || !entry->item) continue;
    // Slots from generalSlots upward are the worn ones.
    std::string& list = slot < generalSlots ? bag : worn;
    list += (list.empty() ? "" : ", ") + entry->item->nameEng;
    if (entry->quantity > 1) list += " x" + std::to_string(entry->quantity);
  }
  std::fprintf(stderr, "walkthrough: wearing %s\nwalkthrough: carrying %s\n", worn.c_str(), bag.c_str());
}

void ReportFailure(const std::string& reason) {
  std::fprintf(stderr, "walkthrough: %s\n", reason.c_str());
  ReportBelongings();
  // The reason and belongings are printed before this check, so they appear without a report
  // directory too.
  if (report.dir.empty()) return;
  std::fprintf(stderr, "walkthrough: last picture %s\n", Picture("failure.png").c_str());
}

void ReportChart(const std::string& title) {
  if (report.dir.empty()) return;
  std::string error;
  if (!SaveRouteChart(report.rows, title, (std::filesystem::path(report.dir) / "chart.png").string(), error))
    std::fprintf(stderr, "walkthrough: the chart was not drawn: %s\n", error.c_str());
}

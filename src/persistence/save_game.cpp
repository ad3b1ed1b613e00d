#include "persistence/save_game.h"

#include "items/line_encoding.h"
#include "persistence/save_sections.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "state/utility.h"

namespace {
std::string SlotFileName(int slot) { return "progress_" + std::to_string(slot) + ".dat"; }

// Every line, section names included, is stored encoded in Latin-1 with CR LF.
std::string EncodeFile(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += EncodeLine(Utf8ToLatin1(line), lineShift) + "\r\n";
  return bytes;
}

// The running game, section by section in the order of the table.
std::string SaveFileBytes() {
  SaveWriter out;
  for (const SaveSection& section : SaveSections()) {
    out.Add(section.name);
    section.write(out);
  }
  return SaveFileOfLines(out.lines);
}
}  // namespace

std::string SaveFileOfLines(const std::vector<std::string>& lines) {
  const std::string body = EncodeFile(lines);
  return body + EncodeFile({EndLine(lines.size(), SaveChecksum(body))});
}

std::string SaveFilePath(int slot) { return DataDir() + SlotFileName(slot); }

namespace {
enum class SlotsSeen { Unknown, None, Some };
SlotsSeen slotsSeen = SlotsSeen::Unknown;
}  // namespace

bool AnySaveFile() {
  if (slotsSeen == SlotsSeen::Unknown) {
    slotsSeen = SlotsSeen::None;
    for (int slot = 1; slot <= saveSlots; slot++)
      if (FileExists(SaveFilePath(slot))) slotsSeen = SlotsSeen::Some;
  }
  return slotsSeen == SlotsSeen::Some;
}

void LookAtSaveSlotsAgain() { slotsSeen = SlotsSeen::Unknown; }

bool SaveGame(int slot, std::string* error) {
  if (slot < 1 || slot > saveSlots) return ReportSaveFailure("there is no save slot " + Num(slot), error);
  const std::string path = DataFile(SlotFileName(slot));
  if (!progress.player) return ReportSaveFailure("nothing to save into " + path + ": no game is running", error);
  std::string why;
  bool replaced = false;
  const bool held = PathTaken(path);  // what a failed write leaves there
  const bool written = WriteFileAtomic(path, SaveFileBytes(), why, &replaced);
  LookAtSaveSlotsAgain();  // even a failed write may have left a file behind
  if (!written)
    return ReportSaveFailure(
        replaced ? Tr("the game may not be kept: ", "o jogo pode não ter sido guardado: ") + why
                 : Tr("the game was not saved (", "o jogo não foi salvo (") + why + Tr("); the slot ", "); o espaço ") +
                       (held ? Tr("keeps its previous game", "mantém o jogo anterior") : Tr("stays empty", "continua vazio")),
        error);
  // The caption changes only once the file holds the game it describes.
  const Tunit& hero = *progress.player;
  ui.saveSlotTable[slot - 1][menuLabel] = "P.LVL. " + Num(hero.level) + " / XP. " + Num(hero.xp);
  return true;
}

/*
 * Builds the text of each save-slot button: the refresh walks the slots, and a file's bytes must
 * pass the whole-save check before its player line is searched for.
 */
#include "persistence/slot_captions.h"

#include <vector>

#include "frontend/menus.h"
#include "items/line_encoding.h"
#include "persistence/save_game.h"
#include "persistence/save_sections.h"
#include "platform/files.h"
#include "state/game_state.h"
#include "state/utility.h"

std::string SlotCaptionOf(const std::string& fileBytes) {
  if (!SaveFileProblem(fileBytes).empty()) return "";
  const std::vector<std::string> lines = SplitFileLines(fileBytes);
  // Stops one line early, because a match reads the line after it.
  for (size_t i = 0; i + 1 < lines.size(); i++) {
    if (DecodeLine(lines[i], lineShift) != "PLAYER") continue;
    const std::string hero = Latin1ToUtf8(DecodeLine(lines[i + 1], lineShift));
    return "P.LVL. " + SplitField(hero, "|", 2) + " / XP. " + SplitField(hero, "|", 3);
  }
  return "";
}

// Anything at the slot's name, a folder too, is a damaged game unless it
// reads as a whole one.
void RefreshSlotCaptions() {
  for (int slot = 1; slot <= saveSlots; slot++) {
    const std::string path = SaveFilePath(slot);
    RemoveStaleTemporaries(path);
    std::string bytes, caption;
    if (!PathTaken(path))
      caption = EmptySlotCaption();
    else if (ReadWholeFile(path, bytes, maxSaveBytes))
      caption = SlotCaptionOf(bytes);
    // An empty caption covers both a file that could not be read and one without a loadable game;
    // slot 1 is row 0.
    ui.saveSlotTable[slot - 1][menuLabel] = caption.empty() ? DamagedSlotCaption() : caption;
  }
}

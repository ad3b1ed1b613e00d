#include "persistence/slot_captions.h"

#include <vector>

#include "items/line_encoding.h"
#include "persistence/save_game.h"
#include "platform/files.h"
#include "state/game_state.h"
#include "state/utility.h"

std::string SlotCaptionOf(const std::string& fileBytes) {
  const std::vector<std::string> lines = SplitFileLines(fileBytes);
  for (size_t i = 0; i + 1 < lines.size(); i++) {
    if (DecodeLine(lines[i], lineShift) != "PLAYER") continue;
    const std::string hero = Latin1ToUtf8(DecodeLine(lines[i + 1], lineShift));
    return "P.LVL. " + SplitField(hero, "|", 2) + " / XP. " + SplitField(hero, "|", 3);
  }
  return "";
}

bool IsEmptySlotCaption(const std::string& caption) { return caption == "Empty" || caption == "Vazio"; }

std::string EmptySlotCaption() { return Tr("Empty", "Vazio"); }

void RefreshSlotCaptions() {
  for (int slot = 1; slot <= saveSlots; slot++) {
    std::string bytes, caption;
    if (ReadWholeFile(SaveFilePath(slot), bytes)) caption = SlotCaptionOf(bytes);
    ui.saveSlotTable[slot - 1][menuLabel] = caption.empty() ? EmptySlotCaption() : caption;
  }
}

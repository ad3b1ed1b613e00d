// The save-slot captions come from the hero line of each slot file; a file
// that holds no hero, or no file at all, reads as an empty slot.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "items/line_encoding.h"
#include "persistence/save_game.h"
#include "persistence/slot_captions.h"
#include "platform/paths.h"
#include "runner/run_game.h"
#include "state/game_state.h"

namespace {
// Lines stored as the game stores them: encoded, CR LF at the end.
std::string Encoded(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += EncodeLine(line, lineShift) + "\r\n";
  return bytes;
}

TEST(SlotCaptions, ReadFromTheLineAfterThePlayerSection) {
  const struct {
    const char* what;
    std::string bytes;
    const char* caption;
  } cases[] = {
      {"a saved game", Encoded({"JOGO", "1|0", "UNITS", "PLAYER", "1|7|1234|60|55", "INVENTARIO"}),
       "P.LVL. 7 / XP. 1234"},
      {"the first hero wins", Encoded({"PLAYER", "1|2|40", "PLAYER", "1|9|9999"}), "P.LVL. 2 / XP. 40"},
      {"LF line ends", EncodeLine("PLAYER", lineShift) + "\n" + EncodeLine("1|3|300", lineShift), "P.LVL. 3 / XP. 300"},
      {"no hero section", Encoded({"JOGO", "1|0", "UNITS"}), ""},
      {"the section name ends the file", Encoded({"JOGO", "1|0", "PLAYER"}), ""},
      {"the name stored unencoded", "PLAYER\r\n1|5|500\r\n", ""},
      {"an empty file", "", ""},
      {"garbage", std::string("\x00\xff\x13PLAY\nER\r\r\n\x80\x81", 14), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(SlotCaptionOf(c.bytes), c.caption) << c.what;
}

TEST(SlotCaptions, RefreshReadsEverySlotAndEmptiesTheOthers) {
  const ScratchFolder home;
  ASSERT_FALSE(home.path.empty());
  SetUserHome(home.path);
  std::filesystem::create_directories(DataDir());
  std::ofstream(SaveFilePath(1), std::ios::binary) << Encoded({"PLAYER", "1|4|820"});
  std::ofstream(SaveFilePath(2), std::ios::binary) << "not a saved game";
  std::filesystem::create_directories(SaveFilePath(4));  // a folder where a file should be
  ui.saveSlotTable[2][menuLabel] = "P.LVL. 2 / XP. 90";  // its file is gone
  ui.saveSlotTable[4][menuLabel] = "Empty";
  options.language = "POR";

  RefreshSlotCaptions();

  EXPECT_EQ(ui.saveSlotTable[0][menuLabel], "P.LVL. 4 / XP. 820");
  for (int row : {1, 2, 3, 4}) EXPECT_EQ(ui.saveSlotTable[row][menuLabel], "Vazio") << "slot " << row + 1;
  options.language = "ENG";
}
}  // namespace

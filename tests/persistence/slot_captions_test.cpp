// The save-slot captions come from the hero line of each slot file; a slot
// without a file reads as empty, and a file that holds no whole game (cut
// short, garbage, a folder) as a damaged game, never as empty.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "items/line_encoding.h"
#include "persistence/save_game.h"
#include "persistence/slot_captions.h"
#include "persistence/slot_page.h"
#include "assets/asset_bank.h"
#include "platform/draw.h"
#include "support/headless_platform.h"
#include "platform/paths.h"
#include "runner/run_game.h"
#include "state/game_state.h"
#include "support/save_file_bytes.h"

namespace {
TEST(SlotCaptions, ReadFromTheLineAfterThePlayerSectionOfAWholeGame) {
  SetGameDir(BRENMOOR_GAME_DIR);  // the saved room must be one of the castle's
  const std::vector<std::string> game{"JOGO", "1|0|0", "UNITS", "PLAYER", HeroLine(7, 1234), "INVENTARIO"};
  const std::string whole = SaveFileOf(game);
  std::string lfEnds;  // a game saved before the check sum, its line ends changed
  for (const std::string& line : SplitFileLines(OldSaveFileOf(game))) lfEnds += line + "\n";
  const struct {
    const char* what;
    std::string bytes;
    const char* caption;
  } cases[] = {
      {"a saved game", whole, "P.LVL. 7 / XP. 1234"},
      {"a game saved before the check sum", OldSaveFileOf(game), "P.LVL. 7 / XP. 1234"},
      {"two heroes", SaveFileOf({"JOGO", "1|0|0", "PLAYER", HeroLine(2, 40), "PLAYER", HeroLine(9, 9999)}), ""},
      {"LF line ends", lfEnds, "P.LVL. 7 / XP. 1234"},
      {"no hero section", SaveFileOf({"JOGO", "1|0|0", "UNITS"}), ""},
      {"the hero's section name ends the game", SaveFileOf({"JOGO", "1|0|0", "PLAYER"}), ""},
      {"a hero in no room", SaveFileOf({"JOGO", "248|0|0", "PLAYER", HeroLine(7, 1234)}), ""},
      {"a hero of a level no game reaches", SaveFileOf({"JOGO", "1|0|0", "PLAYER", HeroLine(1000, 1234)}), ""},
      {"the lines stored unencoded", "JOGO\r\n1|0\r\nPLAYER\r\n1|5|500\r\nFIM|4\r\n", ""},
      {"cut short", whole.substr(0, whole.size() - 12), ""},
      {"an empty file", "", ""},
      {"garbage", std::string("\x00\xff\x13PLAY\nER\r\r\n\x80\x81", 14), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(SlotCaptionOf(c.bytes), c.caption) << c.what;
}

TEST(SlotCaptions, RefreshNamesEmptyAndDamagedSlotsApartInBothLanguages) {
  const ScratchFolder home;
  ASSERT_FALSE(home.path.empty());
  SetUserHome(home.path);
  SetGameDir(BRENMOOR_GAME_DIR);
  std::filesystem::create_directories(DataDir());
  std::ofstream(SaveFilePath(1), std::ios::binary) << SaveFileOf({"JOGO", "1|0|0", "PLAYER", HeroLine(4, 820)});
  std::ofstream(SaveFilePath(2), std::ios::binary) << "not a saved game";
  std::filesystem::create_directories(SaveFilePath(4));  // a folder where a file should be
  ui.saveSlotTable[2][menuLabel] = "P.LVL. 2 / XP. 90";  // its file is gone
  ui.saveSlotTable[4][menuLabel] = "Empty";
  const struct {
    const char* language;
    const char* captions[5];
  } languages[] = {
      {"ENG", {"P.LVL. 4 / XP. 820", "Damaged save", "Empty", "Damaged save", "Empty"}},
      {"POR", {"P.LVL. 4 / XP. 820", "Jogo danificado", "Vazio", "Jogo danificado", "Vazio"}},
  };
  for (const auto& l : languages) {
    options.language = l.language;
    RefreshSlotCaptions();
    for (int row = 0; row < 5; row++) EXPECT_EQ(ui.saveSlotTable[row][menuLabel], l.captions[row]) << "slot " << row + 1;
  }
  options.language = "ENG";
}
// A caption fits its button whatever the numbers in the file: a long one
// loses its end, letter by whole letter, behind "...".
TEST(SlotCaptions, ALongCaptionIsCutToItsButtonsWidth) {
  StartHeadlessPlatform(false);
  LoadFonts();
  SetFont(font16);
  const int room = 190;
  const struct {
    std::string caption;
    bool cut;
  } cases[] = {
      {"P.LVL. 7 / XP. 1234", false},
      {"P.LVL. 2147483647 / XP. 2147483647", true},
      {"P.LVL. ççççççççççççççççççççççççççççççççç / XP. 0", true},
  };
  for (const auto& c : cases) {
    const std::string fitted = FitSlotCaption(c.caption, room);
    EXPECT_LE(TextWidth(fitted), room) << c.caption;
    if (!c.cut) {
      EXPECT_EQ(fitted, c.caption);
      continue;
    }
    ASSERT_GT(fitted.size(), 3u);
    const std::string kept = fitted.substr(0, fitted.size() - 3);
    EXPECT_EQ(fitted.substr(kept.size()), "...") << fitted;
    EXPECT_EQ(c.caption.compare(0, kept.size(), kept), 0) << fitted;
    EXPECT_NE(static_cast<unsigned char>(c.caption[kept.size()]) & 0xC0, 0x80) << "a letter cut in two: " << fitted;
  }
  PlatformShutdown();
}
}  // namespace

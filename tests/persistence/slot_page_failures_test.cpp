// The save and load pages with slot files that cannot be used: a damaged
// game is named so, never "Empty"; the page says why a game cannot be loaded
// or saved and stays open, and neither the running game nor the files suffer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "runner/run_game.h"
#include "support/save_file_bytes.h"

namespace fs = std::filesystem;

namespace {
// From the logo to the camp with the key 602 in the bag.
const char* const newGameWithKey =
    "window\nframes 700\nclick 424 235\nframes 120\nclick 424 580\nframes 5\ngive 602\nframes 1\n";

// The save folder that a game run in dir uses. The slash at the end lets callers append a file
// name directly.
std::string SlotFolder(const std::string& dir) { return dir + "/home/data/brenmoor/"; }

// The folder is made first, because a stream does not create missing folders. The stream is a
// temporary, so the file is flushed and closed when the statement ends, before any game is started
// on it.
void WriteSlot(const std::string& dir, int slot, const std::string& bytes) {
  fs::create_directories(SlotFolder(dir));
  std::ofstream(SlotFolder(dir) + "progress_" + std::to_string(slot) + ".dat", std::ios::binary) << bytes;
}

TEST(SlotPageFailures, ADamagedGameIsNamedSoAndNotLoadedAndThePageSaysWhy) {
  const ScratchFolder scratch;
  const std::string& dir = scratch.path;
  WriteSlot(dir, 2, std::string("\x01\xfe garbage \x00\xff", 13));  // no saved game at all
  const std::string broken = SaveFileOf({"JOGO", "248|0|0", "PLAYER", HeroLine(7, 1234)});  // a hero in no room
  WriteSlot(dir, 3, broken);
  fs::create_directories(SlotFolder(dir) + "progress_4.dat");  // a folder where the game should be
  const std::string whole = SaveFileOf({"JOGO", "1|0|0", "PLAYER", HeroLine(7, 1234)});
  WriteSlot(dir, 5, whole.substr(0, whole.size() / 2));  // cut short
  const std::string script = std::string(newGameWithKey) +
                             "key ESC\nframes 2\n"
                             "click 424 355\nframes 2\n"  // Load Game
                             "expect screen load\n"
                             "expect slotPage.captions.0 Empty\n"
                             "expect slotPage.captions.1 Damaged save\n"
                             "expect slotPage.captions.2 Damaged save\n"
                             "expect slotPage.captions.3 Damaged save\n"
                             "expect slotPage.captions.4 Damaged save\n"
                             "click 424 205\nframes 1\n"  // slot 1, empty, cannot be chosen
                             "expect slotPage.selected 0\n"
                             "click 424 325\nframes 1\n"  // slot 3
                             "expect slotPage.selected 3\n"
                             "click 345 560\nframes 2\n"  // Play
                             "expect screen load\n"
                             "expect slotPage.notice This game cannot be loaded.\n"
                             "expect slotPage.reason cannot load progress_3.dat: its location 248, 0 is not a room of "
                             "the castle\n"
                             "shot " + dir + "/notice.png\n"
                             "click 424 265\nframes 1\n"  // slot 2
                             "click 345 560\nframes 2\n"  // Play
                             "expect slotPage.reason cannot load progress_2.dat: it is cut short or damaged: its end "
                             "line is missing\n"
                             "click 424 385\nframes 1\n"  // slot 4, the folder
                             "click 345 560\nframes 2\n"  // Play
                             "expect slotPage.reason cannot read the saved game progress_4.dat: it is not a readable "
                             "file of at most 4 MB\n"
                             "key ESC\nframes 2\n"
                             "expect screen play\n"
                             "expect gameMenuOpen 1\n"
                             "expect currentMap 1\n"
                             "expect slots.5.id 602\n";
  GameRun run = RunGame(dir, script);
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(ReadText(SlotFolder(dir) + "progress_3.dat"), broken);
}

TEST(SlotPageFailures, AGameThatCannotBeWrittenIsNotCalledSavedAndTheOldOneStays) {
  const ScratchFolder scratch;
  const std::string& dir = scratch.path;
  const std::string old = SaveFileOf({"JOGO", "1|0|0", "PLAYER", HeroLine(5, 500)});
  WriteSlot(dir, 2, old);
  fs::create_directories(SlotFolder(dir) + "progress_1.dat");  // a folder no game can replace
  const std::string script = std::string(newGameWithKey) +
                             "mouse-unit type:-99\ndown left\nframes 2\nup left\nframes 2\n"
                             "expect screen save\n"
                             "expect slotPage.captions.0 Damaged save\n"
                             "click 424 205\nframes 1\n"  // slot 1, damaged: asked first as over any game
                             "expect slotPage.overwritePending 1\n"
                             "click 345 398\nframes 1\n"  // Yes
                             "expect slotPage.savedMessage false\n"
                             "expect slotPage.notice The game was not saved!\n"
                             "expect slotPage.reason the game was not saved (cannot replace progress_1.dat: Is a "
                             "directory); the slot keeps its previous game\n"
                             "expect slotPage.captions.0 Damaged save\n"
                             "shot " + dir + "/notice.png\n"
                             "disk-full\n"
                             "click 424 265\nframes 1\n"  // slot 2, used: asked first
                             "click 345 398\nframes 1\n"  // Yes
                             "expect slotPage.savedMessage false\n"
                             "expect slotPage.reason the game was not saved (cannot write progress_2.dat: No space "
                             "left on device); the slot keeps its previous game\n"
                             "expect slotPage.captions.1 P.LVL. 5 / XP. 500\n"
                             "click 424 325\nframes 1\n"  // slot 3, empty: written at once
                             "expect slotPage.reason the game was not saved (cannot write progress_3.dat: No space "
                             "left on device); the slot stays empty\n"
                             "expect slotPage.captions.2 Empty\n"
                             "frames 200\n"
                             "expect screen save\n"
                             "key ESC\nframes 2\n"
                             "expect screen play\n"
                             "expect overlayOpen 0\n";
  GameRun run = RunGame(dir, script);
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(ReadText(SlotFolder(dir) + "progress_2.dat"), old);
  EXPECT_TRUE(fs::is_directory(SlotFolder(dir) + "progress_1.dat"));
  for (const auto& entry : fs::directory_iterator(SlotFolder(dir)))
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

// A slot whose file the folder does not let go of (a link to nowhere in a
// read-only folder) stays as it was, and the page says so and why, in
// either language.
TEST(SlotPageFailures, AGameThatCannotBeDeletedStaysAndThePageSaysWhy) {
  const struct {
    const char* switchLanguage;
    const char* notice;
    const char* reason;
  } languages[] = {{"", "The game was not deleted.", "cannot delete"},
                   {"click 45 594\nframes 2\n", "O jogo não foi excluído.", "não foi possível excluir"}};
  for (const auto& l : languages) {
    SCOPED_TRACE(l.notice);
    const ScratchFolder scratch;
    const std::string& dir = scratch.path;
    WriteSlot(dir, 1, SaveFileOf({"JOGO", "1|0|0", "PLAYER", HeroLine(5, 500)}));
    fs::create_symlink(dir + "/nowhere", SlotFolder(dir) + "progress_3.dat");
    const std::string script = std::string(newGameWithKey) + "key ESC\nframes 2\n" + l.switchLanguage +
                               "click 424 355\nframes 2\n"  // Load Game
                               "read-only\n"
                               "click 424 325\nframes 1\n"  // slot 3
                               "click 503 560\nframes 2\n"  // Delete
                               "click 345 398\nframes 2\n"  // Yes
                               "expect slotPage.notice " + l.notice + "\n"
                               "expect slotPage.reason " + l.reason + " progress_3.dat: Read-only file system\n"
                               "expect slotPage.captions.0 P.LVL. 5 / XP. 500\n"
                               "shot " + dir + "/not-deleted.png\n";
    GameRun run = RunGame(dir, script);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(fs::is_symlink(SlotFolder(dir) + "progress_3.dat"));
  }
}

// The Portuguese page names a damaged game in Portuguese.
TEST(SlotPageFailures, ADamagedGameIsNamedInPortugueseToo) {
  const ScratchFolder scratch;
  const std::string& dir = scratch.path;
  // A file of no bytes is still a file, so the slot must be called damaged; slot 2, which has
  // none, is the one called empty.
  WriteSlot(dir, 1, "");
  // The language is changed in the menu before the load page is opened, so the captions have to be
  // made in the language now chosen.
  const std::string script = std::string(newGameWithKey) +
                             "key ESC\nframes 2\n"
                             "click 45 594\nframes 2\n"  // the Portuguese flag
                             "click 424 355\nframes 2\n"  // Carregar Jogo
                             "expect screen load\n"
                             "expect slotPage.captions.0 Jogo danificado\n"
                             "expect slotPage.captions.1 Vazio\n"
                             "shot " + dir + "/portuguese.png\n";
  GameRun run = RunGame(dir, script);
  EXPECT_EQ(run.status, 0) << run.output;
}
}  // namespace

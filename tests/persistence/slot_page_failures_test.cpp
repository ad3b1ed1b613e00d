// The save and load pages with slot files that cannot be used: the page says
// why and stays open, and neither the running game nor the files suffer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "items/line_encoding.h"
#include "runner/run_game.h"

namespace fs = std::filesystem;

namespace {
// From the logo to the camp with the key 602 in the bag.
const char* const newGameWithKey =
    "window\nframes 700\nclick 424 235\nframes 120\nclick 424 580\nframes 5\ngive 602\nframes 1\n";

std::string Encoded(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += EncodeLine(line, lineShift) + "\r\n";
  return bytes;
}

std::string SlotFolder(const std::string& dir) { return dir + "/home/data/brenmoor/"; }

void WriteSlot(const std::string& dir, int slot, const std::string& bytes) {
  fs::create_directories(SlotFolder(dir));
  std::ofstream(SlotFolder(dir) + "progress_" + std::to_string(slot) + ".dat", std::ios::binary) << bytes;
}

TEST(SlotPageFailures, ADamagedGameIsNotLoadedAndThePageSaysWhy) {
  const ScratchFolder scratch;
  const std::string& dir = scratch.path;
  WriteSlot(dir, 2, std::string("\x01\xfe garbage \x00\xff", 13));  // no hero at all: an empty slot
  const std::string broken = Encoded({"JOGO", "999|0", "PLAYER", "1|7|1234"});  // a hero in no room
  WriteSlot(dir, 3, broken);
  const std::string script = std::string(newGameWithKey) +
                             "key ESC\nframes 2\n"
                             "click 424 355\nframes 2\n"  // Load Game
                             "expect screen load\n"
                             "expect slotPage.captions.1 Empty\n"
                             "expect slotPage.captions.2 P.LVL. 7 / XP. 1234\n"
                             "click 424 265\nframes 1\n"  // slot 2 cannot be chosen
                             "expect slotPage.selected 0\n"
                             "click 424 325\nframes 1\n"  // slot 3
                             "expect slotPage.selected 3\n"
                             "click 345 560\nframes 2\n"  // Play
                             "expect screen load\n"
                             "expect slotPage.notice This game cannot be loaded.\n"
                             "expect slotPage.reason cannot load progress_3.dat: its location 999, 0 is not a room of "
                             "the castle\n"
                             "shot " + dir + "/notice.png\n"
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
  const std::string old = Encoded({"PLAYER", "1|5|500"});
  WriteSlot(dir, 2, old);
  // A folder where the temporary files go: no slot file can be written.
  fs::create_directories(SlotFolder(dir) + "progress_1.dat.tmp");
  fs::create_directories(SlotFolder(dir) + "progress_2.dat.tmp");
  const std::string script = std::string(newGameWithKey) +
                             "mouse-unit type:-99\ndown left\nframes 2\nup left\nframes 2\n"
                             "expect screen save\n"
                             "click 424 205\nframes 1\n"  // slot 1, empty: written at once
                             "expect slotPage.savedMessage false\n"
                             "expect slotPage.notice The game was not saved!\n"
                             "expect slotPage.reason the game was not saved into progress_1.dat (cannot write "
                             "progress_1.dat.tmp: Is a directory); the slot keeps its previous game\n"
                             "expect slotPage.captions.0 Empty\n"
                             "shot " + dir + "/notice.png\n"
                             "click 424 265\nframes 1\n"  // slot 2, used: asked first
                             "click 345 398\nframes 1\n"  // Yes
                             "expect slotPage.savedMessage false\n"
                             "expect slotPage.reason the game was not saved into progress_2.dat (cannot write "
                             "progress_2.dat.tmp: Is a directory); the slot keeps its previous game\n"
                             "expect slotPage.captions.1 P.LVL. 5 / XP. 500\n"
                             "frames 200\n"
                             "expect screen save\n"
                             "key ESC\nframes 2\n"
                             "expect screen play\n"
                             "expect overlayOpen 0\n";
  GameRun run = RunGame(dir, script);
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(ReadText(SlotFolder(dir) + "progress_2.dat"), old);
  EXPECT_FALSE(fs::exists(SlotFolder(dir) + "progress_1.dat"));
}
}  // namespace

// Saves that survive every failure: the k-th call of a save to the file
// system fails, for every k and every way a disk fails, and a real game is
// killed halfway through its saves. After each, the slot loads and holds the
// old game or the new one, never a part, and a failed save says so.
#include <gtest/gtest.h>

#include "support/saves_test_base.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>

#include "frame/new_player.h"
#include "frontend/menus.h"
#include "persistence/save_game.h"
#include "persistence/slot_captions.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "runner/run_game.h"
#include "state/random.h"
#include "world/map_loader.h"

namespace fs = std::filesystem;

namespace {
// The fault to strike: the call numbered callToFail fails with error, or,
// for a short write, writes a few bytes only and says so.
struct Fault {
  int callToFail = 0;  // 0: none, only counting
  int error = 0;
  bool shortWrite = false;
  int calls = 0;
};
Fault fault;

const FileSystemCalls& Real() { return SystemFileCalls(); }
bool Strikes() { return ++fault.calls == fault.callToFail && !fault.shortWrite; }
int Fail() {
  errno = fault.error;
  return -1;
}

int FaultyOpen(const char* path, int flags, mode_t mode) { return Strikes() ? Fail() : Real().open(path, flags, mode); }
ssize_t FaultyWrite(int fd, const void* data, size_t size) {
  if (fault.shortWrite && fault.calls + 1 == fault.callToFail) {
    fault.calls++;
    return Real().write(fd, data, std::min<size_t>(size, 7));
  }
  return Strikes() ? Fail() : Real().write(fd, data, size);
}
int FaultyFsync(int fd) { return Strikes() ? Fail() : Real().fsync(fd); }
int FaultyClose(int fd) {
  const bool strikes = Strikes();
  const int result = Real().close(fd);  // the descriptor is gone either way, as with a real failed close
  return strikes ? Fail() : result;
}
int FaultyRename(const char* from, const char* to) { return Strikes() ? Fail() : Real().rename(from, to); }
int FaultyUnlink(const char* path) { return Strikes() ? Fail() : Real().unlink(path); }
const FileSystemCalls faulty{FaultyOpen, FaultyWrite, FaultyFsync, FaultyClose, FaultyRename, FaultyUnlink};

class SaveFaultsTest : public SavesTest {
 protected:
  void SetUp() override {
    SavesTest::SetUp();
    StartInCamp(5);
  }
  void TearDown() override {
    UseFileCalls(SystemFileCalls());
    SavesTest::TearDown();
  }

  // The slot's file with the gold it holds, -1 when it does not load.
  int GoldInSlot(int slot) {
    std::string error;
    if (!LoadGame(slot, &error)) {
      ADD_FAILURE() << error;
      return -1;
    }
    return progress.player->gold;
  }

  // Whatever lies in the save folder besides the slot files.
  std::vector<std::string> Leftovers() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(DataDir()))
      if (entry.path().filename().string().find(".tmp") != std::string::npos)
        names.push_back(entry.path().filename().string());
    return names;
  }
};

TEST_F(SaveFaultsTest, EveryFailingCallLeavesTheOldGameOrTheNewOneAndSaysSo) {
  const int oldGold = 5, newGold = 6;
  progress.player->gold = oldGold;
  ASSERT_TRUE(SaveGame(1));
  fault = Fault{};
  UseFileCalls(faulty);
  progress.player->gold = newGold;
  ASSERT_TRUE(SaveGame(1));
  UseFileCalls(SystemFileCalls());
  const int callsOfASave = fault.calls;
  ASSERT_GE(callsOfASave, 7);  // open, write, fsync, close, rename, open, fsync, close of the folder

  const struct {
    const char* what;
    int error;
    bool shortWrite;
  } kinds[] = {{"a failing disk", EIO, false},
               {"a full disk", ENOSPC, false},
               {"a read-only folder", EROFS, false},
               {"a short write", 0, true}};
  for (const auto& kind : kinds)
    for (int k = 1; k <= callsOfASave; k++) {
      SCOPED_TRACE(std::string(kind.what) + " at call " + std::to_string(k));
      progress.player->gold = oldGold;
      ASSERT_TRUE(SaveGame(1));
      const std::string caption = ui.saveSlotTable[0][menuLabel];
      progress.player->gold = newGold;
      progress.player->level = 9;
      fault = Fault{k, kind.error, kind.shortWrite, 0};
      UseFileCalls(faulty);
      std::string error;
      const bool saved = SaveGame(1, &error);
      UseFileCalls(SystemFileCalls());

      EXPECT_TRUE(Leftovers().empty()) << Leftovers().front();
      const int gold = GoldInSlot(1);
      if (kind.shortWrite) {
        EXPECT_TRUE(saved) << error;  // a short write is no failure: the rest follows
        EXPECT_EQ(gold, newGold);
        continue;
      }
      EXPECT_FALSE(saved);
      EXPECT_NE(error.find(SaveFilePath(1)), std::string::npos) << error;
      EXPECT_NE(error.find(std::strerror(kind.error)), std::string::npos) << error;
      if (gold == oldGold) {
        EXPECT_NE(error.find("keeps its previous game"), std::string::npos) << error;
        EXPECT_EQ(ui.saveSlotTable[0][menuLabel], caption);
      } else {
        // Only the folder's flush failed: the new game is there, and the
        // player is told it may not last.
        EXPECT_EQ(gold, newGold);
        EXPECT_NE(error.find("may not be kept"), std::string::npos) << error;
      }
    }
}

// Another game's temporary is left alone while that game runs; one of a game
// that was killed, or of an older game that did not mark its own, is removed.
TEST_F(SaveFaultsTest, StaleTemporariesGoAndLiveOnesStay) {
  const pid_t gone = fork();
  if (gone == 0) _exit(0);
  ASSERT_GT(gone, 0);
  ASSERT_EQ(waitpid(gone, nullptr, 0), gone);
  const std::string slot = SaveFilePath(2);
  fs::create_directories(DataDir());
  const std::string live = slot + ".tmp." + std::to_string(getppid()) + ".1";
  for (const std::string& name : {slot + ".tmp", slot + ".tmp." + std::to_string(gone) + ".4", live})
    std::ofstream(name) << "half a game";

  RefreshSlotCaptions();
  EXPECT_EQ(Leftovers(), std::vector<std::string>{fs::path(live).filename().string()});
  EXPECT_TRUE(IsEmptySlotCaption(ui.saveSlotTable[1][menuLabel]));
  ASSERT_TRUE(SaveGame(2));
  EXPECT_EQ(Leftovers().size(), 1u);  // still writing, as far as anyone can tell
}

// A real game saving over and over, killed at random moments: the slot
// always holds a whole game, and the next listing clears what was left.
TEST_F(SaveFaultsTest, AGameKilledWhileSavingLeavesAWholeGame) {
  progress.player->gold = 1000;
  ASSERT_TRUE(SaveGame(3));
  std::mt19937 random(17);
  std::set<int> seen;
  const int trials = 30;
  for (int trial = 0; trial < trials; trial++) {
    SCOPED_TRACE("trial " + std::to_string(trial));
    const pid_t parent = getpid();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The saving game never outlives the test, however the test ends.
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      if (getppid() != parent) _exit(1);
      for (int gold = 1001 + trial * 1000; gold < 1001 + trial * 1000 + 500; gold++) {
        progress.player->gold = gold;
        SaveGame(3);
      }
      _exit(0);
    }
    usleep(std::uniform_int_distribution<unsigned>(0, 40000)(random));
    kill(child, SIGKILL);
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
    const int gold = GoldInSlot(3);
    EXPECT_GE(gold, 1000);
    seen.insert(gold);
    RefreshSlotCaptions();
    EXPECT_TRUE(Leftovers().empty()) << Leftovers().front();
    EXPECT_EQ(ui.saveSlotTable[2][menuLabel].rfind("P.LVL. ", 0), 0u) << ui.saveSlotTable[2][menuLabel];
  }
  EXPECT_GT(seen.size(), 1u);  // the kills fell on games of different saves
}
}  // namespace

// Where the game looks for its content: beside the executable in the build
// folder, in ../share/games/brenmoor when it is installed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "platform/paths.h"
#include "runner/run_game.h"

namespace {
struct ContentCase {
  const char* name;
  bool besideExecutable, installed;
  const char* expected;  // relative to the scratch folder
};

void PrintTo(const ContentCase& c, std::ostream* out) { *out << c.name; }

class ContentDir : public testing::TestWithParam<ContentCase> {};

void PutItemTable(const std::string& dir) {
  std::filesystem::create_directories(dir);
  std::ofstream(dir + "/itens.dat") << "table\r\n";
}

TEST_P(ContentDir, IsChosenByWhereTheItemTableLies) {
  const ContentCase& c = GetParam();
  ScratchFolder scratch;
  const std::string games = scratch.path + "/usr/games";
  std::filesystem::create_directories(games);
  if (c.besideExecutable) PutItemTable(games);
  if (c.installed) PutItemTable(scratch.path + "/usr/share/games/brenmoor");
  EXPECT_EQ(ContentDirFor(games), scratch.path + "/" + c.expected);
  EXPECT_EQ(ContentDirFor(games + "/"), scratch.path + "/" + c.expected);
}

const ContentCase cases[] = {
    {"BuildFolder", true, false, "usr/games/"},
    {"BesideWinsOverInstalled", true, true, "usr/games/"},
    {"Installed", false, true, "usr/share/games/brenmoor/"},
    // Nothing anywhere: the missing files are named beside the executable.
    {"Nowhere", false, false, "usr/games/"},
};
INSTANTIATE_TEST_SUITE_P(Paths, ContentDir, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<ContentCase>& info) { return info.param.name; });
}  // namespace

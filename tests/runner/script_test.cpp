/*
 * Hands script texts straight to ParseScript and checks what comes back, without starting the
 * game. A good text returns true and fills a Script with its display mode and a flat list of
 * commands; a bad one returns false and a message that opens with the number of the line at fault.
 * One script line can become several commands, so the indexes below count commands, not lines.
 */
#include <gtest/gtest.h>

#include "script.h"

TEST(Script, ClickExpandsToPressFrameReleaseFrame) {
  Script s;
  std::string error;
  ASSERT_TRUE(ParseScript("window\n# a comment\n\nclick 10 20   # trailing\nkey F3\ntype 3\nstate out.json  # kept\n"
                          "expect screen title   # a comment after a value\ndrop coin 3 4\n", s, error))
      << error;
  EXPECT_EQ(s.displayMode, 0);
  // The click gives commands 0 to 4 and the key, type, state, expect and drop lines one each: 5 +
  // 5 = 10. The window line sets displayMode instead of adding a command. The check must be fatal,
  // since the lines below index the list.
  ASSERT_EQ(s.commands.size(), 10u);
  EXPECT_EQ(s.commands[0].kind, ScriptCommand::Mouse);
  EXPECT_EQ(s.commands[1].kind, ScriptCommand::Down);
  EXPECT_EQ(s.commands[2].kind, ScriptCommand::Frames);
  EXPECT_EQ(s.commands[3].kind, ScriptCommand::Up);
  EXPECT_EQ(s.commands[4].kind, ScriptCommand::Frames);
  EXPECT_EQ(s.commands[5].key, Key::F3);
  EXPECT_EQ(s.commands[6].character, static_cast<uint32_t>('3'));
  EXPECT_EQ(s.commands[7].text, "out.json");
  EXPECT_EQ(s.commands[8].value, "title");
  EXPECT_EQ(s.commands[9].kind, ScriptCommand::Drop);
  EXPECT_EQ(s.commands[9].a, 0);  // a coin
  // The item takes a, so the tile's second number is in c here, while for a tile click it is in b.
  EXPECT_EQ(s.commands[9].c, 4);
}

TEST(Script, TileAndUnitClicksPointThenWaitAFrameBeforeThePress) {
  Script s;
  std::string error;
  ASSERT_TRUE(ParseScript("click-tile 3 4\nclick-unit type:-104\n", s, error)) << error;
  const ScriptCommand::Kind press[] = {ScriptCommand::Frames, ScriptCommand::Down, ScriptCommand::Frames,
                                       ScriptCommand::Up};
  // Each line gives one pointing command and the four of press, so the second click starts at 5.
  ASSERT_EQ(s.commands.size(), 10u);
  EXPECT_EQ(s.commands[0].kind, ScriptCommand::MouseTile);
  EXPECT_EQ(s.commands[0].b, 4);
  EXPECT_EQ(s.commands[5].kind, ScriptCommand::MouseUnit);
  EXPECT_EQ(s.commands[5].a, -104);
  EXPECT_EQ(s.commands[5].b, 1);
  for (int i = 0; i < 4; i++) {
    EXPECT_EQ(s.commands[1 + i].kind, press[i]);
    EXPECT_EQ(s.commands[6 + i].kind, press[i]);
  }
  EXPECT_EQ(s.commands[1].a, 1);
}

TEST(Script, MalformedLinesAreNamed) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"frames 1\nwindow\n", "line 2: window must be the first command"},
      {"frames x\n", "line 1: frames takes a count"},
      {"frames -1\n", "line 1: frames takes a count"},
      {"\n\nmouse 10\n", "line 3: mouse takes X Y"},
      {"down middle\n", "line 1: down takes left or right"},
      {"key ENTER\n", "line 1: unknown key ENTER"},
      {"type ab\n", "line 1: type takes one character"},
      {"shot\n", "line 1: shot takes a path"},
      {"jump 3\n", "line 1: unknown command jump"},
      {"frames 3 4\n", "line 1: unexpected 4"},
      {"goto 3\n", "line 1: goto takes MAP SUB"},
      {"give potion\n", "line 1: give takes an item id and a quantity"},
      {"give 45 0\n", "line 1: give takes an item id and a quantity"},
      {"mouse-tile 1\n", "line 1: mouse-tile takes TX TY"},
      {"mouse-unit type:x\n", "line 1: mouse-unit takes a kind or type:T"},
      {"drop gold 3 4\n", "line 1: drop takes coin or an item id, then TX TY"},
      {"click-tile 1 y\n", "line 1: click-tile takes TX TY"},
      {"click-unit\n", "line 1: click-unit takes a kind or type:T"},
      {"frames 1\nnew-game\n", "line 2: new-game must be the first command"},
      {"new-game window french\n", "line 1: new-game takes window or fullscreen, english or portuguese"},
  };
  for (const auto& c : cases) {
    Script s;
    std::string error;
    EXPECT_FALSE(ParseScript(c.text, s, error)) << c.text;
    // The whole message is compared, so rewording one in the parser means changing its row here.
    EXPECT_EQ(error, c.error);
  }
}

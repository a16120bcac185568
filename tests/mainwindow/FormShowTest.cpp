// The start-up sequence of the main window, run against a recording shell.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "globals/ReadConfig.h"
#include "mainwindow/Logic.h"
#include "support/FakeShell.h"

namespace velmora {
namespace {

// Runs FormShow, and in the last test FormPaint after it, on a Logic built over a fake shell, then
// reads back the lists, messages and canvas pixels that result. The expected chord, scale and
// tuning rows come from a separate ReadConfig of the same shipped file, so they follow its
// entries. Each test or case builds a fresh shell, renderer and Logic.
const std::string ShippedConfig = VELMORA_SOURCE_DIR "/resources/chords.cfg";

// Both ends are inclusive: the callers pass 1 and the table's count, so element 0 is skipped and a
// count of 3 gives elements 1, 2 and 3. A count of 0 gives an empty list.
std::vector<std::string> Names(const auto& table, int first, int last) {
  std::vector<std::string> names;
  for (int i = first; i <= last; ++i) names.push_back(table[static_cast<std::size_t>(i)].Name);
  return names;
}

TEST(FormShow, FillsAndSelectsTheListsAndDisablesTheScaleList) {
  testing::FakeShell shell;
  BoxTextRenderer sans;
  Logic logic(shell, sans);
  ASSERT_TRUE(logic.FormShow(ShippedConfig));
  const ConfigResult config = ReadConfig(ShippedConfig);
  ASSERT_TRUE(config.Ok());
  const ConfigTables& t = config.Tables;

  EXPECT_TRUE(shell.Messages.empty());
  EXPECT_EQ(shell.Lists[ListId::ListBox1].Items,
            (std::vector<std::string>{"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"}));
  EXPECT_EQ(shell.Lists[ListId::ListBox2].Items, Names(t.Chords, 1, t.ChordCount));
  EXPECT_EQ(shell.Lists[ListId::ListBox3].Items, Names(t.Scales, 1, t.ScaleCount));
  EXPECT_EQ(shell.Lists[ListId::ListBox4].Items, Names(t.Tunings, 1, t.TuningCount));
  for (ListId list : {ListId::ListBox1, ListId::ListBox2, ListId::ListBox3, ListId::ListBox4}) {
    EXPECT_EQ(shell.Lists[list].Selection, 0);
    // The shell counts rows from 0 and the logic counts positions from 1, so the same first item
    // is 0 above and 1 here.
    EXPECT_EQ(logic.Lists().Position(list), 1);
    EXPECT_EQ(shell.Lists[list].Enabled, list != ListId::ListBox3);
    EXPECT_EQ(logic.Lists()[list].Enabled, list != ListId::ListBox3);
  }
  // The strings keep the start tuning whatever the first tuning entry holds.
  EXPECT_EQ(logic.State().Tuning, StartTuning);
  EXPECT_EQ(logic.State().ChordCount, t.ChordCount);
  EXPECT_EQ(logic.State().Mode, 1);
}

TEST(FormShow, ARejectedFileShowsItsOneMessageAndFillsNothing) {
  const auto dir = std::filesystem::temp_directory_path() / "velmora-formshow-test";
  std::filesystem::create_directories(dir);
  struct Case {
    const char* Content;  // nullptr: no file at all
    const char* Message;
  } cases[] = {
      {nullptr, "Chords.cfg not found !"},
      {"^x,1,5,8,1,5\r\n~s,1,1,1,1,1,1,1,1,1,1,1,1\r\n%t,5,10,3,8,12,5\r\n",
       "Invalid amount of data ! Chord: x"},
  };
  for (const auto& c : cases) {
    const auto path = dir / "chords.cfg";
    // Both cases share one path, and a file left by an interrupted run would spoil the case that
    // needs none.
    std::filesystem::remove(path);
    // The temporary stream closes at the end of this statement, so the content is on disk before
    // FormShow reads it. Binary mode keeps the \r\n endings as written.
    if (c.Content != nullptr) std::ofstream(path, std::ios::binary) << c.Content;
    testing::FakeShell shell;
    BoxTextRenderer sans;
    Logic logic(shell, sans);
    EXPECT_FALSE(logic.FormShow(path.string()));
    // Comparing the whole vector also fails on a second message.
    EXPECT_EQ(shell.Messages, std::vector<std::string>{c.Message});
    EXPECT_TRUE(shell.Lists.empty()) << "no list may be filled after a rejected file";
  }
  std::filesystem::remove_all(dir);
}

TEST(FormPaint, DrawsTheTuningColumnAndTheCaptions) {
  testing::FakeShell shell;
  BoxTextRenderer sans;
  Logic logic(shell, sans);
  ASSERT_TRUE(logic.FormShow(ShippedConfig));
  logic.FormPaint();
  const Canvas& c = logic.Picture();
  // Fixed-font text: opaque cells in the window colour with white glyph pixels somewhere inside.
  auto textAt = [&](int x, int y, int w, int h, Rgb ink) {
    // Only exact matches of the ink colour count, each adding 1.
    int inkPixels = 0;
    for (int yy = y; yy < y + h; ++yy)
      for (int xx = x; xx < x + w; ++xx) inkPixels += c.Pixel(xx, yy) == ink;
    return inkPixels;
  };
  // The rows lie 23 pixels apart: string 1 is searched from y = 35 and string 6 from y = 150.
  for (int s = 1; s <= 6; ++s) EXPECT_GT(textAt(685, 23 * s + 12, 8, 15, WhiteColour), 0) << "string " << s;
  // Captions go through the sans renderer, which fills a box per character in the frame colour.
  EXPECT_EQ(c.Pixel(33, 358), FrameColour);
  EXPECT_EQ(c.Pixel(411, 464), FrameColour);
  // Same row as the first caption pixel but 13 pixels further left, so a fill running across the
  // whole row would fail here.
  EXPECT_EQ(c.Pixel(20, 358), WindowColour);
  // The board and keyboard are there.
  EXPECT_EQ(c.Pixel(30, 30), FrameColour);
  EXPECT_EQ(c.Pixel(40, 320), WhiteColour);
}

}  // namespace
}  // namespace velmora

// The switch between chord mode and scale mode: both directions from a window far from the
// start, the round trip from start-up, and what the switch leaves alone.
#include <gtest/gtest.h>

#include "mainwindow/WindowSession.h"

namespace velmora {
namespace {

using testing::BoxShows;
using testing::Members;
using testing::Session;

// Every list on its first item, in the logic and in the shell's controls; of the chord and the
// scale list only the one of the mode is enabled.
void ExpectListsAtStart(const Session& s, int mode) {
  for (ListId list : testing::AllLists) {
    SCOPED_TRACE(static_cast<int>(list));
    const bool enabled = list == ListId::ListBox2 ? mode == 1 : list == ListId::ListBox3 ? mode == 2 : true;
    EXPECT_EQ(s.logic.Lists()[list].ItemIndex, 0);
    EXPECT_EQ(s.shell.Lists.at(list).Selection, 0);
    EXPECT_EQ(s.logic.Lists()[list].Enabled, enabled);
    EXPECT_EQ(s.shell.Lists.at(list).Enabled, enabled);
  }
}

TEST(SwitchMode, ToScaleModeShowsTheFirstScaleOnCInTheStartTuning) {
  Session s;
  testing::ChordSituation(s);
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  s.g().UserScale = 1;  // left from an earlier visit to scale mode
  s.logic.SwitchMode();

  const Globals& g = s.g();
  EXPECT_EQ(g.Mode, 2);
  ExpectListsAtStart(s, 2);
  EXPECT_EQ(g.Tuning, StartTuning);
  EXPECT_EQ(g.RootNote, 1);
  EXPECT_EQ(g.UserScale, 0);
  const std::vector<int> cMajor{1, 3, 5, 6, 8, 10, 12};
  EXPECT_EQ(Members(g.ScaleNotes), cMajor);

  const Canvas& picture = s.logic.Picture();
  EXPECT_TRUE(BoxShows(picture, s.sans, &Gfx::ShowChordBox, ""));
  EXPECT_TRUE(BoxShows(picture, s.sans, &Gfx::ShowInversionBox, ""));
  EXPECT_TRUE(BoxShows(picture, s.sans, &Gfx::ShowScaleBox, "C Major"));
  EXPECT_TRUE(testing::KeyboardShows(picture, s.sans, {13, 15, 17, 18, 20, 22, 24}));
  noteset scale;
  for (int n : cMajor) scale.Add(n);
  EXPECT_TRUE(testing::FretboardShows(picture, testing::ScaleBoard(s.sans, StartTuning, scale)))
      << "the chord's marks and the Open G labels are gone";
}

TEST(SwitchMode, ToChordModeShowsCMajorInItsFirstPositionInTheStartTuning) {
  Session s;
  testing::ScaleSituation(s);  // tuning Open G, root D, a user scale
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  s.logic.SwitchMode();

  const Globals& g = s.g();
  EXPECT_EQ(g.Mode, 1);
  ExpectListsAtStart(s, 1);
  EXPECT_EQ(g.Tuning, StartTuning);
  EXPECT_EQ(Members(g.ChordNotes), (std::vector<int>{1, 5, 8}));
  EXPECT_EQ(g.RootNote, 1);
  EXPECT_EQ(g.ChordName, "C");
  EXPECT_EQ(g.ChordReady, 1);

  const Canvas& picture = s.logic.Picture();
  EXPECT_TRUE(BoxShows(picture, s.sans, &Gfx::ShowChordBox, "C"));
  EXPECT_TRUE(BoxShows(picture, s.sans, &Gfx::ShowInversionBox, "None"));
  EXPECT_TRUE(BoxShows(picture, s.sans, &Gfx::ShowScaleBox, ""));
  std::vector<int> lit;
  for (int k = 1; k <= KeyCount; ++k) {
    if (g.KeyLit[k] != 0) lit.push_back(k);
  }
  EXPECT_EQ(lit, (std::vector<int>{13, 17, 20}));
  EXPECT_TRUE(testing::KeyboardShows(picture, s.sans, {13, 17, 20})) << "the scale's keys are dark again";
  ASSERT_GT(s.logic.Finder().PositionCount, 0);
  EXPECT_EQ(s.logic.Finder().CurrentPosition, 1);
  EXPECT_EQ(g.Frets, testing::ShownPosition(s.logic.Finder(), 1));
  EXPECT_TRUE(testing::FretboardShows(picture, testing::FretboardWith(s.sans, g.Frets, StartTuning)))
      << "every dot of the scale is erased";
}

TEST(SwitchMode, ThereAndBackFromStartUpGivesTheStartUpWindowAgain) {
  Session s;
  s.Start();
  testing::Window startUp(s);
  s.logic.SwitchMode();
  s.logic.SwitchMode();
  const testing::Window back(s);
  // The scale shown on the way stays computed; chord mode never reads it.
  EXPECT_EQ(Members(back.G.ScaleNotes), (std::vector<int>{1, 3, 5, 6, 8, 10, 12}));
  startUp.G.ScaleNotes = back.G.ScaleNotes;
  EXPECT_TRUE(testing::Same(back, startUp));
}

TEST(SwitchMode, LeavesTheFilterTheCaptionTheDiagramsAndTheFocusAlone) {
  Session s;
  s.Start();
  s.logic.FormKeyDown(vk::KeyF);
  s.logic.AddChordDiagram();
  ASSERT_EQ(s.g().FilterOn, 1);
  for (int mode : {2, 1}) {
    SCOPED_TRACE(mode);
    const std::string caption = s.shell.Caption;
    const std::vector<std::string> text = s.logic.Diagrams().Lines();
    const int focus = s.shell.FocusHolderCalls;
    const auto visible = s.shell.Visible;
    s.logic.SwitchMode();
    ASSERT_EQ(s.g().Mode, mode);
    EXPECT_EQ(s.g().FilterOn, 1);
    EXPECT_EQ(s.shell.Caption, caption);
    EXPECT_EQ(s.logic.Diagrams().Lines(), text);
    EXPECT_EQ(s.shell.DiagramLines, text);
    EXPECT_EQ(s.shell.FocusHolderCalls, focus);
    EXPECT_EQ(s.shell.Visible, visible);
  }
}

}  // namespace
}  // namespace velmora

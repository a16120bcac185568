// Positions on the fretboard: what a search and the Up and Down keys draw, pixel for pixel.
#include <gtest/gtest.h>

#include <vector>

#include "screen/Geometry.h"
#include "screen/Gfx.h"
#include "positions/Browsing.h"
#include "positions/FinderTestSupport.h"
#include "raster/Canvas.h"
#include "raster/PixelCheck.h"

namespace velmora {
namespace {

// The fretboard with its fret numbers and the open-string names left of the nut.
constexpr test::Region Fretboard{0, 0, 707, 190};

constexpr int C = 1, D = 3, E = 5, G = 8;

// Strings 1..6: string 1 fretted, 2 to 3 open, 4 muted, 5 fretted, 6 open; a C major search
// replaces every kind of mark by every other.
constexpr std::array<int, 7> ShownBefore = {0, 3, 0, 0, -1, 2, 0};

class BrowsingTest : public ::testing::Test {
 protected:
  BrowsingTest() : Picture(Sans), Board(Picture, State.Tuning) {
    State = testing::ChordState({C, E, G}, C);
    Show(Picture, Board, ShownBefore);
    State.Frets = ShownBefore;
  }

  // A fresh fretboard carrying exactly the given marks, drawn with the drawing operations.
  void Show(Canvas& canvas, Gfx& gfx, const std::array<int, 7>& frets) const {
    canvas.Fill(WindowColour);
    gfx.DrawFretboard();
    for (int s = 1; s <= 6; ++s) {
      if (frets[s] >= 1) gfx.ShowFretNote(frets[s], s);
      if (frets[s] == 0) {
        gfx.WriteNote(geometry::OpenNoteColumn, geometry::StringTextRow(s), NoteNames[State.Tuning[s]]);
      }
    }
  }

  // The picture must be a fresh fretboard showing frets (strings 1..6), and Frets must say so.
  ::testing::AssertionResult Shows(const std::array<int, 7>& frets) {
    if (State.Frets != frets)
      return ::testing::AssertionFailure() << "Frets differ from what should be shown";
    Canvas expected(Sans);
    Gfx gfx(expected, State.Tuning);
    Show(expected, gfx, frets);
    return test::RegionEquals(Picture, Fretboard, test::Snapshot(expected));
  }

  BoxTextRenderer Sans;
  Globals State;
  Canvas Picture;
  Gfx Board;
  PositionFinder Finder;
};

TEST_F(BrowsingTest, SearchShowsTheFirstPositionAndNothingElse) {
  FindPositions(State, Finder, Board, 1);
  EXPECT_EQ(Finder.CurrentPosition, 1);
  EXPECT_TRUE(Shows({0, 0, 1, 0, 2, 3, -1}));
}

TEST_F(BrowsingTest, UpAndDownWrapAroundTheList) {
  FindPositions(State, Finder, Board, 1);
  ASSERT_EQ(Finder.PositionCount, 9);
  ShowPrevPosition(State, Finder, Board);
  EXPECT_EQ(Finder.CurrentPosition, 9);
  EXPECT_TRUE(Shows({0, 3, 5, 5, 5, 3, -1}));
  ShowNextPosition(State, Finder, Board);
  EXPECT_EQ(Finder.CurrentPosition, 1);
  EXPECT_TRUE(Shows({0, 0, 1, 0, 2, 3, -1}));
  for (int i = 0; i < 4; ++i) ShowNextPosition(State, Finder, Board);
  EXPECT_EQ(Finder.CurrentPosition, 5);
  EXPECT_TRUE(Shows({0, 3, 5, 5, 2, 3, -1}));
}

TEST_F(BrowsingTest, NextWindowMutesTheStringsBelowItsRoot) {
  FindPositions(State, Finder, Board, 1);
  FindPositions(State, Finder, Board, 2);
  EXPECT_TRUE(Shows({0, 3, 5, 5, -1, -1, -1}));
}

TEST_F(BrowsingTest, SinglePositionIsRedrawnBothWays) {
  Finder.PositionCount = 1;
  Finder.RootString = 4;
  Finder.Positions[1] = {0, 0, 1, 2, 3, 0, 0};
  ShowNextPosition(State, Finder, Board);
  EXPECT_EQ(Finder.CurrentPosition, 1);
  EXPECT_TRUE(Shows({0, 0, 1, 2, 3, -1, -1}));
  ShowNextPosition(State, Finder, Board);
  ShowPrevPosition(State, Finder, Board);
  EXPECT_EQ(Finder.CurrentPosition, 1);
  EXPECT_TRUE(Shows({0, 0, 1, 2, 3, -1, -1}));
}

// After a fruitless search the picture stays as it was, and so do the keys.
TEST_F(BrowsingTest, NothingFoundDrawsNothing) {
  FindPositions(State, Finder, Board, 1);
  ShowNextPosition(State, Finder, Board);
  const std::array<int, 7> shown = State.Frets;
  const auto picture = test::Snapshot(Picture);
  State.RootNote = D;  // not in the chord
  FindPositions(State, Finder, Board, 2);
  EXPECT_EQ(Finder.PositionCount, 0);
  ShowNextPosition(State, Finder, Board);
  ShowPrevPosition(State, Finder, Board);
  EXPECT_EQ(State.Frets, shown);
  EXPECT_TRUE(test::RegionEquals(Picture, test::WholeCanvas, picture));
}

TEST_F(BrowsingTest, NoChordReadyNeitherSearchesNorBrowses) {
  FindPositions(State, Finder, Board, 1);
  const PositionFinder found = Finder;
  const auto picture = test::Snapshot(Picture);
  State.ChordReady = 0;
  for (int direction : {1, 2, 3}) FindPositions(State, Finder, Board, direction);
  ShowNextPosition(State, Finder, Board);
  ShowPrevPosition(State, Finder, Board);
  EXPECT_TRUE(Finder == found);
  EXPECT_TRUE(test::RegionEquals(Picture, test::WholeCanvas, picture));
}

// The open-string names come from the tuning in use.
TEST_F(BrowsingTest, OpenStringsAreNamedInTheirTuning) {
  State.Tuning = testing::TuningFromLowString({D, 10, D, G, 12, E});  // drop D
  State.ChordNotes = noteset::FromBits(0);
  for (int n : {D, 7, 10}) State.ChordNotes.Add(n);  // D major
  State.RootNote = D;
  FindPositions(State, Finder, Board, 1);
  ASSERT_EQ(testing::WindowOf(Finder), (testing::Window{0, 6}));
  std::array<int, 7> first = Finder.Positions[1];
  ASSERT_EQ(first[6], 0) << "the open D is the bass";
  EXPECT_TRUE(Shows(first));
}

}  // namespace
}  // namespace velmora

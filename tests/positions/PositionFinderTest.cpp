// The position finder: windows, their positions in order, and the searches that find nothing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "positions/FinderTestSupport.h"

namespace velmora {
namespace {

using testing::ChordState;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using testing::StoredPositions;
using testing::Window;
using testing::WindowOf;

constexpr int C = 1, D = 3, DSharp = 4, E = 5, FSharp = 7, G = 8, GSharp = 9, A = 10, B = 12;

Globals CMajor(bool filter = false) { return ChordState({C, E, G}, C, StartTuning, filter); }

const std::vector<std::string> CMajorFirstWindow = {
    "x 3 2 0 1 0", "x 3 2 0 1 3", "x 3 2 0 5 0", "x 3 2 0 5 3", "x 3 2 5 5 3",
    "x 3 5 0 5 0", "x 3 5 0 5 3", "x 3 5 5 5 0", "x 3 5 5 5 3",
};

TEST(PositionFinderTest, FirstWindowOfCMajorInStandardTuning) {
  PositionFinder f;
  f.Search(1, CMajor());
  EXPECT_EQ(WindowOf(f), (Window{3, 5}));
  EXPECT_EQ(f.NoteCount, 3);
  EXPECT_THAT(StoredPositions(f), ElementsAreArray(CMajorFirstWindow));
  EXPECT_EQ(f.CurrentPosition, 0);
}

TEST(PositionFinderTest, FilterLeavesOutTheFiveStringStretch) {
  PositionFinder f;
  f.Search(1, CMajor(true));
  std::vector<std::string> expected = CMajorFirstWindow;
  expected.erase(expected.begin() + 4);  // x 3 2 5 5 3
  EXPECT_THAT(StoredPositions(f), ElementsAreArray(expected));
}

TEST(PositionFinderTest, NextAndPreviousWindowsOfCMajor) {
  const Globals g = CMajor();
  PositionFinder f;
  f.Search(1, g);
  f.Search(2, g);
  EXPECT_EQ(WindowOf(f), (Window{5, 3}));
  EXPECT_THAT(StoredPositions(f), ElementsAre("x x x 5 5 3", "x x x 5 8 0"));
  f.Search(2, g);
  EXPECT_EQ(WindowOf(f), (Window{8, 6}));
  ASSERT_EQ(f.PositionCount, 15);
  EXPECT_EQ(f.Positions[1], (Position{0, 0, 5, 0, 5, 7, 8}));

  PositionFinder back;
  back.Search(1, g);
  back.Search(3, g);
  EXPECT_EQ(WindowOf(back), (Window{22, 4}));
}

// Every window of C in standard tuning has positions, so the searches visit them all, wrapping
// from the top of the neck to the bottom and back.
TEST(PositionFinderTest, WindowsWrapAroundTheNeckInBothDirections) {
  const std::vector<Window> forward = {{3, 5},  {5, 3},  {8, 6},  {10, 4}, {15, 5},
                                       {17, 3}, {20, 6}, {22, 4}, {3, 5}};
  const Globals g = CMajor();
  PositionFinder f;
  f.Search(1, g);
  std::vector<Window> seen = {WindowOf(f)};
  for (int i = 0; i < 8; ++i) {
    f.Search(2, g);
    seen.push_back(WindowOf(f));
  }
  EXPECT_EQ(seen, forward);

  std::vector<Window> backward(forward.rbegin(), forward.rend());
  seen = {WindowOf(f)};
  for (int i = 0; i < 8; ++i) {
    f.Search(3, g);
    seen.push_back(WindowOf(f));
  }
  EXPECT_EQ(seen, backward);
}

// A window whose root is an open string takes its other strings anywhere on the neck, one
// four-fret span at a time, and stores each fingering once.
TEST(PositionFinderTest, OpenRootWindowSpansTheWholeNeck) {
  const Globals g = ChordState({E, GSharp, B}, E);
  PositionFinder f;
  f.Search(1, g);
  ASSERT_EQ(WindowOf(f), (Window{0, 6}));
  EXPECT_EQ(f.MaxSpanShift, 21);
  ASSERT_GT(f.PositionCount, 0);
  std::set<Position> distinct;
  int highest = 0;
  for (int i = 1; i <= f.PositionCount; ++i) {
    const Position& p = f.Positions[i];
    distinct.insert(p);
    int low = 25, high = 0;
    noteset heard;
    for (int s = 1; s <= 6; ++s) {
      heard.Add(StringNote(g.Tuning[s], p[s]));
      if (p[s] > 0) {
        low = std::min(low, p[s]);
        high = std::max(high, p[s]);
      }
    }
    EXPECT_EQ(heard, g.ChordNotes) << testing::FretText(p, 6);
    if (high > 0) {
      EXPECT_LE(high - low, 3) << testing::FretText(p, 6);
    }
    highest = std::max(highest, high);
  }
  EXPECT_EQ(static_cast<int>(distinct.size()), f.PositionCount);
  EXPECT_EQ(testing::FretText(f.Positions[1], 6), "0 2 2 1 0 0") << "the open E shape comes first";
  EXPECT_EQ(highest, 24);
}

TEST(PositionFinderTest, SixNoteChordUsesEverySixStringWindow) {
  const Globals g = ChordState({C, D, E, G, A, B}, C);
  PositionFinder f;
  f.Search(1, g);
  const Window first = WindowOf(f);
  std::vector<Window> seen;
  do {
    seen.push_back(WindowOf(f));
    ASSERT_GT(f.PositionCount, 0);
    for (int i = 1; i <= f.PositionCount; ++i) {
      noteset heard;
      for (int s = 1; s <= 6; ++s) heard.Add(StringNote(g.Tuning[s], f.Positions[i][s]));
      EXPECT_EQ(heard, g.ChordNotes) << "all six strings, six different notes";
    }
    f.Search(2, g);
  } while (!(WindowOf(f) == first));
  EXPECT_EQ(seen, (std::vector<Window>{{8, 6}, {20, 6}}));
}

struct FruitlessCase {
  const char* Name;
  Globals State;
  Window Start;  // the first window of the root, where the search ends
};

// Keeps the test listing readable: a case prints as its name, not as a dump of its state.
void PrintTo(const FruitlessCase& c, std::ostream* os) { *os << c.Name; }

class FruitlessSearchTest : public ::testing::TestWithParam<FruitlessCase> {};

// One full turn of the neck, then the search stops where it started with nothing stored.
TEST_P(FruitlessSearchTest, EndsAtItsStartingWindowWithNothing) {
  const FruitlessCase& c = GetParam();
  PositionFinder f;
  f.Search(1, CMajor());  // something stored before
  f.Search(1, c.State);
  EXPECT_EQ(WindowOf(f), c.Start);
  EXPECT_EQ(f.PositionCount, 0);
  EXPECT_EQ(f.CurrentPosition, 0);
  f.Search(2, c.State);
  EXPECT_EQ(f.PositionCount, 0);
  f.Search(3, c.State);
  EXPECT_EQ(WindowOf(f), c.Start);
  EXPECT_EQ(f.PositionCount, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Chords, FruitlessSearchTest,
    ::testing::Values(FruitlessCase{"TwoNotes", ChordState({C, E}, C), {3, 5}},
                      FruitlessCase{"OneNote", ChordState({G}, G), {0, 3}},
                      FruitlessCase{"RootNotInChord", ChordState({C, E, G}, D), {0, 4}},
                      // Six notes crowded into a fourth: no four-fret span holds them all.
                      FruitlessCase{"Cluster", ChordState({C, 2, DSharp, E, 6, FSharp}, C), {8, 6}},
                      // The whole-tone chord has fingerings, but none that the filter lets pass.
                      FruitlessCase{"WholeToneFiltered",
                                    ChordState({C, D, E, FSharp, GSharp, 11}, C, StartTuning, true),
                                    {8, 6}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(PositionFinderTest, NothingChangesWhileNoChordIsReady) {
  Globals g = CMajor();
  PositionFinder f;
  f.Search(1, g);
  const PositionFinder before = f;
  g.ChordReady = 0;
  g.ChordNotes = noteset::FromBits(0b0000'1001'0010);  // another chord, not ready
  for (int direction : {1, 2, 3}) {
    f.Search(direction, g);
    EXPECT_TRUE(f == before) << "direction " << direction;
  }
}

// Stepping on from a window of a smaller chord (or from nothing) starts over at the first window.
TEST(PositionFinderTest, KeptWindowThatDoesNotFitStartsOver) {
  const Globals six = ChordState({C, D, E, G, A, B}, C);
  PositionFinder fresh;
  fresh.Search(1, six);
  for (int direction : {2, 3}) {
    PositionFinder kept;
    kept.Search(1, CMajor());  // window (3, 5): string 5 cannot carry a six-note chord
    kept.Search(direction, six);
    EXPECT_TRUE(kept == fresh) << "direction " << direction;
    PositionFinder never;
    never.Search(direction, six);
    EXPECT_TRUE(never == fresh) << "never searched, direction " << direction;
  }
}

// The distinct accepted fingerings of a window in the order the spans and the odometer give
// them, found here by brute force without any limit.
std::vector<Position> AllPositionsOfWindow(const Globals& g, int windowFret, int rootString) {
  const int below = std::min(windowFret, 3);
  const int above = windowFret == 0 ? 24 : std::min(24 - windowFret, 3);
  std::vector<Position> all;
  std::set<Position> seen;
  for (int shift = 0; shift <= below + above - 3; ++shift) {
    const int low = windowFret - below + shift;
    std::vector<int> values = {0};
    for (int fret = std::max(low, 1); fret <= low + 3; ++fret) values.push_back(fret);
    int combinations = 1;
    for (int s = 1; s < rootString; ++s) combinations *= static_cast<int>(values.size());
    for (int code = 0; code < combinations; ++code) {
      Position p{};
      p[rootString] = windowFret;
      noteset heard;
      heard.Add(g.RootNote);
      bool inChord = g.ChordNotes.Has(g.RootNote);
      for (int s = 1, rest = code; s < rootString; ++s, rest /= static_cast<int>(values.size())) {
        p[s] = values[static_cast<std::size_t>(rest) % values.size()];
        const int note = StringNote(g.Tuning[s], p[s]);
        inChord = inChord && g.ChordNotes.Has(note);
        heard.Add(note);
      }
      if (inChord && heard == g.ChordNotes && seen.insert(p).second) all.push_back(p);
    }
  }
  return all;
}

// C diminished seventh in a tuning of its own notes: the open root window holds more fingerings
// than the list, which keeps the first ones in order and stops.
TEST(PositionFinderTest, WindowWithMoreThanTheLimitKeepsTheFirstFiveHundred) {
  const Globals g =
      ChordState({C, DSharp, FSharp, A}, C, testing::TuningFromLowString({C, DSharp, FSharp, A, C, DSharp}));
  const std::vector<Position> all = AllPositionsOfWindow(g, 0, 6);
  ASSERT_GT(all.size(), static_cast<std::size_t>(MaxPositions));
  PositionFinder f;
  f.Search(1, g);
  ASSERT_EQ(WindowOf(f), (Window{0, 6}));
  ASSERT_EQ(f.PositionCount, MaxPositions);
  for (int i = 1; i <= MaxPositions; ++i) {
    ASSERT_EQ(f.Positions[i], all[static_cast<std::size_t>(i - 1)]) << "position " << i;
  }
}

// The same brute force agrees with the search on ordinary windows, duplicates left out.
TEST(PositionFinderTest, WindowListsAreTheDistinctFingeringsInOrder) {
  const Globals g = CMajor();
  PositionFinder f;
  f.Search(1, g);
  for (int i = 0; i < 8; ++i) {
    const std::vector<Position> all = AllPositionsOfWindow(g, f.WindowFret, f.RootString);
    const std::vector<Position> stored(f.Positions.begin() + 1, f.Positions.begin() + 1 + f.PositionCount);
    EXPECT_EQ(stored, all) << "window " << f.WindowFret << " " << f.RootString;
    f.Search(2, g);
  }
}

}  // namespace
}  // namespace velmora

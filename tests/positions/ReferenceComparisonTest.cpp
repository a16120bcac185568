// The pruned search against the plain odometer: the same state after every search, for many
// chords, roots, tunings and filter settings, through long runs of next and previous windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "positions/FinderTestSupport.h"

namespace velmora {
namespace {

std::string Describe(const Globals& g, const std::vector<int>& directions) {
  std::ostringstream out;
  out << "notes";
  for (int n = 1; n <= 12; ++n) {
    if (g.ChordNotes.Has(n)) out << ' ' << n;
  }
  out << ", root " << g.RootNote << ", tuning (strings 1..6)";
  for (int s = 1; s <= 6; ++s) out << ' ' << g.Tuning[s];
  out << ", filter " << int{g.FilterOn} << ", directions";
  for (int d : directions) out << ' ' << d;
  return out.str();
}

::testing::AssertionResult SameState(const PositionFinder& pruned, const PositionFinder& plain) {
  if (pruned == plain) return ::testing::AssertionSuccess();
  auto failure = ::testing::AssertionFailure();
  failure << "pruned window (" << pruned.WindowFret << ", " << pruned.RootString << ") with "
          << pruned.PositionCount << " positions, plain (" << plain.WindowFret << ", " << plain.RootString
          << ") with " << plain.PositionCount;
  for (int i = 1; i <= std::min(pruned.PositionCount, plain.PositionCount); ++i) {
    if (pruned.Positions[i] != plain.Positions[i]) {
      failure << "; first difference at position " << i << ": " << testing::FretText(pruned.Positions[i], 6)
              << " against " << testing::FretText(plain.Positions[i], 6);
      break;
    }
  }
  if (pruned.Candidate != plain.Candidate || pruned.SpanShift != plain.SpanShift ||
      pruned.StepString != plain.StepString) {
    failure << "; the odometer's last state differs";
  }
  return failure;
}

Globals RandomChord(std::mt19937& random) {
  auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  Globals g;
  g.ChordReady = 1;
  // Chords of one or two notes, and roots outside the chord, find nothing in any window; the
  // plain odometer then tries every combination of the neck, so they come now and then only.
  const int size = pick(0, 11) == 0 ? pick(1, 2) : pick(3, 6);
  std::vector<int> notes;
  while (static_cast<int>(notes.size()) < size) {
    const int n = pick(1, 12);
    if (!g.ChordNotes.Has(n)) notes.push_back(n);
    g.ChordNotes.Add(n);
  }
  g.RootNote = pick(0, 11) == 0 ? pick(1, 12) : notes[static_cast<std::size_t>(pick(0, size - 1))];
  if (pick(0, 1) == 1) {
    for (int s = 1; s <= 6; ++s) g.Tuning[s] = pick(1, 12);
  }
  g.FilterOn = static_cast<std::uint8_t>(pick(0, 1));
  return g;
}

// Split by seed so that the runs, slow with the plain odometer, can go in parallel.
class RandomChordsTest : public ::testing::TestWithParam<unsigned> {};

TEST_P(RandomChordsTest, PrunedSearchLeavesTheStateOfThePlainOdometer) {
  std::mt19937 random(GetParam());
  for (int run = 0; run < 20; ++run) {
    Globals g = RandomChord(random);
    PositionFinder pruned, plain;
    std::vector<int> directions;
    for (int step = 0; step < 8; ++step) {
      // Direction 2 or 3 as the very first search, and chord changes between searches, take the
      // path of a kept window that may not fit.
      const int direction = std::uniform_int_distribution<int>(1, 3)(random);
      if (step == 4) {
        const Globals other = RandomChord(random);
        g.ChordNotes = other.ChordNotes;
        g.RootNote = other.RootNote;
        directions.push_back(0);
      }
      directions.push_back(direction);
      pruned.Search(direction, g);
      plain.ReferenceSearch(direction, g);
      ASSERT_TRUE(SameState(pruned, plain)) << Describe(g, directions);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomChordsTest, ::testing::Range(1U, 13U));

// Windows cut off at the limit stop both enumerations at the same place.
TEST(ReferenceComparisonTest, AgreesWhereTheListIsFull) {
  const std::array<int, 7> diminishedTuning = testing::TuningFromLowString({1, 4, 7, 10, 1, 4});
  for (int filter : {0, 1}) {
    const Globals g = testing::ChordState({1, 4, 7, 10}, 1, diminishedTuning, filter == 1);
    PositionFinder pruned, plain;
    for (int direction : {1, 2, 2, 3, 3, 3}) {
      pruned.Search(direction, g);
      plain.ReferenceSearch(direction, g);
      ASSERT_TRUE(SameState(pruned, plain)) << "filter " << filter << ", direction " << direction;
    }
  }
}

}  // namespace
}  // namespace velmora

// The sheet's fingering: the first position the finder gives, lower strings muted, on the neck as
// tuned or above a capo.
#include "sheet/SheetFingering.h"

#include <gtest/gtest.h>

#include <vector>

#include "globals/Globals.h"

namespace velmora {
namespace {

using Strings = std::array<int, 7>;  // [1..6]

// String 6 first, as positions prints them.
Strings Low(std::array<int, 6> sixToOne) {
  Strings s{};
  for (int i = 1; i <= 6; ++i) s[static_cast<std::size_t>(i)] = sixToOne[static_cast<std::size_t>(6 - i)];
  return s;
}

noteset Notes(std::vector<int> notes) {
  noteset set;
  for (int n : notes) set.Add(n);
  return set;
}

struct FingeringCase {
  const char* What;
  std::vector<int> Notes;
  int Root;
  Strings Tuning;
  std::optional<std::array<int, 6>> Frets;  // string 6 first
};

class SheetFingeringTest : public ::testing::TestWithParam<FingeringCase> {};

TEST_P(SheetFingeringTest, IsTheFirstPositionPositionsPrints) {
  const FingeringCase& c = GetParam();
  const auto fingering = SheetFingering(Notes(c.Notes), c.Root, c.Tuning);
  ASSERT_EQ(fingering.has_value(), c.Frets.has_value()) << c.What;
  if (!c.Frets) return;
  EXPECT_EQ(fingering->Frets, Low(*c.Frets)) << c.What;
  EXPECT_FALSE(fingering->Fingers) << c.What;
}

constexpr int C = 1, Cs = 2, D = 3, E = 5, Fs = 7, G = 8, A = 10, B = 12;

INSTANTIATE_TEST_SUITE_P(
    Chords, SheetFingeringTest,
    ::testing::Values(
        FingeringCase{"C major", {C, E, G}, C, StartTuning, std::array<int, 6>{-1, 3, 2, 0, 1, 0}},
        FingeringCase{"D major in drop D",
                      {D, Fs, A},
                      D,
                      Low({D, A, D, G, B, E}),
                      std::array<int, 6>{0, 0, 0, 2, 3, 2}},
        FingeringCase{"A major", {A, Cs, E}, A, StartTuning, std::array<int, 6>{-1, 0, 2, 2, 2, 0}},
        // Above a capo at fret 2 the open strings are F# B E A C# F#.
        FingeringCase{"A major, capo 2",
                      {A, Cs, E},
                      A,
                      TuningAboveCapo(StartTuning, 2),
                      std::array<int, 6>{-1, -1, -1, 0, 0, 10}},
        FingeringCase{"two notes", {C, E}, C, StartTuning, std::nullopt},
        FingeringCase{"a root outside the chord", {C, E, G}, D, StartTuning, std::nullopt}));

TEST(TuningAboveCapoTest, RaisesEveryStringAndWrapsAtTheOctave) {
  EXPECT_EQ(TuningAboveCapo(StartTuning, 0), StartTuning);
  EXPECT_EQ(TuningAboveCapo(StartTuning, 12), StartTuning);
  EXPECT_EQ(TuningAboveCapo(StartTuning, 2), Low({Fs, B, E, A, Cs, Fs}));
  EXPECT_EQ(TuningAboveCapo(StartTuning, 5), Low({A, D, G, C, E, A}));
}

}  // namespace
}  // namespace velmora

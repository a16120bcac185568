// The note plans: strum order and timing, scale runs, the keyboard's chord and run, bars.
#include "sound/NotePlan.h"

#include <gtest/gtest.h>

#include <ostream>

#include "globals/Globals.h"

#include "support/PlanNotes.h"

namespace velmora {
namespace {

std::array<std::uint8_t, 42> Lit(std::initializer_list<int> keys) {
  std::array<std::uint8_t, 42> lit{};
  for (int k : keys) lit[static_cast<std::size_t>(k)] = 1;
  return lit;
}

noteset CMajor() {
  noteset scale;
  for (int n : {1, 3, 5, 6, 8, 10, 12}) scale.Add(n);
  return scale;
}

using test::Pitches;
using test::Starts;

struct StrumCase {
  const char* Name;
  std::array<int, 7> Frets;  // strings 1..6, [0] unused; -1 muted
  std::vector<int> Pitches;
  std::vector<int> Starts;
};
void PrintTo(const StrumCase& c, std::ostream* os) { *os << c.Name; }

class StrumPlanTest : public ::testing::TestWithParam<StrumCase> {};

// The strum starts with the first string that sounds, at once, and goes on a step per sounding
// string: a muted string costs no time.
TEST_P(StrumPlanTest, GoesFromStringSixToOneStartingWithTheFirstSoundingString) {
  const NotePlan plan = StrumPlan(GetParam().Frets, StartTuning);
  EXPECT_EQ(plan.Program, SteelGuitarProgram);
  EXPECT_EQ(Pitches(plan), GetParam().Pitches);
  EXPECT_EQ(Starts(plan), GetParam().Starts);
  for (const PlannedNote& note : plan.Notes) {
    EXPECT_EQ(note.EndMs(), RingMs);
    EXPECT_GT(note.Velocity, 0);
    EXPECT_LE(note.Velocity, 127);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Fingerings, StrumPlanTest,
    ::testing::Values(
        // Open C, x 3 2 0 1 0: C3 E3 G3 C4 E4 from string 5 on.
        StrumCase{"OpenCWithoutItsSixthString",
                  {0, 0, 1, 0, 2, 3, -1},
                  {48, 52, 55, 60, 64},
                  {0, 35, 70, 105, 140}},
        // C on the three treble strings, x x x 5 5 3: C4 E4 G4.
        StrumCase{"ThreeMutedBassStrings", {0, 3, 5, 5, -1, -1, -1}, {60, 64, 67}, {0, 35, 70}},
        // Open E, all six strings: E2 B2 E3 G#3 B3 E4.
        StrumCase{
            "AllSixStrings", {0, 0, 0, 1, 2, 2, 0}, {40, 47, 52, 56, 59, 64}, {0, 35, 70, 105, 140, 175}},
        // A muted string inside the chord, 3 x 0 0 0 3 (G): G2 D3 G3 B3 G4.
        StrumCase{"AMutedInnerString", {0, 3, 0, 0, 0, -1, 3}, {43, 50, 55, 59, 67}, {0, 35, 70, 105, 140}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(StrumTuningTest, FollowsTheTuning) {
  // Drop D, all open: D2 A2 D3 G3 B3 E4.
  const std::array<int, 7> dropD = {0, 5, 12, 8, 3, 10, 3};
  EXPECT_EQ(Pitches(StrumPlan({0, 0, 0, 0, 0, 0, 0}, dropD)), (std::vector<int>{38, 45, 50, 55, 59, 64}));
  EXPECT_TRUE(StrumPlan({0, -1, -1, -1, -1, -1, -1}, StartTuning).Empty());
}

struct RunCase {
  const char* Name;
  std::vector<int> Notes;
  int Root;
  std::vector<int> Pitches;
};
void PrintTo(const RunCase& c, std::ostream* os) { *os << c.Name; }

class ScaleRunPlanTest : public ::testing::TestWithParam<RunCase> {};

TEST_P(ScaleRunPlanTest, GoesUpAnOctaveFromTheRootAndEndsOnTheRootAbove) {
  noteset scale;
  for (int n : GetParam().Notes) scale.Add(n);
  const NotePlan plan = ScaleRunPlan(scale, GetParam().Root);
  EXPECT_EQ(plan.Program, SteelGuitarProgram);
  EXPECT_EQ(Pitches(plan), GetParam().Pitches);
  for (std::size_t i = 0; i < plan.Notes.size(); ++i) {
    EXPECT_EQ(plan.Notes[i].StartMs, static_cast<int>(i) * RunStepMs);
    // Each note lasts until the next one; the last is held.
    EXPECT_EQ(plan.Notes[i].LengthMs, i + 1 == plan.Notes.size() ? LastRunNoteMs : RunStepMs);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Scales, ScaleRunPlanTest,
    ::testing::Values(RunCase{"CMajor", {1, 3, 5, 6, 8, 10, 12}, 1, {48, 50, 52, 53, 55, 57, 59, 60}},
                      // Notes below the root in the set's order come after it, an octave up.
                      RunCase{"AMinorPentatonic", {10, 1, 3, 5, 8}, 10, {57, 60, 62, 64, 67, 69}},
                      RunCase{"BLocrianWraps", {12, 1, 3, 5, 6, 8, 10}, 12, {59, 60, 62, 64, 65, 67, 69, 71}},
                      // A user scale without its root still starts and ends on it.
                      RunCase{"RootMissing", {5, 8}, 1, {48, 52, 55, 60}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(KeyPlansTest, ChordSoundsTheLitKeysTogetherAndRunOneAfterAnother) {
  const auto lit = Lit({13, 1, 41, 8});
  const NotePlan chord = KeyChordPlan(lit);
  EXPECT_EQ(chord.Program, PianoProgram);
  EXPECT_EQ(Pitches(chord), (std::vector<int>{48, 55, 60, 88}));
  EXPECT_EQ(Starts(chord), (std::vector<int>{0, 0, 0, 0}));
  const NotePlan run = KeyRunPlan(lit);
  EXPECT_EQ(run.Program, PianoProgram);
  EXPECT_EQ(Pitches(run), (std::vector<int>{48, 55, 60, 88}));
  EXPECT_EQ(Starts(run), (std::vector<int>{0, 250, 500, 750}));
  EXPECT_TRUE(KeyChordPlan(Lit({})).Empty());
  EXPECT_EQ(KeyRunPlan(Lit({})).EndMs(), 0);
}

TEST(WindowPlansTest, EachModePlaysWhatItShows) {
  Globals g;
  g.KeyLit = Lit({1, 5, 8});
  g.ScaleNotes = CMajor();
  g.RootNote = 1;
  g.Mode = 1;
  EXPECT_EQ(Pitches(FretboardPlan(g)), Pitches(StrumPlan(StartFrets, StartTuning)));
  EXPECT_EQ(Starts(KeyboardPlan(g)), (std::vector<int>{0, 0, 0}));
  g.Mode = 2;
  EXPECT_EQ(Pitches(FretboardPlan(g)), (std::vector<int>{48, 50, 52, 53, 55, 57, 59, 60}));
  EXPECT_EQ(Starts(KeyboardPlan(g)), (std::vector<int>{0, 250, 500}));
}

TEST(OneBarEachTest, PutsEachPlanInABarOfItsOwn) {
  const NotePlan strum = StrumPlan(StartFrets, StartTuning);
  const NotePlan run = ScaleRunPlan(CMajor(), 1);  // longer than a bar
  const NotePlan joined = OneBarEach({strum, run});
  EXPECT_EQ(joined.Program, SteelGuitarProgram);
  ASSERT_EQ(joined.Notes.size(), strum.Notes.size() + run.Notes.size());
  EXPECT_EQ(joined.Notes[0], strum.Notes[0]);
  const PlannedNote& secondBarFirst = joined.Notes[strum.Notes.size()];
  EXPECT_EQ(secondBarFirst.StartMs, BarMs);
  EXPECT_EQ(secondBarFirst.Pitch, 48);
  // Nothing rings past the end of its bar.
  EXPECT_EQ(joined.EndMs(), 2 * BarMs);
}

}  // namespace
}  // namespace velmora

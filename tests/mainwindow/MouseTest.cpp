// Presses of the mouse on the main window, in sequences: what each press leaves in the state
// and on the picture, and the chord or scale rebuilt after it.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "support/WindowFixture.h"

namespace velmora {
namespace {

using testing::FretboardShows;
using testing::FretboardWith;
using testing::KeyboardShows;
using testing::TextBoxShows;

using Point = testing::ClientPoint;
using testing::PointOnKey;

// Frets and strings count from 1 on a grid of 27 by 23 pixels: fret 3 of string 2 gives x =
// 27*3+17 = 98 and y = 23*2+19 = 65. The nut and the tuning column use the same rows at a fixed x,
// so fret 0 must not be passed here: its x of 17 already lies on the nut.
Point OnFret(int fret, int string) { return {27 * fret + 17, 23 * string + 19}; }
Point AtNut(int string) { return {15, 23 * string + 19}; }
Point AtTuning(int string) { return {693, 23 * string + 19}; }

// Slot 0 belongs to no string and stays 0; slots 1 to 6 hold -1 for a muted string, 0 for an open
// one, or the fret pressed. The tests compare whole arrays, so slot 0 has to match as well.
constexpr std::array<int, 7> AllMuted = {0, -1, -1, -1, -1, -1, -1};

class MouseTest : public testing::WindowTest {
 protected:
  void Press(Point p, MouseButton button) { logic.FormMouseDown(p.X, p.Y, button); }

  // Puts these frets on the fretboard as the presses would have left them.
  void SetFrets(const std::array<int, 7>& frets) {
    // The marks come off while Frets still holds what is drawn, and go on again once it holds the
    // new frets. Assigning first would leave old dots on the picture, and the fretboard
    // comparisons after it would fail.
    for (int s = 1; s <= StringCount; ++s) TakeOffStringMark(g(), logic.Drawing(), s);
    g().Frets = frets;
    for (int s = 1; s <= StringCount; ++s) ShowStringMark(g(), logic.Drawing(), s);
  }

  // Scale mode as the switch leaves it, showing C major.
  void StartScaleMode() {
    // The mode is written straight into the state, without SwitchMode, so its effects are set up
    // by hand: strings muted, root on C (note 1), Major selected. ShowScale comes last because it
    // needs the mode, the root and the selection in place.
    Start();
    SetFrets(AllMuted);
    g().Mode = 2;
    g().RootNote = 1;
    logic.Lists().Select(ListId::ListBox3, Row(ListId::ListBox3, "Major"));
    logic.ShowScale();
  }
};

// --- Strings and nut -----------------------------------------------------------------------------

struct FretStep {
  Point At;
  MouseButton Button;
  // The whole array expected after the press, not just the string pressed, so a change on a
  // neighbouring string fails too.
  std::array<int, 7> Frets;
  const char* Chord;
};

struct FretSequence {
  // Also used as the last part of the test's name, so it may hold only letters, digits and
  // underscores, and must be unique within the suite.
  const char* What;
  std::array<int, 7> Start;
  // Played in order on one window with no reset between them: the frets one step expects are the
  // frets the next one starts from, so a step can't be moved or dropped alone.
  std::vector<FretStep> Steps;
};

// GoogleTest finds this overload through the argument's namespace and prints the case by name;
// without it a failure would dump the struct's bytes.
void PrintTo(const FretSequence& c, std::ostream* out) { *out << c.What; }

class FretboardPressTest : public MouseTest, public ::testing::WithParamInterface<FretSequence> {};

TEST_P(FretboardPressTest, EachPressMovesOneMarkAndRenamesTheChord) {
  const FretSequence& c = GetParam();
  Start();
  SetFrets(c.Start);
  // Taken before the first press and compared after the last: chords made on the strings must
  // leave the keys as they were.
  const std::vector<int> lit = LitKeys();
  for (std::size_t i = 0; i < c.Steps.size(); ++i) {
    SCOPED_TRACE(i);
    const FretStep& step = c.Steps[i];
    // Overwritten before each press, so the name check below passes only if this very press wrote
    // the name, even where the chord comes out the same as before.
    g().ChordName = "stale";
    Press(step.At, step.Button);
    EXPECT_EQ(g().Frets, step.Frets);
    // The expected board is made from the step's frets and not from the window's state, so a dot
    // left behind fails just as a missing one does.
    EXPECT_TRUE(FretboardShows(picture(), FretboardWith(sans, step.Frets, g().Tuning)));
    EXPECT_EQ(g().ChordName, step.Chord);
    EXPECT_TRUE(TextBoxShows(picture(), sans, testing::ChordTextBox, step.Chord));
  }
  EXPECT_EQ(LitKeys(), lit) << "the keyboard is not touched";
  EXPECT_TRUE(KeyboardShows(picture(), sans, lit));
}

// Strings 3..5 hold C E G (G open, E at 2, C at 3); string 2 (B) adds its note.
constexpr std::array<int, 7> CMajorWithoutString2 = {0, -1, -1, 0, 2, 3, -1};

// The names follow from string 2, open B, over C E G: fret 1 sounds C and adds nothing new, fret 3
// sounds D for Cadd9, fret 5 sounds E and gives plain C again, and the open string gives Cmaj7. A
// press at the nut opens a fretted or muted string and mutes an open one.
INSTANTIATE_TEST_SUITE_P(
    Sequences, FretboardPressTest,
    ::testing::Values(FretSequence{"FretOfAMutedString",
                                   CMajorWithoutString2,
                                   {
                                       {OnFret(3, 2), MouseButton::Left, {0, -1, 3, 0, 2, 3, -1}, "Cadd9"},
                                       // The fret already pressed mutes the string.
                                       {OnFret(3, 2), MouseButton::Left, {0, -1, -1, 0, 2, 3, -1}, "C"},
                                       {OnFret(3, 2), MouseButton::Left, {0, -1, 3, 0, 2, 3, -1}, "Cadd9"},
                                       // Another fret moves the dot; the middle button presses like the left.
                                       {OnFret(5, 2), MouseButton::Middle, {0, -1, 5, 0, 2, 3, -1}, "C"},
                                   }},
                      FretSequence{"NutOpensAnyStringButAnOpenOne",
                                   CMajorWithoutString2,
                                   {
                                       {OnFret(1, 2), MouseButton::Left, {0, -1, 1, 0, 2, 3, -1}, "C"},
                                       {AtNut(2), MouseButton::Left, {0, -1, 0, 0, 2, 3, -1}, "Cmaj7"},
                                       {AtNut(2), MouseButton::Left, {0, -1, -1, 0, 2, 3, -1}, "C"},
                                       {AtNut(2), MouseButton::Middle, {0, -1, 0, 0, 2, 3, -1}, "Cmaj7"},
                                   }},
                      // The right button mutes all six, whatever lies under the pointer.
                      FretSequence{"RightOnAPressedFret",
                                   {0, 0, 1, 0, 2, 3, -1},
                                   {{OnFret(1, 2), MouseButton::Right, AllMuted, "None"}}},
                      FretSequence{"RightOnAnEmptyFret",
                                   {0, 0, 1, 0, 2, 3, -1},
                                   {{OnFret(20, 6), MouseButton::Right, AllMuted, "None"}}},
                      FretSequence{"RightAtTheNutOfAnOpenString",
                                   {0, 0, 1, 0, 2, 3, -1},
                                   {{AtNut(1), MouseButton::Right, AllMuted, "None"}}},
                      FretSequence{"RightAtTheNutOfAMutedString",
                                   {0, 0, 1, 0, 2, 3, -1},
                                   {{AtNut(6), MouseButton::Right, AllMuted, "None"}}}),
    [](const auto& info) { return std::string(info.param.What); });

// --- Tuning column -------------------------------------------------------------------------------

struct TuningStep {
  MouseButton Button;
  // The string's open note after the press, 1 to 12 counted from C, so B is 12 and E is 5.
  int Tuning;
  const char* Chord;
};

struct TuningSequence {
  const char* What;
  int String;
  std::array<int, 7> Frets;
  std::vector<TuningStep> Steps;
};

void PrintTo(const TuningSequence& c, std::ostream* out) { *out << c.What; }

class TuningPressTest : public MouseTest, public ::testing::WithParamInterface<TuningSequence> {};

TEST_P(TuningPressTest, RetunesOneStringAndRedrawsItsMarks) {
  const TuningSequence& c = GetParam();
  Start();
  SetFrets(c.Frets);
  for (std::size_t i = 0; i < c.Steps.size(); ++i) {
    SCOPED_TRACE(i);
    const TuningStep& step = c.Steps[i];
    // Copied from the window before the press with one entry replaced, so the check also proves
    // that the other five strings kept their tuning.
    std::array<int, 7> tuning = g().Tuning;
    tuning[static_cast<std::size_t>(c.String)] = step.Tuning;
    if (step.Button == MouseButton::Middle) {
      // Nothing changes, so take the marks off first to see them drawn again.
      TakeOffStringMark(g(), logic.Drawing(), c.String);
      // The blanks cover the note name in the column. The fretboard comparison then fails unless
      // the middle press writes the name again as well as the string's mark.
      WriteTuningNote(logic.Drawing(), c.String, "  ");
    }
    // The middle step expects the same chord as the step before it, so without this a press that
    // never renamed the chord would pass.
    g().ChordName = "stale";
    Press(AtTuning(c.String), step.Button);
    EXPECT_EQ(g().Tuning, tuning);
    EXPECT_EQ(g().Frets, c.Frets) << "the frets stay; the notes they sound change";
    EXPECT_TRUE(FretboardShows(picture(), FretboardWith(sans, c.Frets, tuning)));
    EXPECT_EQ(g().ChordName, step.Chord);
  }
}

// Each sequence returns to the tuning it started from or steps away and back, and the middle step
// repeats the tuning before it, since that button only redraws.
INSTANTIATE_TEST_SUITE_P(Sequences, TuningPressTest,
                         ::testing::Values(
                             // Open B: B -> C wraps upward, C -> B downward.
                             TuningSequence{"OpenString",
                                            2,
                                            {0, -1, 0, 0, 2, 3, -1},
                                            {{MouseButton::Left, 1, "C"},
                                             {MouseButton::Right, 12, "Cmaj7"},
                                             {MouseButton::Middle, 12, "Cmaj7"}}},
                             // String 1 at fret 3: G under E, F# under D#.
                             TuningSequence{"FrettedString",
                                            1,
                                            {0, 3, -1, 0, 2, 3, -1},
                                            {{MouseButton::Right, 4, "Cadd#11"},
                                             {MouseButton::Left, 5, "C"},
                                             {MouseButton::Middle, 5, "C"}}}),
                         [](const auto& info) { return std::string(info.param.What); });

// --- Keyboard ------------------------------------------------------------------------------------

struct KeyStep {
  Point At;
  MouseButton Button;
  // In ascending key order, whatever the order of the presses, because vectors are compared
  // element by element.
  std::vector<int> Lit;
  const char* Chord;
};

// Key k sounds note (k-1)%12+1, so the start-up keys 13, 17 and 20 are C, E and G. Key 1 is
// another C and leaves the name alone; key 15 is D and makes Cadd9. The right button on key 2 puts
// out all keys, not just that one, and the chord becomes None.
TEST_F(MouseTest, KeysToggleAndEveryPressRebuildsTheChordFromThem) {
  Start();
  const auto board = test::Snapshot(picture());
  const KeyStep steps[] = {
      {PointOnKey(1), MouseButton::Left, {1, 13, 17, 20}, "C"},
      // The second press of a double click undoes the first; the chord is built again.
      {PointOnKey(1), MouseButton::Left, {13, 17, 20}, "C"},
      {PointOnKey(15), MouseButton::Middle, {13, 15, 17, 20}, "Cadd9"},
      {PointOnKey(2), MouseButton::Right, {}, "None"},
  };
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(i);
    const KeyStep& step = steps[i];
    g().ChordName = "stale";
    Press(step.At, step.Button);
    EXPECT_EQ(LitKeys(), step.Lit);
    EXPECT_TRUE(KeyboardShows(picture(), sans, step.Lit));
    EXPECT_EQ(g().ChordName, step.Chord);
    EXPECT_TRUE(TextBoxShows(picture(), sans, testing::ChordTextBox, step.Chord));
    EXPECT_TRUE(test::RegionEquals(picture(), testing::FretboardArea, board))
        << "the fretboard is not touched";
  }
  EXPECT_TRUE(TextBoxShows(picture(), sans, testing::InversionTextBox, "None"));
}

struct ScaleStep {
  Point At;
  MouseButton Button;
  std::vector<int> Lit;
  // Bit n stands for note n and bit 0 is unused: C and E are 1U << 1 | 1U << 5, which is 34. The
  // highest note, 12, still fits in 16 bits.
  std::uint16_t Notes;  // bits of ScaleNotes
};

// A press toggles the note, not the key: keys 5 and 17 are both E, so the second removes what the
// first added, and both act on key 17's light. Key 30 is F, yet the right button there leaves the
// root C, lit at key 13. The steps build on each other.
TEST_F(MouseTest, InScaleModeTheKeysMakeTheUserScaleOverTheRoot) {
  StartScaleMode();
  const ScaleStep steps[] = {
      // Only the root stays, whatever key the right button is on.
      {PointOnKey(30), MouseButton::Right, {13}, 1U << 1},
      // The lowest E joins the scale but shows in the root's octave.
      {PointOnKey(5), MouseButton::Left, {13, 17}, 1U << 1 | 1U << 5},
      // The key the scale shows E on takes it out.
      {PointOnKey(17), MouseButton::Left, {13}, 1U << 1},
  };
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(i);
    Press(steps[i].At, steps[i].Button);
    EXPECT_EQ(g().UserScale, 1);
    EXPECT_EQ(g().ScaleNotes, noteset::FromBits(steps[i].Notes));
    EXPECT_EQ(LitKeys(), steps[i].Lit);
    EXPECT_TRUE(KeyboardShows(picture(), sans, steps[i].Lit));
    EXPECT_TRUE(TextBoxShows(picture(), sans, testing::ScaleTextBox, "user"));
  }
}

TEST_F(MouseTest, InScaleModeTheStringsAndTheNutIgnorePresses) {
  StartScaleMode();
  const auto before = test::Snapshot(picture());
  // A copy taken once before the loop, so each press is compared with the untouched state, and a
  // change made by one press can't become the baseline for the next.
  const Globals was = g();
  const std::pair<Point, MouseButton> presses[] = {
      {OnFret(3, 2), MouseButton::Left},    {OnFret(8, 6), MouseButton::Right},
      {OnFret(24, 1), MouseButton::Middle}, {AtNut(1), MouseButton::Left},
      {AtNut(6), MouseButton::Right},
  };
  for (const auto& [at, button] : presses) {
    SCOPED_TRACE(at.X);
    Press(at, button);
    EXPECT_EQ(g().Frets, was.Frets);
    EXPECT_EQ(g().KeyLit, was.KeyLit);
    EXPECT_EQ(g().ScaleNotes, was.ScaleNotes);
    EXPECT_EQ(g().UserScale, was.UserScale);
    EXPECT_TRUE(test::RegionEquals(picture(), test::WholeCanvas, before));
  }
}

}  // namespace
}  // namespace velmora

// Start values and the note arithmetic every other rule relies on.
#include <gtest/gtest.h>

#include "globals/Globals.h"

namespace velmora {
namespace {

// Checks the shared start state and the note arithmetic at the values where each could slip. The
// first test overwrites fields of a Globals, calls SetDefaults and compares: the playing state
// returns to its start values while the loaded chord table and its count stay. The other tests
// call small functions and the note set around the edges of 1 to 12.
TEST(SetDefaults, RestoresEveryStartValueAndLeavesTheTables) {
  Globals g;
  g.Chords[1].Name = "m7";
  g.ChordCount = 1;
  g.KeyLit[13] = 1;
  g.Frets = {0, 5, 5, 5, 5, 5, 5};
  g.Tuning = {0, 1, 1, 1, 1, 1, 1};
  g.ChordNotes.Add(3);
  g.ScaleNotes.Add(4);
  g.ChordReady = g.UserScale = g.FilterOn = 1;
  g.FirstPaint = 0;
  g.RootNote = 7;
  g.Mode = 2;
  g.ChordName = "G7";
  g.DiagramLine = 9;

  SetDefaults(g);

  EXPECT_EQ(g.KeyLit, decltype(g.KeyLit){});
  EXPECT_EQ(g.Frets, (std::array<int, 7>{0, 0, 1, 0, 2, 3, -1}));
  EXPECT_EQ(g.Tuning, (std::array<int, 7>{0, 5, 12, 8, 3, 10, 5}));
  EXPECT_TRUE(g.ChordNotes.Empty());
  EXPECT_TRUE(g.ScaleNotes.Empty());
  EXPECT_EQ(g.ChordReady, 0);
  EXPECT_EQ(g.UserScale, 0);
  EXPECT_EQ(g.FilterOn, 0);
  EXPECT_EQ(g.FirstPaint, 1);
  EXPECT_EQ(g.RootNote, 1);
  EXPECT_EQ(g.Mode, 1);
  EXPECT_EQ(g.ChordName, "");
  EXPECT_EQ(g.DiagramLine, 0);
  EXPECT_EQ(g.ChordCount, 1);
  EXPECT_EQ(g.Chords[1].Name, "m7");
}

TEST(NoteArithmetic, WrapsIntoOneToTwelve) {
  struct Case {
    int Tuning, Fret, Note;
  } cases[] = {{12, 1, 1}, {5, 24, 5}, {5, 0, 5}, {1, 11, 12}, {12, 12, 12}};
  // Notes count from 1, so a sum past 12 drops by whole octaves: 5 at fret 24 gives 29, less 24 is
  // 5, while 12 at fret 12 gives 24 and must stay 12, not become 0.
  for (const auto& c : cases) EXPECT_EQ(StringNote(c.Tuning, c.Fret), c.Note) << c.Tuning << "+" << c.Fret;

  EXPECT_EQ(KeyNote(41), 5);
  EXPECT_EQ(KeyNote(1), 1);
  EXPECT_EQ(KeyNote(37), 1);
  EXPECT_EQ(KeyNote(24), 12);
  EXPECT_EQ(IntervalNote(12, 2), 1);  // major seventh over C# is C
  EXPECT_EQ(IntervalNote(1, 12), 12);
}

TEST(NoteSet, HoldsOnlyNotesOneToTwelve) {
  noteset s;
  s.Add(0);
  s.Add(13);
  EXPECT_TRUE(s.Empty());
  s.Add(1);
  s.Add(12);
  s.Add(12);
  EXPECT_EQ(s.Count(), 2);
  EXPECT_TRUE(s.Has(1));
  EXPECT_TRUE(s.Has(12));
  EXPECT_FALSE(s.Has(2));
  s.Remove(1);
  EXPECT_FALSE(s.Has(1));
  // Sixteen bits are set in the mask, yet the set may count twelve notes at most.
  EXPECT_EQ(noteset::FromBits(0xFFFF).Count(), 12);
}

}  // namespace
}  // namespace velmora

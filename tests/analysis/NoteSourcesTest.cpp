// The note sources on the window's state: which key or string gives the root, the six-key
// limit, transposing, the chord list, and the copies onto the keyboard and the fretboard.
#include "analysis/NoteSources.h"

#include <gtest/gtest.h>

#include <ostream>

#include "analysis/ChordNamer.h"
#include "support/WindowFixture.h"

namespace velmora {
namespace {

using testing::KeyboardShows;
using testing::WindowTest;

std::vector<int> Members(const noteset& notes) {
  std::vector<int> out;
  for (int n = 1; n <= 12; ++n) {
    if (notes.Has(n)) out.push_back(n);
  }
  return out;
}

struct KeysCase {
  const char* What;
  std::vector<int> Keys;
  std::vector<int> Notes;
  int Root;  // 0: RootNote keeps its value
  const char* Chord;
};
// The case by its words, for the test's name.
void PrintTo(const KeysCase& c, std::ostream* os) { *os << c.What; }

class NotesFromKeysTest : public WindowTest, public ::testing::WithParamInterface<KeysCase> {};

TEST_P(NotesFromKeysTest, NamesTheLowestSixLitKeysOverTheLowest) {
  const KeysCase& c = GetParam();
  Start();
  g().RootNote = 7;
  g().ChordReady = 1;
  for (int k = 1; k <= KeyCount; ++k) g().KeyLit[k] = 0;
  for (int k : c.Keys) g().KeyLit[k] = 1;
  const auto litBefore = g().KeyLit;
  logic.NotesFromKeys();
  EXPECT_EQ(Members(g().ChordNotes), c.Notes);
  EXPECT_EQ(g().RootNote, c.Root == 0 ? 7 : c.Root);
  EXPECT_EQ(g().ChordName, c.Chord);
  EXPECT_EQ(g().ChordReady, 0);
  EXPECT_EQ(g().KeyLit, litBefore) << "the keys themselves are not changed";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NotesFromKeysTest,
    ::testing::Values(
        // A seventh lit key is ignored even though its note (B) is new.
        KeysCase{"SevenKeysCtoB", {1, 3, 5, 6, 8, 10, 12}, {1, 3, 5, 6, 8, 10}, 1, "C6add9add11"},
        // C in two octaves counts twice toward the six but is one note.
        KeysCase{"CTwiceEG", {13, 25, 17, 20}, {1, 5, 8}, 1, "C"},
        KeysCase{"EGCWithELowest", {17, 20, 25}, {1, 5, 8}, 5, "Em#5"},
        KeysCase{"NoKeyLit", {}, {}, 0, "None"}),
    [](const auto& info) { return std::string(info.param.What); });

TEST_F(WindowTest, NotesFromFretsTakesTheRootFromTheHighestPlayedString) {
  Start(false);
  logic.NotesFromFrets();  // the start shape: strings 1..6 at 0 1 0 2 3 -1
  EXPECT_EQ(Members(g().ChordNotes), (std::vector<int>{1, 5, 8}));
  EXPECT_EQ(g().RootNote, 1) << "string 5 at fret 3 is C";
  EXPECT_EQ(g().ChordName, "C");
  EXPECT_EQ(shell.Messages.size(), 0U);

  g().Frets = {0, -1, -1, -1, -1, -1, -1};
  g().ChordReady = 1;
  logic.NotesFromFrets();
  EXPECT_TRUE(g().ChordNotes.Empty());
  EXPECT_EQ(g().RootNote, 1) << "kept when every string is muted";
  EXPECT_EQ(g().ChordName, "None");
  EXPECT_EQ(g().ChordReady, 0);
}

TEST_F(WindowTest, TheSameNotesNameDifferentlyFromTheKeysAndFromTheList) {
  Start();
  LightOnly({17, 20, 25});
  logic.NotesFromKeys();
  EXPECT_EQ(g().ChordName, "Em#5");
  // The root list puts it back on C; the chord list's "maj" builds C E G over it.
  logic.TransposeChord(1);
  logic.NotesFromChordList(Row(ListId::ListBox2, "maj") + 1);
  EXPECT_EQ(Members(g().ChordNotes), (std::vector<int>{1, 5, 8}));
  EXPECT_EQ(g().ChordName, "C");
}

TEST_F(WindowTest, TransposeChordShiftsByTheDistanceFromTheChordsOwnRoot) {
  Start();
  LightOnly({24, 28, 31});  // B D# F#
  logic.NotesFromKeys();
  ASSERT_EQ(g().RootNote, 12);
  logic.TransposeChord(1);  // shift -11
  EXPECT_EQ(Members(g().ChordNotes), (std::vector<int>{1, 5, 8}));
  EXPECT_EQ(g().RootNote, 1);
  EXPECT_EQ(g().ChordName, "C");
  EXPECT_EQ(LitKeys(), (std::vector<int>{13, 17, 20}));
  EXPECT_TRUE(KeyboardShows(picture(), sans, {13, 17, 20}));
  EXPECT_EQ(g().ChordReady, 1);
  EXPECT_GT(logic.Finder().PositionCount, 0);
  EXPECT_EQ(g().Frets, testing::ShownPosition(logic.Finder(), 1)) << "the first position is on the fretboard";
}

TEST_F(WindowTest, NotesFromChordListBuildsOnTheCurrentRootAndKeepsIt) {
  Start();
  g().RootNote = 10;  // A, say from the fretboard, while the root list shows C
  logic.NotesFromChordList(Row(ListId::ListBox2, "m7") + 1);
  EXPECT_EQ(Members(g().ChordNotes), (std::vector<int>{1, 5, 8, 10}));  // A C E G
  EXPECT_EQ(g().RootNote, 10);
  EXPECT_EQ(g().ChordName, "Am7");
  EXPECT_EQ(LitKeys(), (std::vector<int>{22, 25, 29, 32}));
}

TEST_F(WindowTest, ChordToKeyboardLightsUpwardFromTheRootKey) {
  Start();
  g().ChordNotes = noteset::FromBits(1U << 10 | 1U << 1 | 1U << 5);  // A C E
  g().RootNote = 10;
  g().ChordReady = 0;
  logic.ChordToKeyboard();
  EXPECT_EQ(LitKeys(), (std::vector<int>{22, 25, 29}));
  EXPECT_TRUE(KeyboardShows(picture(), sans, {22, 25, 29}));
  EXPECT_EQ(g().ChordReady, 1);
}

TEST_F(WindowTest, FewerThanThreeNotesLeaveTheInstrumentsEmptyAndChordReadyAsItWas) {
  for (std::uint8_t ready : {0, 1}) {
    SCOPED_TRACE(ready);
    Start();
    g().ChordNotes = noteset::FromBits(1U << 1 | 1U << 8);  // C G
    g().ChordReady = ready;
    logic.ChordToKeyboard();
    EXPECT_TRUE(LitKeys().empty());
    EXPECT_TRUE(KeyboardShows(picture(), sans, {}));
    EXPECT_EQ(g().ChordReady, ready);
    logic.ChordToFretboard();
    EXPECT_EQ(g().Frets, (std::array<int, 7>{0, -1, -1, -1, -1, -1, -1}));
    EXPECT_TRUE(testing::FretboardShows(picture(), testing::FretboardWith(sans, g().Frets, g().Tuning)));
    EXPECT_EQ(g().ChordReady, ready);
  }
}

TEST_F(WindowTest, ChordToFretboardAfterAKeyboardChordShowsItsFirstPosition) {
  Start();
  LightOnly({15, 19, 22});  // D F# A
  logic.NotesFromKeys();
  ASSERT_EQ(g().ChordReady, 0);
  logic.ChordToFretboard();
  EXPECT_EQ(g().ChordReady, 1);
  ASSERT_GT(logic.Finder().PositionCount, 0);
  EXPECT_EQ(g().Frets, testing::ShownPosition(logic.Finder(), 1));
  EXPECT_TRUE(testing::FretboardShows(picture(), testing::FretboardWith(sans, g().Frets, g().Tuning)))
      << "the start shape's marks are gone and only the new position's stand";
}

}  // namespace
}  // namespace velmora

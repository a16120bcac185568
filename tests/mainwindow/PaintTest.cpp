// The paint event: the start-up chord on the first paint, and later paints that rebuild the
// whole picture from the state, renaming the fretboard's chord in chord mode.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "support/WindowFixture.h"

namespace velmora {
namespace {

using testing::FretboardShows;
using testing::FretboardWith;
using testing::KeyboardShows;
using testing::TextBoxShows;

// What a covered window holds before the system clears it; the paint must not depend on it.
constexpr Rgb Junk{1, 2, 3};

class PaintTest : public testing::WindowTest {
 protected:
  // Keys pressed with the mouse after the right button has put every key out.
  void PressOnlyKeys(const std::vector<int>& keys) {
    // A left press toggles, so the keys have to be dark first: with the start-up chord lit,
    // pressing key 13 would put it out.
    logic.FormMouseDown(100, 320, MouseButton::Right);
    for (int k : keys) {
      const auto [x, y] = testing::PointOnKey(k);
      logic.FormMouseDown(x, y, MouseButton::Left);
    }
  }

  void CoverAndPaint() {
    // This changes pixels only and leaves the state alone. Anything FormPaint fails to redraw
    // keeps the junk colour and breaks the picture comparisons.
    logic.Drawing().Surface().Fill(Junk);
    logic.FormPaint();
  }
};

TEST_F(PaintTest, FirstPaintShowsTheStartUpChordOnBothInstruments) {
  // The false leaves the first paint pending, which the assertion confirms; otherwise the test
  // would be looking at a later paint.
  Start(false);
  ASSERT_EQ(g().FirstPaint, 1);
  logic.FormPaint();
  EXPECT_EQ(g().ChordName, "C");
  EXPECT_TRUE(TextBoxShows(picture(), sans, testing::ChordTextBox, "C"));
  EXPECT_TRUE(TextBoxShows(picture(), sans, testing::InversionTextBox, "None"));
  EXPECT_TRUE(TextBoxShows(picture(), sans, testing::ScaleTextBox, ""));
  EXPECT_EQ(LitKeys(), (std::vector<int>{13, 17, 20}));
  EXPECT_TRUE(KeyboardShows(picture(), sans, {13, 17, 20}));
  EXPECT_EQ(g().ChordReady, 1);
  ASSERT_GT(logic.Finder().PositionCount, 0);
  EXPECT_EQ(logic.Finder().CurrentPosition, 1);
  EXPECT_EQ(g().Frets, testing::ShownPosition(logic.Finder(), 1));
  // Pins the actual frets, since the check above would also hold if the finder and the window
  // agreed on a wrong position. From string 1 up they sound E, C, G, E and C, with string 6 muted.
  EXPECT_EQ(g().Frets, (std::array<int, 7>{0, 0, 1, 0, 2, 3, -1}));
  EXPECT_TRUE(FretboardShows(picture(), FretboardWith(sans, g().Frets, g().Tuning)));
  EXPECT_EQ(g().FirstPaint, 0);
}

struct LaterCase {
  const char* What;
  std::array<int, 7> Frets;
  std::vector<int> Keys;
  const char *Chord, *Inversion;
  // A minor is C, E and A, notes 1, 5 and 10, which makes 2 + 32 + 1024 = 1058.
  std::uint16_t Notes;  // bits of ChordNotes
  int Root;
};

void PrintTo(const LaterCase& c, std::ostream* out) { *out << c.What; }

class LaterPaintTest : public PaintTest, public ::testing::WithParamInterface<LaterCase> {};

// Differs from the root 10 that the named chords expect, so both outcomes show: a named chord must
// overwrite it, and muted strings must leave it.
constexpr int KeptRoot = 7;

TEST_P(LaterPaintTest, NamesTheFretboardsChordAndRedrawsTheMarks) {
  const LaterCase& c = GetParam();
  for (std::uint8_t ready : {0, 1}) {
    SCOPED_TRACE(ready);
    Start();
    // Copied before the keys are pressed, so the comparison at the end covers those presses as
    // well as the paint.
    const PositionFinder found = logic.Finder();  // C major's positions
    PressOnlyKeys(c.Keys);
    // Written without touching the marks, unlike a press: the picture is covered next, so the
    // paint alone has to draw the dots for these frets.
    g().Frets = c.Frets;
    g().RootNote = KeptRoot;
    g().ChordReady = ready;
    CoverAndPaint();
    EXPECT_EQ(g().ChordName, c.Chord);
    EXPECT_EQ(g().ChordNotes, noteset::FromBits(c.Notes));
    EXPECT_EQ(g().RootNote, c.Root);
    EXPECT_TRUE(TextBoxShows(picture(), sans, testing::ChordTextBox, c.Chord));
    EXPECT_TRUE(TextBoxShows(picture(), sans, testing::InversionTextBox, c.Inversion));
    EXPECT_TRUE(TextBoxShows(picture(), sans, testing::ScaleTextBox, ""));
    EXPECT_EQ(LitKeys(), c.Keys);
    EXPECT_TRUE(KeyboardShows(picture(), sans, c.Keys));
    EXPECT_EQ(g().Frets, c.Frets);
    EXPECT_TRUE(FretboardShows(picture(), FretboardWith(sans, c.Frets, g().Tuning)));
    EXPECT_EQ(g().ChordReady, ready) << "a repaint never changes whether positions may be browsed";
    EXPECT_TRUE(logic.Finder() == found) << "nor the positions found";
    EXPECT_EQ(g().FirstPaint, 0);
  }
}

// In the first case the strings sound E, C, A, E and A, with A lowest. Opening string 3 in the
// second turns its A into G, note 8, and the chord into Am7. With all strings muted the notes
// become empty, but the root keeps its earlier value.
INSTANTIATE_TEST_SUITE_P(
    Cases, LaterPaintTest,
    ::testing::Values(
        // The keys were the last source (D F# A), yet the boxes name the strings' A minor.
        LaterCase{"AMinorOnTheStringsDOnTheKeys",
                  {0, 0, 1, 2, 2, 0, -1},
                  {15, 19, 22},
                  "Am",
                  "None",
                  1U << 1 | 1U << 5 | 1U << 10,
                  10},
        LaterCase{"AMinorSeventhNoKeyLit",
                  {0, 0, 1, 0, 2, 0, -1},
                  {},
                  "Am7",
                  "C/A",
                  1U << 1 | 1U << 5 | 1U << 8 | 1U << 10,
                  10},
        LaterCase{
            "EveryStringMuted", {0, -1, -1, -1, -1, -1, -1}, {13, 17, 20}, "None", "None", 0, KeptRoot}),
    [](const auto& info) { return std::string(info.param.What); });

TEST_F(PaintTest, ScaleModePaintShowsEmptyChordBoxesAndTheScaleAgain) {
  Start();
  for (int s = 1; s <= StringCount; ++s) {
    TakeOffStringMark(g(), logic.Drawing(), s);
    // Only after the mark is off, because removing it depends on the fret still being in the
    // state.
    g().Frets[s] = -1;
  }
  g().Mode = 2;
  g().RootNote = 3;
  logic.Lists().Select(ListId::ListBox3, Row(ListId::ListBox3, "Major"));
  // Mode was set directly, so the boxes still show the start-up chord. They are emptied before the
  // snapshot, which is the picture the paint must reproduce.
  logic.Drawing().ShowChordBox("");
  logic.Drawing().ShowInversionBox("");
  logic.ShowScale();
  const auto shown = test::Snapshot(picture());
  const noteset scale = g().ScaleNotes;
  const std::vector<int> lit = LitKeys();
  // With no key lit, the comparison of lit keys after the paint would prove nothing.
  ASSERT_FALSE(lit.empty());
  // Raised again by hand, since a chord mode paint clears it; the last check needs it to be 1
  // beforehand.
  g().FirstPaint = 1;

  CoverAndPaint();
  EXPECT_TRUE(test::RegionEquals(picture(), test::WholeCanvas, shown));
  EXPECT_EQ(g().ScaleNotes, scale);
  EXPECT_EQ(LitKeys(), lit);
  EXPECT_EQ(g().FirstPaint, 1) << "only a paint in chord mode clears it";
}

}  // namespace
}  // namespace velmora

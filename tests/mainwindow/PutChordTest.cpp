// A chord put on the strings from outside (the songbook) is what pressing its strings makes: the
// same frets, names, picture, and strum.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "screen/Geometry.h"
#include "support/WindowFixture.h"

namespace velmora::testing {
namespace {

// Strings 1..6 from six frets written string 6 first.
Position Low(std::array<int, 6> frets) {
  Position p{};
  for (int i = 0; i < 6; ++i) p[static_cast<std::size_t>(6 - i)] = frets[static_cast<std::size_t>(i)];
  return p;
}

// Presses the strings one by one until they hold the frets: a fret at it, a press at the nut to
// open a string or to mute an open one, the pressed fret again to mute a fretted one.
void Press(Logic& logic, const Position& frets) {
  for (int s = 1; s <= StringCount; ++s) {
    const int want = frets[static_cast<std::size_t>(s)], now = logic.State().Frets[s];
    if (want == now) continue;
    const int y = geometry::StringRow(s);
    if (want > 0) {
      logic.FormMouseDown(geometry::FretDotColumn(want), y, MouseButton::Left);
    } else if (want == 0 || now == 0) {
      logic.FormMouseDown(geometry::OpenNoteColumn + 5, y, MouseButton::Left);
    } else {
      logic.FormMouseDown(geometry::FretDotColumn(now), y, MouseButton::Left);
    }
  }
}

class PutChordTest : public WindowTest {};

TEST_F(PutChordTest, IsWhatPressingTheStringsMakes) {
  Start();
  FakeShell otherShell;
  Logic pressed{otherShell, sans};
  ASSERT_TRUE(pressed.FormShow(ShippedConfig));
  pressed.FormPaint();
  // Am, an F barre, D with two bass strings muted, then back to the start-up C.
  for (const Position& frets : {Low({-1, 0, 2, 2, 1, 0}), Low({1, 3, 3, 2, 1, 1}), Low({-1, -1, 0, 2, 3, 2}),
                                Low({-1, 3, 2, 0, 1, 0})}) {
    logic.PutChord(frets);
    Press(pressed, frets);
    ASSERT_EQ(pressed.State().Frets, frets) << "the presses did not make the chord";
    EXPECT_EQ(g().Frets, frets);
    EXPECT_EQ(g().ChordName, pressed.State().ChordName);
    EXPECT_EQ(logic.Drawing().ChordBoxText(), pressed.Drawing().ChordBoxText());
    EXPECT_EQ(logic.Drawing().InversionBoxText(), pressed.Drawing().InversionBoxText());
    EXPECT_TRUE(
        std::equal(picture().Bits(), picture().Bits() + CanvasWidth * CanvasHeight, pressed.Picture().Bits()))
        << "the picture differs from the pressed one after " << g().ChordName;
  }
  EXPECT_EQ(logic.Drawing().ChordBoxText(), "C");
}

TEST_F(PutChordTest, DoesNothingInScaleModeWhereTheStringsTakeNoPresses) {
  Start();
  logic.SwitchMode();
  const Globals before = g();
  std::vector<std::uint32_t> picture(logic.Picture().Bits(),
                                     logic.Picture().Bits() + CanvasWidth * CanvasHeight);
  logic.PutChord(Low({-1, 0, 2, 2, 1, 0}));
  EXPECT_EQ(g().Frets, before.Frets);
  EXPECT_TRUE(std::equal(picture.begin(), picture.end(), logic.Picture().Bits()));
}

}  // namespace
}  // namespace velmora::testing

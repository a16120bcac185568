// The mouse zones and the string, fret and key under a point, at every bound, and the keyboard
// hit test against the keys as they are drawn.
#include "screen/Zones.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "globals/Globals.h"
#include "screen/Gfx.h"

namespace velmora {
namespace {

using geometry::Zone;

struct PointCase {
  const char* What;
  int X, Y;
  Zone Expected;
  int String = 0;  // strings, nut and tuning column
  int Fret = 0;    // strings
  int Key = 0;     // keyboard
};

void PrintTo(const PointCase& c, std::ostream* out) { *out << c.What << " (" << c.X << ", " << c.Y << ")"; }

class ZoneAtTest : public ::testing::TestWithParam<PointCase> {};

TEST_P(ZoneAtTest, FindsTheZoneAndWhatLiesUnderThePoint) {
  const PointCase& c = GetParam();
  EXPECT_EQ(geometry::ZoneAt(c.X, c.Y), c.Expected);
  if (c.Expected == Zone::Strings || c.Expected == Zone::Nut || c.Expected == Zone::TuningColumn) {
    EXPECT_EQ(geometry::StringAt(c.Y), c.String);
  }
  if (c.Expected == Zone::Strings) {
    EXPECT_EQ(geometry::FretAt(c.X), c.Fret);
  }
  if (c.Expected == Zone::Keyboard) {
    EXPECT_EQ(geometry::KeyAt(c.X, c.Y), c.Key);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, ZoneAtTest,
    ::testing::Values(
        // Outlines and gaps belong to no zone.
        PointCase{"LeftEdgeColumn0", 0, 100, Zone::None}, PointCase{"NutLine", 30, 100, Zone::None},
        PointCase{"BoardRightEdge", 678, 100, Zone::None}, PointCase{"Row0", 100, 0, Zone::None},
        PointCase{"BoardTopEdge", 100, 30, Zone::None}, PointCase{"NutAboveBoard", 15, 30, Zone::None},
        PointCase{"TuningAboveBoard", 690, 30, Zone::None},
        PointCase{"BoardBottomEdge", 100, 169, Zone::None},
        PointCase{"BetweenBoardAndKeyboard", 100, 185, Zone::None},
        PointCase{"NutBelowBoard", 15, 169, Zone::None}, PointCase{"TuningBelowBoard", 690, 169, Zone::None},
        PointCase{"KeyboardTopEdge", 100, 200, Zone::None},
        PointCase{"KeyboardBottomEdge", 100, 339, Zone::None},
        PointCase{"BelowKeyboard", 100, 535, Zone::None}, PointCase{"KeyboardLeftEdge", 30, 250, Zone::None},
        PointCase{"KeyboardRightEdge", 678, 250, Zone::None},
        PointCase{"LeftOfKeyboard", 15, 250, Zone::None}, PointCase{"RightOfKeyboard", 690, 250, Zone::None},
        // Nut and tuning column, with the string bands at their ends.
        PointCase{"NutFirstColumnTopRow", 1, 31, Zone::Nut, 1},
        PointCase{"NutLastColumnLastRow", 29, 168, Zone::Nut, 6},
        PointCase{"TuningFirstColumn", 679, 31, Zone::TuningColumn, 1},
        PointCase{"TuningLastColumn", 707, 168, Zone::TuningColumn, 6},
        // String bands: each 23 rows centred on its line; frets: their space and the right line.
        PointCase{"String1Top", 31, 31, Zone::Strings, 1, 1},
        PointCase{"String1Bottom", 57, 53, Zone::Strings, 1, 1},
        PointCase{"String2Top", 58, 54, Zone::Strings, 2, 2},
        PointCase{"String2Bottom", 100, 76, Zone::Strings, 2, 3},
        PointCase{"String3Top", 100, 77, Zone::Strings, 3, 3},
        PointCase{"String3Bottom", 100, 99, Zone::Strings, 3, 3},
        PointCase{"String4Top", 100, 100, Zone::Strings, 4, 3},
        PointCase{"String4Bottom", 100, 122, Zone::Strings, 4, 3},
        PointCase{"String5Top", 100, 123, Zone::Strings, 5, 3},
        PointCase{"String5Bottom", 100, 145, Zone::Strings, 5, 3},
        PointCase{"String6Top", 652, 146, Zone::Strings, 6, 24},
        PointCase{"String6Bottom", 677, 168, Zone::Strings, 6, 24},
        // Keyboard, upper part (rows 201..290): black keys between the white keys' tops.
        PointCase{"UpperC", 49, 201, Zone::Keyboard, 0, 0, 1},
        PointCase{"UpperCSharpLeft", 50, 250, Zone::Keyboard, 0, 0, 2},
        PointCase{"UpperCSharpRight", 65, 250, Zone::Keyboard, 0, 0, 2},
        PointCase{"UpperD", 66, 250, Zone::Keyboard, 0, 0, 3},
        PointCase{"UpperFirstB", 219, 250, Zone::Keyboard, 0, 0, 12},
        PointCase{"UpperSecondC", 220, 250, Zone::Keyboard, 0, 0, 13},
        PointCase{"SeamRowIsUpper", 57, 290, Zone::Keyboard, 0, 0, 2},
        PointCase{"UpperTopE", 677, 201, Zone::Keyboard, 0, 0, 41},
        // Lower part (rows 291..338): white keys only, under the black ones too.
        PointCase{"LowerRowUnderCSharp", 57, 291, Zone::Keyboard, 0, 0, 1},
        PointCase{"LowerD", 58, 338, Zone::Keyboard, 0, 0, 3},
        PointCase{"LowerTopE", 677, 338, Zone::Keyboard, 0, 0, 41}),
    [](const auto& info) { return std::string(info.param.What); });

TEST(KeyAt, EveryKeyIsHitAndEveryPointHitsTheKeyDrawnThere) {
  BoxTextRenderer sans;
  Canvas canvas(sans);
  std::array<int, 7> tuning = StartTuning;
  Gfx gfx(canvas, tuning);
  gfx.DrawKeyboard();

  std::array<int, KeyCount + 1> hits{};
  int outOfRange = 0;
  for (int y = 0; y < CanvasHeight; ++y) {
    for (int x = 0; x < CanvasWidth; ++x) {
      if (geometry::ZoneAt(x, y) != Zone::Keyboard) continue;
      const int key = geometry::KeyAt(x, y);
      if (key < 1 || key > KeyCount) {
        ++outOfRange;
      } else {
        ++hits[static_cast<std::size_t>(key)];
      }
    }
  }
  EXPECT_EQ(outOfRange, 0);

  for (int k = 1; k <= KeyCount; ++k) {
    SCOPED_TRACE(k);
    EXPECT_GT(hits[static_cast<std::size_t>(k)], 0);
    // Every pixel the lit key fills inside the zone must be a press on that key.
    gfx.LightKey(k);
    int lit = 0, strays = 0;
    for (int y = geometry::KeyZoneTop; y <= geometry::KeyZoneBottom; ++y) {
      for (int x = geometry::ZoneLeft; x <= geometry::ZoneRight; ++x) {
        if (canvas.Pixel(x, y) != LitColour) continue;
        ++lit;
        if (geometry::KeyAt(x, y) != k) ++strays;
      }
    }
    EXPECT_GT(lit, 0);
    EXPECT_EQ(strays, 0);
    gfx.UnlightKey(k);
  }
}

}  // namespace
}  // namespace velmora

// The logical pixel under each device pixel of a scaled screen, and the blocks the picture is
// drawn in: exact squares at whole factors, one line width at fractional ones.
#include "screen/ScaledAxis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

#include "raster/Canvas.h"
#include "screen/CanvasLines.h"

namespace velmora {
namespace {

// The hit test's own rule for a device pixel: the logical pixel holding its left edge.
int FloorOf(int device, double factor, double origin) {
  return static_cast<int>(std::floor((device - origin) / factor + 1e-9));
}

struct AxisCase {
  double Factor;
  double Origin;  // the canvas's edge in device pixels: its logical offset times the factor
};

void PrintTo(const AxisCase& c, std::ostream* out) {
  *out << "factor " << c.Factor << ", origin " << c.Origin;
}

// 21 is a menu bar's height above the canvas: a fractional origin at fractional factors.
const AxisCase AllFactors[] = {{1, 0},      {1, 21},   {1.25, 0},     {1.25, 26.25}, {1.5, 0},
                               {1.5, 31.5}, {1.75, 0}, {1.75, 36.75}, {2, 0},        {2, 42},
                               {3, 0},      {3, 63},   {1.1, 23.1},   {2.5, 52.5}};

class ScaledAxisTest : public ::testing::TestWithParam<AxisCase> {};

TEST_P(ScaledAxisTest, WithoutLinesEveryDevicePixelShowsTheLogicalPixelHoldingIt) {
  const AxisCase& c = GetParam();
  const ScaledAxis axis(CanvasWidth, c.Factor, c.Origin);
  for (int d = axis.Begin(0); d < axis.Begin(CanvasWidth); ++d) {
    ASSERT_EQ(axis.LogicalAt(d), FloorOf(d, c.Factor, c.Origin)) << "device pixel " << d;
  }
}

TEST_P(ScaledAxisTest, EveryLineHasOneWidthAndNoPixelIsLostOrFarFromItsPlace) {
  const AxisCase& c = GetParam();
  const std::vector<int> lines = geometry::CanvasLineColumns();
  const ScaledAxis axis(CanvasWidth, c.Factor, c.Origin, lines);
  ASSERT_EQ(axis.Count(), CanvasWidth);
  for (int line : lines) EXPECT_EQ(axis.Width(line), LineWidth(c.Factor)) << "line " << line;
  for (int i = 0; i <= CanvasWidth; ++i) {
    const double ideal = c.Origin + i * c.Factor;
    if (i < CanvasWidth) {
      ASSERT_GE(axis.Width(i), std::floor(c.Factor)) << "pixel " << i;
      ASSERT_LE(axis.Width(i), std::ceil(c.Factor)) << "pixel " << i;
    }
    EXPECT_LE(std::abs(axis.Begin(i) - ideal), 1.0) << "pixel " << i;
  }
  // The way back: each device pixel of a block names that block.
  for (int i = 0; i < CanvasWidth; ++i) {
    for (int d = axis.Begin(i); d < axis.Begin(i + 1); ++d) ASSERT_EQ(axis.LogicalAt(d), i) << "device " << d;
  }
}

TEST_P(ScaledAxisTest, LinesMoveOnlyTheirOwnAndTheNextPixel) {
  const AxisCase& c = GetParam();
  const std::vector<int> lines = geometry::CanvasLineColumns();
  const ScaledAxis plain(CanvasWidth, c.Factor, c.Origin), lined(CanvasWidth, c.Factor, c.Origin, lines);
  for (int i = 0; i < CanvasWidth; ++i) {
    const bool nearLine =
        std::count(lines.begin(), lines.end(), i) + std::count(lines.begin(), lines.end(), i - 1);
    if (!nearLine) {
      EXPECT_EQ(lined.Width(i), plain.Width(i)) << "pixel " << i;
    }
  }
}

// Ten lines side by side run 5 device pixels long at 1.5 and 2.5 short at 1.25; the plain
// pixels after them take it back, each still 1 or 2 wide.
TEST(ScaledAxisClusterTest, TheBlocksAfterAClusterOfLinesCatchUp) {
  std::vector<int> lines;
  for (int i = 10; i < 20; ++i) lines.push_back(i);
  for (double factor : {1.25, 1.5, 1.75}) {
    const ScaledAxis plain(60, factor, 0), lined(60, factor, 0, lines);
    for (int i = 0; i < 60; ++i) {
      EXPECT_TRUE(lined.Width(i) == 1 || lined.Width(i) == 2) << "factor " << factor << ", pixel " << i;
    }
    EXPECT_EQ(lined.Begin(10), plain.Begin(10));
    EXPECT_NE(lined.Begin(20), plain.Begin(20)) << "factor " << factor;
    for (int i = 40; i <= 60; ++i)
      EXPECT_EQ(lined.Begin(i), plain.Begin(i)) << "factor " << factor << ", pixel " << i;
  }
}

TEST_P(ScaledAxisTest, PixelsOutsideThePictureGoToItsNearestEdge) {
  const AxisCase& c = GetParam();
  const ScaledAxis axis(CanvasWidth, c.Factor, c.Origin, geometry::CanvasLineColumns());
  EXPECT_EQ(axis.LogicalAt(axis.Begin(0) - 1), 0);
  EXPECT_EQ(axis.LogicalAt(-1000), 0);
  EXPECT_EQ(axis.LogicalAt(axis.Begin(CanvasWidth)), CanvasWidth - 1);
  EXPECT_EQ(axis.LogicalAt(1 << 20), CanvasWidth - 1);
}

INSTANTIATE_TEST_SUITE_P(Factors, ScaledAxisTest, ::testing::ValuesIn(AllFactors));

struct PixelCase {
  double Factor;
  int Device;
  int Logical;
};

void PrintTo(const PixelCase& c, std::ostream* out) {
  *out << "device " << c.Device << " at factor " << c.Factor << " -> " << c.Logical;
}

class ScaledAxisPixelTest : public ::testing::TestWithParam<PixelCase> {};

// The board's edges (30, 678) and their neighbours, as the canvas's columns see them.
TEST_P(ScaledAxisPixelTest, MapsBoundaryPixelsOfTheBoard) {
  const PixelCase& c = GetParam();
  const ScaledAxis axis(CanvasWidth, c.Factor, 0, geometry::CanvasLineColumns());
  EXPECT_EQ(axis.LogicalAt(c.Device), c.Logical);
}

INSTANTIATE_TEST_SUITE_P(Boundaries, ScaledAxisPixelTest,
                         ::testing::ValuesIn(std::vector<PixelCase>{
                             // 2x: the nut line is 60 and 61, never fret 1; 1356 and 1357 the right edge.
                             {2, 59, 29},
                             {2, 60, 30},
                             {2, 61, 30},
                             {2, 62, 31},
                             {2, 1355, 677},
                             {2, 1356, 678},
                             {2, 1357, 678},
                             {2, 1358, 679},
                             {3, 89, 29},
                             {3, 90, 30},
                             {3, 92, 30},
                             {3, 93, 31},
                             {3, 2036, 678},
                             {3, 2037, 679},
                             // 1.5: line 30 starts at 45 and is two wide; 31 takes its own place again.
                             {1.5, 44, 29},
                             {1.5, 45, 30},
                             {1.5, 46, 30},
                             {1.5, 47, 31},
                             {1.5, 1017, 678},
                             {1.5, 1018, 678},
                             {1.5, 1019, 679},
                             // 1.25: lines are one wide; 37.5 rounds up to 38.
                             {1.25, 37, 29},
                             {1.25, 38, 30},
                             {1.25, 39, 31},
                             // 1.75: line 30 at 53 and 54; 31 has only 55 left before 32 at 56.
                             {1.75, 52, 29},
                             {1.75, 53, 30},
                             {1.75, 54, 30},
                             {1.75, 55, 31},
                             {1.75, 56, 32},
                         }));

struct PositionCase {
  double Position;
  double Factor;
  int Device;
};
// The case by its words, for the test's name.
void PrintTo(const PositionCase& c, std::ostream* os) { *os << c.Position << " at " << c.Factor << "x"; }

class DevicePixelAtTest : public ::testing::TestWithParam<PositionCase> {};

TEST_P(DevicePixelAtTest, TakesThePixelHoldingThePositionNeverTheNearestOne) {
  const PositionCase& c = GetParam();
  EXPECT_EQ(DevicePixelAt(c.Position, c.Factor), c.Device);
}

INSTANTIATE_TEST_SUITE_P(Positions, DevicePixelAtTest,
                         ::testing::ValuesIn(std::vector<PositionCase>{
                             {30.5, 2, 61},
                             {678.5, 2, 1357},
                             {30.75, 2, 61},
                             {30.49, 2, 60},
                             {61 / 1.25, 1.25, 61},
                             {60 / 1.25, 1.25, 60},
                             {61 / 1.75, 1.75, 61},
                             {62 / 3.0, 3, 62},
                             {1.0 / 3, 3, 1},
                             {0, 1.5, 0},
                             {-0.25, 2, -1},
                         }));

TEST(LineWidthTest, IsTheWholeNumberNearestTheFactor) {
  const std::vector<std::pair<double, int>> cases = {{0.5, 1},  {1, 1}, {1.25, 1}, {1.49, 1}, {1.5, 2},
                                                     {1.75, 2}, {2, 2}, {2.5, 3},  {3, 3}};
  for (const auto& [factor, width] : cases) EXPECT_EQ(LineWidth(factor), width) << "factor " << factor;
}

TEST(ScaledAxisShrinkTest, BelowOneEveryLineKeepsAPixel) {
  const std::vector<int> lines = geometry::CanvasLineRows();
  const ScaledAxis axis(CanvasHeight, 0.5, 0, lines);
  for (int line : lines) {
    EXPECT_EQ(axis.Width(line), 1) << "line " << line;
    EXPECT_EQ(axis.LogicalAt(axis.Begin(line)), line);
  }
}

}  // namespace
}  // namespace velmora

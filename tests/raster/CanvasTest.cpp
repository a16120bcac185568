// Pixel tests of the canvas primitives: every pixel in and around each shape is checked.
#include "raster/Canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "raster/PixelCheck.h"

namespace velmora {
namespace {

using test::Region;
using test::RegionMatches;

// The expected-pixel lambdas compare whole colours, so these four must stay distinct. The ellipse
// test also takes every pixel that is not Background as painted, which fails if the pen or brush
// shares that colour.
constexpr Rgb Background{10, 20, 30};
constexpr Rgb PenColour{200, 0, 0};
constexpr Rgb BrushColour{0, 200, 0};
constexpr Rgb InkColour{0, 0, 200};

class CanvasTest : public ::testing::Test {
 protected:
  // Fills the whole canvas first, so a pixel that a test leaves alone has a known colour. No font
  // is chosen here: tests that call TextOut without SetFont rely on the canvas starting with the
  // fixed face.
  CanvasTest() {
    canvas.Fill(Background);
    canvas.SetPen(PenColour);
    canvas.SetBrush(BrushColour);
    canvas.SetFontColour(InkColour);
  }
  // Accepts corners in either order and returns inclusive limits, cut to the canvas. For example,
  // the box -3, -2, 4, 3 gives 0, 0, 7, 6. The margin brings in pixels beside the shape, so that
  // painting outside it is noticed.
  static Region Around(int l, int t, int r, int b, int margin = 3) {
    return {std::max(std::min(l, r) - margin, 0), std::max(std::min(t, b) - margin, 0),
            std::min(std::max(l, r) + margin, CanvasWidth - 1),
            std::min(std::max(t, b) + margin, CanvasHeight - 1)};
  }
  // Must stand before canvas: members are built in declaration order, and canvas is constructed
  // from this renderer.
  BoxTextRenderer sans;
  Canvas canvas{sans};
};

// --- Rectangle ----------------------------------------------------------------------------------

struct BoxCase {
  const char* Name;
  int L, T, R, B;
};

// GoogleTest finds this overload by argument-dependent lookup and shows the case name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.Name; }

// R and B are exclusive, so 3, 3, 4, 4 is the single pixel (3, 3), and a box with L equal to R has
// no pixels at all.
const BoxCase RectangleCases[] = {
    {"Plain", 10, 20, 16, 25}, {"SinglePixel", 3, 3, 4, 4},      {"OneColumn", 5, 5, 6, 9},
    {"OneRow", 5, 5, 9, 6},    {"TwoByTwo", 40, 40, 42, 42},     {"SwappedCorners", 16, 25, 10, 20},
    {"Empty", 7, 7, 7, 12},    {"ClippedTopLeft", -3, -2, 4, 3}, {"ClippedBottomRight", 700, 530, 712, 540},
};

// CanvasTest already derives from Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class RectangleTest : public CanvasTest, public ::testing::WithParamInterface<BoxCase> {};

// The Plain box 10, 20, 16, 25 must cover x 10 to 15 and y 20 to 24, with brush in x 11 to 14 and
// y 21 to 23. A box one pixel wide or high is all pen. For a clipped box the edges stay where they
// are: with L at -3, pixel (0, 0) is brush, not a new pen edge.
TEST_P(RectangleTest, CoversLeftToRightMinusOneWithPenEdges) {
  const BoxCase& c = GetParam();
  canvas.Rectangle(c.L, c.T, c.R, c.B);
  const int l = std::min(c.L, c.R), r = std::max(c.L, c.R), t = std::min(c.T, c.B), b = std::max(c.T, c.B);
  EXPECT_TRUE(RegionMatches(canvas, Around(c.L, c.T, c.R, c.B), [&](int x, int y) {
    if (x < l || x >= r || y < t || y >= b) return Background;
    return x == l || x == r - 1 || y == t || y == b - 1 ? PenColour : BrushColour;
  }));
}

// The lambda turns Name into part of the test name, so names must be unique within the table and
// use letters, digits or underscores only.
INSTANTIATE_TEST_SUITE_P(Boxes, RectangleTest, ::testing::ValuesIn(RectangleCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// --- Ellipse --------------------------------------------------------------------------------------

const BoxCase EllipseCases[] = {
    {"FretDot", 33, 32, 55, 53},      {"SinglePixel", 10, 10, 11, 11},     {"OneWide", 5, 5, 6, 30},
    {"ThinTallEven", 10, 10, 12, 40}, {"FlatEvenHeight", 20, 20, 120, 24}, {"OddByEven", 50, 50, 81, 71},
    {"Circle", 100, 100, 141, 141},   {"EvenCircle", 200, 200, 240, 240},  {"SwappedCorners", 55, 53, 33, 32},
};

class EllipseTest : public CanvasTest, public ::testing::WithParamInterface<BoxCase> {};

// Checks properties instead of a stored picture: colours inside the box, contact with all four
// sides, mirror symmetry, one span per row, a thin closed outline and closeness to the real
// ellipse. Each property runs over every box in EllipseCases, so a new case needs no expected
// pixels.
TEST_P(EllipseTest, IsInscribedSymmetricAndOutlined) {
  const BoxCase& c = GetParam();
  canvas.Ellipse(c.L, c.T, c.R, c.B);
  const int l = std::min(c.L, c.R), r = std::max(c.L, c.R), t = std::min(c.T, c.B), b = std::max(c.T, c.B);
  // Anything outside the box counts as unpainted, even if the canvas has colour there. The
  // neighbour tests below rely on this at the border, where they ask for x = l - 1 or y = b.
  const auto painted = [&](int x, int y) {
    return x >= l && x < r && y >= t && y < b && canvas.Pixel(x, y) != Background;
  };

  // Nothing outside the box; only pen and brush inside it.
  EXPECT_TRUE(RegionMatches(canvas, Around(l, t, r, b), [&](int x, int y) {
    if (x < l || x >= r || y < t || y >= b) return Background;
    // Handing back the pixel's own colour makes it match itself. Any colour other than pen or
    // brush is answered with Background, so a stray colour fails while unpainted corners pass.
    const Rgb got = canvas.Pixel(x, y);
    return got == PenColour || got == BrushColour ? got : Background;
  }));

  // Each flag collects whether one side of the box has at least one painted pixel. For FretDot,
  // 33, 32, 55, 53, these are columns 33 and 54 and rows 32 and 52.
  bool left = false, right = false, top = false, bottom = false;
  for (int y = t; y < b; ++y) {
    left |= painted(l, y);
    right |= painted(r - 1, y);
  }
  for (int x = l; x < r; ++x) {
    top |= painted(x, t);
    bottom |= painted(x, b - 1);
  }
  EXPECT_TRUE(left && right && top && bottom)
      << "must touch all four sides" << test::Map(canvas, {l, t, r - 1, b - 1}, PenColour);

  for (int y = t; y < b; ++y) {
    int runs = 0;
    for (int x = l; x < r; ++x) {
      const Rgb here = canvas.Pixel(x, y);
      // The mirror of x is l + r - 1 - x because r is exclusive: with l = 33 and r = 55, column 33
      // pairs with 54. This runs before the unpainted pixels are skipped, so gaps must be
      // symmetric too.
      ASSERT_EQ(here, canvas.Pixel(l + r - 1 - x, y)) << "left/right mirror at (" << x << ", " << y << ")";
      ASSERT_EQ(here, canvas.Pixel(x, t + b - 1 - y)) << "top/bottom mirror at (" << x << ", " << y << ")";
      // Counts the starts of painted runs. Requiring exactly one per row rules out both holes and
      // empty rows.
      if (painted(x, y) && !painted(x - 1, y)) ++runs;
      if (!painted(x, y)) continue;
      // The outline is exactly the painted pixels with an unpainted 4-neighbour: closed, one thick.
      const bool edge = !painted(x - 1, y) || !painted(x + 1, y) || !painted(x, y - 1) || !painted(x, y + 1);
      // In a box one or two pixels wide every painted pixel has an unpainted neighbour, so the
      // whole shape must be pen.
      ASSERT_EQ(here, edge ? PenColour : BrushColour)
          << "at (" << x << ", " << y << ")" << test::Map(canvas, {l, t, r - 1, b - 1}, PenColour);
    }
    EXPECT_EQ(runs, 1) << "row " << y << " must be one span";
  }

  // Its shape is an ellipse: pixels well inside the real ellipse are painted, well outside not.
  const double cx = (l + r) / 2.0, cy = (t + b) / 2.0, ax = (r - l) / 2.0, ay = (b - t) / 2.0;
  for (int y = t; y < b; ++y) {
    for (int x = l; x < r; ++x) {
      // The distance is scaled so that 1 lies on the ideal curve, and it is measured from pixel
      // centres, hence the 0.5. In Circle, 100 to 141, the centre is 120.5 and the half-width
      // 20.5, so corner pixel (100, 100) has d of about 1.38 and must be unpainted.
      const double dx = (x + 0.5 - cx) / ax, dy = (y + 0.5 - cy) / ay, d = std::sqrt(dx * dx + dy * dy);
      // Between 0.8 and 1.2 either result is accepted, as rounding decides there. Boxes with a
      // side under 5 pixels are left out, because one pixel is then too large a share of the
      // radius; the other checks still cover them.
      if (std::min(r - l, b - t) >= 5 && (d < 0.8 || d > 1.2)) {
        ASSERT_EQ(painted(x, y), d < 0.8) << "at (" << x << ", " << y << ")";
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Boxes, EllipseTest, ::testing::ValuesIn(EllipseCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Draws the same 31 by 30 box once in full and once shifted by 110 up and left. Visible pixel (0,
// 0) must equal (110, 110) of the full one, so clipping may not refit the curve to the visible
// part.
TEST_F(CanvasTest, EllipseClippedAtTheEdgeKeepsItsShape) {
  Canvas whole{sans};
  whole.Fill(Background);
  whole.SetPen(PenColour);
  whole.SetBrush(BrushColour);
  whole.Ellipse(100, 100, 131, 130);
  canvas.Ellipse(-10, -10, 21, 20);
  EXPECT_TRUE(
      RegionMatches(canvas, {0, 0, 25, 25}, [&](int x, int y) { return whole.Pixel(x + 110, y + 110); }));
}

// Zero width and zero height are tried separately.
TEST_F(CanvasTest, EmptyEllipseDrawsNothing) {
  canvas.Ellipse(10, 10, 10, 20);
  canvas.Ellipse(10, 10, 20, 10);
  EXPECT_TRUE(RegionMatches(canvas, {5, 5, 25, 25}, [](int, int) { return Background; }));
}

// --- Lines ----------------------------------------------------------------------------------------

using Points = std::set<std::pair<int, int>>;

struct LineCase {
  const char* Name;
  int X1, Y1, X2, Y2;
  // The visible pixels of the line, without its end point.
  Points Expected;
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.Name; }

// ZeroLength expects nothing because its start is also the excluded end. ClippedStart lists x from
// 0 on, since the pixels from -5 to -1 lie off the canvas.
const LineCase LineCases[] = {
    {"Rightward", 2, 5, 7, 5, {{2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}}},
    {"Leftward", 7, 5, 2, 5, {{7, 5}, {6, 5}, {5, 5}, {4, 5}, {3, 5}}},
    {"Downward", 4, 1, 4, 4, {{4, 1}, {4, 2}, {4, 3}}},
    {"Upward", 4, 4, 4, 1, {{4, 4}, {4, 3}, {4, 2}}},
    {"Diagonal", 0, 0, 4, 4, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
    {"AntiDiagonal", 9, 2, 6, 5, {{9, 2}, {8, 3}, {7, 4}}},
    {"OneStep", 3, 3, 4, 3, {{3, 3}}},
    {"ZeroLength", 5, 5, 5, 5, {}},
    {"ClippedStart", -5, 3, 5, 3, {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}}},
};

class LineTest : public CanvasTest, public ::testing::WithParamInterface<LineCase> {};

// The region checked includes the end points, so a line that paints its last pixel fails.
TEST_P(LineTest, CoversTheStartButNotTheEnd) {
  const LineCase& c = GetParam();
  canvas.Line(c.X1, c.Y1, c.X2, c.Y2);
  EXPECT_TRUE(RegionMatches(canvas, {0, 0, 15, 10}, [&](int x, int y) {
    return c.Expected.count({x, y}) ? PenColour : Background;
  }));
}

INSTANTIATE_TEST_SUITE_P(Lines, LineTest, ::testing::ValuesIn(LineCases),
                         [](const auto& info) { return std::string(info.param.Name); });

struct SlopeCase {
  int X1, Y1, X2, Y2;
};

void PrintTo(const SlopeCase& c, std::ostream* os) {
  *os << '(' << c.X1 << ", " << c.Y1 << ") to (" << c.X2 << ", " << c.Y2 << ')';
}

class SlopeTest : public CanvasTest, public ::testing::WithParamInterface<SlopeCase> {};

// Any slope: one pixel per step along the major axis, each within half a pixel of the ideal
// line, from the start up to but not including the end.
TEST_P(SlopeTest, FollowsTheIdealLine) {
  const SlopeCase& c = GetParam();
  canvas.Line(c.X1, c.Y1, c.X2, c.Y2);
  // A tie, as in an exact diagonal, counts as x-major; either axis would then give the same number
  // of steps.
  const bool xMajor = std::abs(c.X2 - c.X1) >= std::abs(c.Y2 - c.Y1);
  const int steps = std::max(std::abs(c.X2 - c.X1), std::abs(c.Y2 - c.Y1));
  Points expected;
  for (int k = 0; k < steps; ++k) {
    // The pixel that the major coordinate selects; its minor coordinate must be the one that
    // rounds the ideal value, which the check below accepts within half a pixel.
    const double f = static_cast<double>(k) / steps;
    // Walks from the start towards the end, adding or subtracting k according to the direction of
    // the line.
    const int major = (xMajor ? c.X1 : c.Y1) + (xMajor ? (c.X2 > c.X1 ? k : -k) : (c.Y2 > c.Y1 ? k : -k));
    const double ideal = xMajor ? c.Y1 + f * (c.Y2 - c.Y1) : c.X1 + f * (c.X2 - c.X1);
    int found = 0;
    // The range is slightly wider than needed, and the half-pixel test below does the real
    // selection. For 10, 10 to 30, 17 at k = 10 the ideal y is 13.5, so 13 and 14 both qualify and
    // the canvas may use either, but not both.
    for (int m = static_cast<int>(std::floor(ideal - 0.5)); m <= static_cast<int>(std::ceil(ideal + 0.5));
         ++m) {
      const int x = xMajor ? major : m, y = xMajor ? m : major;
      if (canvas.Pixel(x, y) == PenColour && std::abs(m - ideal) <= 0.5) {
        ++found;
        expected.insert({x, y});
      }
    }
    // Zero would be a gap in the line, two a doubled pixel.
    EXPECT_EQ(found, 1) << "step " << k;
  }
  EXPECT_TRUE(expected.count({c.X1, c.Y1}));
  // The expected set was gathered from the canvas itself, so this pass is what catches extra
  // pixels, such as a painted end point or strays away from the line.
  EXPECT_TRUE(RegionMatches(canvas, Around(c.X1, c.Y1, c.X2, c.Y2), [&](int x, int y) {
    return expected.count({x, y}) ? PenColour : Background;
  }));
}

// The first two cases are one line in both directions. The others mix steep and shallow slopes
// with rising and falling coordinates.
INSTANTIATE_TEST_SUITE_P(Slopes, SlopeTest,
                         ::testing::Values(SlopeCase{10, 10, 30, 17}, SlopeCase{30, 17, 10, 10},
                                           SlopeCase{10, 10, 14, 30}, SlopeCase{20, 30, 13, 5},
                                           SlopeCase{40, 5, 10, 16}, SlopeCase{5, 40, 16, 10}));

// Each segment leaves out its end, and the next one paints that pixel as its start. So (15, 10)
// and (15, 14) are covered, while (10, 14), the end of the last segment, stays background.
TEST_F(CanvasTest, ChainContinuesFromTheLastEndPoint) {
  canvas.MoveTo(10, 10);
  canvas.LineTo(15, 10);
  canvas.LineTo(15, 14);
  canvas.LineTo(10, 14);
  canvas.Line(20, 10, 22, 10);  // Line moves the pen too
  canvas.LineTo(22, 12);
  Points expected;
  for (int x = 10; x <= 14; ++x) expected.insert({x, 10});
  for (int y = 10; y <= 13; ++y) expected.insert({15, y});
  for (int x = 11; x <= 15; ++x) expected.insert({x, 14});
  // Line ends at (22, 10) without painting it; the LineTo that follows starts there and adds (22,
  // 10) and (22, 11).
  expected.insert({{20, 10}, {21, 10}, {22, 10}, {22, 11}});
  EXPECT_TRUE(RegionMatches(canvas, {5, 5, 27, 18}, [&](int x, int y) {
    return expected.count({x, y}) ? PenColour : Background;
  }));
}

// --- Text -----------------------------------------------------------------------------------------

class FixedTextTest : public CanvasTest, public ::testing::WithParamInterface<int> {};

// Both heights must give the same picture: three cells, 24 pixels wide together and 15 high. The
// byte 0xBA stands last in the string because a hex escape would swallow any hex digits after it.
TEST_P(FixedTextTest, FillsWholeCellsWhateverTheHeight) {
  canvas.SetFont(FontFace::Fixed, GetParam());
  const std::string text = "Ao\xBA";
  canvas.TextOut(20, 30, text);
  int ink = 0;
  EXPECT_TRUE(RegionMatches(canvas, {16, 26, 20 + 24 + 3, 30 + 15 + 3}, [&](int x, int y) {
    Rgb colour = Background;
    test::FixedTextPixel(20, 30, text, InkColour, BrushColour, x, y, colour);
    // Counted from the expectation, because a blank canvas would agree with an equally blank
    // expectation.
    ink += colour == InkColour;
    return colour;
  }));
  EXPECT_GT(ink, 30) << "the glyphs must not be blank";
}

INSTANTIATE_TEST_SUITE_P(Heights, FixedTextTest, ::testing::Values(9, 24));

// No font is set, so this uses the canvas's starting face. At (-4, -3) the right half of the H
// remains visible, in columns 0 to 3 and rows 0 to 11.
TEST_F(CanvasTest, FixedTextIsClippedAtTheEdges) {
  canvas.TextOut(700, 528, "AB");
  canvas.TextOut(-4, -3, "H");
  EXPECT_TRUE(RegionMatches(canvas, {690, 520, CanvasWidth - 1, CanvasHeight - 1}, [&](int x, int y) {
    Rgb colour = Background;
    test::FixedTextPixel(700, 528, "AB", InkColour, BrushColour, x, y, colour);
    return colour;
  }));
  EXPECT_TRUE(RegionMatches(canvas, {0, 0, 10, 15}, [&](int x, int y) {
    Rgb colour = Background;
    test::FixedTextPixel(-4, -3, "H", InkColour, BrushColour, x, y, colour);
    return colour;
  }));
}

// Returns a fixed mask of graded coverage and remembers the height it was asked for.
class GradedRenderer final : public TextRenderer {
 public:
  TextMask Render(std::string_view, int cellHeight) const override {
    AskedHeight = cellHeight;
    // One row holding both ends of the coverage range, their direct neighbours and three values
    // between, so that rounding errors near 0 and 255 show up.
    return {7, 1, {0, 1, 64, 128, 191, 254, 255}};
  }
  // Mutable because Render is const yet has to record its argument.
  mutable int AskedHeight = 0;
};

// Each channel is brush + (font - brush) * coverage / 255, rounded to nearest. Red at coverage 64
// is 10 + 240 * 64 / 255 = 70.2, giving 70. Coverage 0 paints the brush colour rather than leaving
// the background.
TEST(SansTextTest, BlendsBrushToFontByCoverage) {
  GradedRenderer graded;
  Canvas canvas{graded};
  canvas.Fill(Background);
  canvas.SetBrush({10, 100, 250});
  canvas.SetFontColour({250, 0, 10});
  canvas.SetFont(FontFace::Sans, 17);
  canvas.TextOut(40, 50, "x");
  EXPECT_EQ(graded.AskedHeight, 17);
  const Rgb expected[] = {{10, 100, 250}, {11, 100, 249}, {70, 75, 190}, {130, 50, 130},
                          {190, 25, 70},  {249, 0, 11},   {250, 0, 10}};
  EXPECT_TRUE(RegionMatches(canvas, {37, 47, 50, 53}, [&](int x, int y) {
    return y == 50 && x >= 40 && x < 47 ? expected[x - 40] : Background;
  }));
}

// At height 12 the box renderer makes each character 6 wide, so three fill x 30 to 47 and y 40 to
// 51. Its coverage is 255 throughout, so no brush shows.
TEST_F(CanvasTest, SansTextFillsItsBox) {
  canvas.SetFont(FontFace::Sans, 12);
  canvas.TextOut(30, 40, "abc");
  EXPECT_TRUE(RegionMatches(canvas, {25, 35, 55, 58}, [](int x, int y) {
    return x >= 30 && x < 48 && y >= 40 && y < 52 ? InkColour : Background;
  }));
}

// Runs once with the starting face and once with Sans, as the two faces draw differently.
TEST_F(CanvasTest, EmptyTextDrawsNothing) {
  canvas.TextOut(30, 40, "");
  canvas.SetFont(FontFace::Sans, 12);
  canvas.TextOut(30, 40, "");
  EXPECT_TRUE(RegionMatches(canvas, {25, 35, 55, 58}, [](int, int) { return Background; }));
}

// --- CopyRect -------------------------------------------------------------------------------------

Rgb Pattern(int x, int y) {
  // The casts keep the low 8 bits, so colours are unique within a 256 by 256 block and repeat
  // beyond it. A copy case must not shift by multiples of 256 on both axes, or a missing copy
  // would look right; HalfOfTheBoard shifts by 324.
  return {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
          static_cast<std::uint8_t>(x * 7 + y * 13)};
}

struct CopyCase {
  const char* Name;
  int Dx, Dy, L, T, R, B;
};

void PrintTo(const CopyCase& c, std::ostream* os) { *os << c.Name; }

// The two overlap cases shift in opposite directions, so a copy in place with one fixed pixel
// order would read already overwritten pixels in one of them.
const CopyCase CopyCases[] = {
    {"Disjoint", 100, 100, 10, 10, 30, 20},       {"OverlapRightDown", 15, 13, 10, 10, 30, 20},
    {"OverlapLeftUp", 5, 7, 10, 10, 30, 20},      {"OntoItself", 10, 10, 10, 10, 30, 20},
    {"SourceOffCanvas", 50, 50, -5, -5, 10, 10},  {"TargetOffCanvas", 700, 530, 10, 10, 30, 20},
    {"SwappedCorners", 100, 100, 30, 20, 10, 10}, {"HalfOfTheBoard", 354, 30, 30, 30, 354, 170},
};

class CopyRectTest : public CanvasTest, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(CopyRectTest, CopiesTheSourceAsItWasBefore) {
  const CopyCase& c = GetParam();
  for (int y = 0; y < CanvasHeight; ++y) {
    for (int x = 0; x < CanvasWidth; ++x) canvas.SetPixel(x, y, Pattern(x, y));
  }
  canvas.CopyRect(c.Dx, c.Dy, c.L, c.T, c.R, c.B);
  const int l = std::min(c.L, c.R), r = std::max(c.L, c.R), t = std::min(c.T, c.B), b = std::max(c.T, c.B);
  // Checks the whole canvas, so pixels outside the target must be unchanged.
  EXPECT_TRUE(RegionMatches(canvas, test::WholeCanvas, [&](int x, int y) {
    // Maps a target pixel back to its source. In OverlapRightDown, (20, 20) comes from (15, 17).
    // Dx and Dy belong to the top left corner after the source corners are put in order.
    const int sx = x - c.Dx + l, sy = y - c.Dy + t;
    // Target pixels whose source lies off the canvas keep their old colour: in SourceOffCanvas
    // (50, 50) stays, and (55, 55) takes (0, 0). Just the left and top limits are tested, as no
    // case has a source beyond the others.
    const bool fromSource = sx >= l && sx < r && sy >= t && sy < b && sx >= 0 && sy >= 0;
    return fromSource ? Pattern(sx, sy) : Pattern(x, y);
  }));
}

INSTANTIATE_TEST_SUITE_P(Copies, CopyRectTest, ::testing::ValuesIn(CopyCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// --- The test renderer ------------------------------------------------------------------------------

struct BoxRenderCase {
  const char* Text;
  int Height, Width;
};

// Width per character is half the height rounded down, but at least 1: two characters at height 3
// give 2, and one at height 1 gives 1. Empty text keeps its height and has width 0, so its
// coverage is empty.
TEST(BoxTextRendererTest, EveryCharacterIsASolidHalfWidthCell) {
  const BoxRenderCase cases[] = {{"abc", 12, 18}, {"Am", 24, 24}, {"a", 1, 1}, {"ab", 3, 2}, {"", 12, 0}};
  const BoxTextRenderer renderer;
  for (const auto& c : cases) {
    const TextMask mask = renderer.Render(c.Text, c.Height);
    EXPECT_EQ(mask.Width, c.Width) << c.Text << " at " << c.Height;
    EXPECT_EQ(mask.Height, c.Height);
    EXPECT_EQ(mask.Coverage,
              std::vector<std::uint8_t>(static_cast<std::size_t>(mask.Width * mask.Height), 255));
  }
}

}  // namespace
}  // namespace velmora

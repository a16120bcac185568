// Pixel tests of the main window's drawing operations on a fresh canvas, region by region.
#include "screen/Gfx.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "globals/Globals.h"
#include "raster/PixelCheck.h"

namespace velmora {
namespace {

using test::Region;
using test::RegionEquals;
using test::RegionMatches;
using test::Snapshot;

// Filled in before a drawing call, so that a pixel the call leaves alone still shows this colour
// and one it paints does not.
constexpr Rgb Junk{1, 2, 3};
// The keys' outline takes rows 200..339 and the names rows 178..192, so the range leaves a margin
// above and below in which stray pixels show up.
constexpr Region KeyboardArea{0, 175, CanvasWidth - 1, 345};  // the name row and the keys

// Googletest builds a new fixture for each test, so marks, retuned strings and remembered box
// texts do not carry over from one test to the next.
class GfxTest : public ::testing::Test {
 protected:
  GfxTest() { canvas.Fill(WindowColour); }

  // Fixed text in white on the window colour at (x, y), as WriteNote leaves it, else `other`.
  static std::function<Rgb(int, int)> NoteOver(int x0, int y0, const std::string& text,
                                               const std::function<Rgb(int, int)>& other) {
    // Captures by value because the returned function outlives the arguments: callers pass string
    // literals, which become temporary strings, and lambdas written in the call.
    return [=](int x, int y) {
      // FixedTextPixel sets the colour only when it returns true, and the condition runs before
      // either branch, so the unset value is never read.
      Rgb colour;
      return test::FixedTextPixel(x0, y0, text, WhiteColour, WindowColour, x, y, colour) ? colour
                                                                                         : other(x, y);
    };
  }

  // The declaration order matters: members are initialised from top to bottom, the canvas is built
  // from the renderer, and the Gfx from the canvas and the tuning.
  BoxTextRenderer sans;
  Canvas canvas{sans};
  // Strings count from 1 to 6, so the array has seven places and place 0 stands for no string.
  std::array<int, 7> tuning = StartTuning;
  Gfx gfx{canvas, tuning};
};

// --- Fretboard ------------------------------------------------------------------------------------

bool IsStringRow(int y) { return y >= 42 && y <= 157 && (y - 42) % 23 == 0; }
// The 23 lines between the 24 frets, 27 columns apart. Fret f lies between columns 30 + 27(f - 1)
// and 30 + 27f, so the nut at 30 and the right edge at 678 continue the same spacing.
bool IsFretLine(int x) { return x >= 57 && x <= 651 && (x - 57) % 27 == 0; }

TEST_F(GfxTest, DrawFretboardDrawsBoardFretsAndStrings) {
  gfx.DrawFretboard();
  // The order of the tests is the order of the layers: strings cover the fret lines and the nut,
  // so a string row must be recognised before a frame column. At column 678 the edge covers the
  // string.
  EXPECT_TRUE(RegionMatches(canvas, {0, 23, CanvasWidth - 1, 199}, [](int x, int y) {
    if (x < 30 || x > 678 || y < 30 || y > 169) return WindowColour;
    if (IsStringRow(y) && x <= 677) return WhiteColour;  // over the nut, short of the right edge
    if (x == 30 || x == 678 || y == 30 || y == 169 || IsFretLine(x)) return FrameColour;
    return BoardColour;
  }));
  // The numbers' cells fill rows 8..22 and nothing else above the board.
  EXPECT_TRUE(RegionMatches(canvas, {0, 0, CanvasWidth - 1, 29}, [&](int x, int y) {
    // The expectation leans on the canvas itself: white is accepted wherever it occurs in the
    // number rows, and anything else must be window colour. The shapes and places of the digits
    // are left to FretNumberTest.
    const Rgb got = canvas.Pixel(x, y);
    return y >= 8 && y <= 22 && got == WhiteColour ? WhiteColour : WindowColour;
  }));
}

// Column is the left edge of the text. The middle of fret f is taken as column 44 + 27(f - 1),
// less half the text's width at 8 pixels a digit: fret 9 gives 260 - 4 = 256, fret 10 gives 287 -
// 8 = 279.
struct FretNumberCase {
  int Number, Column;
};
// Googletest finds this overload through the argument's type and uses it to print the parameter;
// without it a failure would show the raw bytes of the struct.
void PrintTo(const FretNumberCase& c, std::ostream* os) { *os << c.Number << " at " << c.Column; }

class FretNumberTest : public GfxTest, public ::testing::WithParamInterface<FretNumberCase> {};

TEST_P(FretNumberTest, StandsCentredOverItsFret) {
  gfx.DrawFretboard();
  const auto& c = GetParam();
  const std::string text = std::to_string(c.Number);
  // Three pixels of margin on each side of the digits, so a number shifted by one column or row
  // fails at its edge as well. The neighbouring numbers start beyond the margin.
  EXPECT_TRUE(RegionMatches(canvas, {c.Column - 3, 5, c.Column + 8 * static_cast<int>(text.size()) + 2, 25},
                            NoteOver(c.Column, 8, text, [](int, int) { return WindowColour; })));
}

INSTANTIATE_TEST_SUITE_P(Numbers, FretNumberTest,
                         ::testing::Values(FretNumberCase{1, 40}, FretNumberCase{9, 256},
                                           FretNumberCase{10, 279}, FretNumberCase{24, 657}));

// The box is half-open: columns L..R-1, rows T..B-1. L is 33 + 27(Fret - 1) and T is 32 +
// 23(String - 1), so fret 3 on string 6 gives 87 and 147.
struct DotCase {
  int Fret, String;
  const char* Name;
  int L, T, R, B;  // the dot's box
};
void PrintTo(const DotCase& c, std::ostream* os) { *os << "fret " << c.Fret << ", string " << c.String; }

class FretNoteTest : public GfxTest, public ::testing::WithParamInterface<DotCase> {};

TEST_P(FretNoteTest, ShowsTheDotWithTheNoteName) {
  const auto& c = GetParam();
  gfx.DrawFretboard();
  // Taken after the board is drawn and before the dot, so that pixels beside the dot can be
  // compared with the strings and fret lines that were there.
  const auto before = Snapshot(canvas);
  gfx.ShowFretNote(c.Fret, c.String);
  const int textX = c.L + 3, textY = c.T + 3;
  // The centre in continuous coordinates, where pixel x covers x to x + 1. That is why 0.5 is
  // added to a pixel's position below before it is compared with the centre.
  const double cx = (c.L + c.R) / 2.0, cy = (c.T + c.B) / 2.0;
  EXPECT_TRUE(RegionMatches(canvas, {c.L - 6, c.T - 6, c.R + 5, c.B + 5},
                            NoteOver(textX, textY, c.Name, [&](int x, int y) {
                              if (x < c.L || x >= c.R || y < c.T || y >= c.B) return test::At(before, x, y);
                              const double dx = (x + 0.5 - cx) / 11, dy = (y + 0.5 - cy) / 10.5;
                              // The ellipse has radii 11 and 10.5 and its edge lies at 1. Below
                              // 0.8 a pixel is well inside and must be filled; from there on
                              // rounding in the drawing may decide either way.
                              if (dx * dx + dy * dy < 0.8) return WindowColour;
                              // The rim: dot or board, the ellipse's own test decides the shape.
                              const Rgb got = canvas.Pixel(x, y);
                              return got == WindowColour ? got : test::At(before, x, y);
                            })));
  // It reaches all four sides of its box: 22 pixels wide and 21 high.
  const int midX = c.L + 10, midY = c.T + 10;
  // The rim test above would accept a dot that is too small, so the middle of each side is checked
  // by itself. For the box at 33, 32 the pixel (33, 42) has dx = -10.5 / 11, squared about 0.91,
  // which is past the 0.8 limit.
  for (auto [x, y] : {std::pair{c.L, midY}, {c.R - 1, midY}, {midX, c.T}, {midX, c.B - 1}}) {
    EXPECT_EQ(canvas.Pixel(x, y), WindowColour) << "(" << x << ", " << y << ")";
  }
}

INSTANTIATE_TEST_SUITE_P(Dots, FretNoteTest,
                         ::testing::Values(DotCase{1, 1, "F", 33, 32, 55, 53},
                                           DotCase{2, 1, "F#", 60, 32, 82, 53},
                                           DotCase{3, 6, "G", 87, 147, 109, 168},
                                           DotCase{24, 2, "B", 654, 55, 676, 76}));

// Twelve frets are twelve semitones, a full octave, so the note has the same name as the open
// string.
TEST_F(GfxTest, TwelfthFretNamesTheOpenString) {
  gfx.DrawFretboard();
  const char* open[] = {"", "E", "B", "G", "D", "A", "E"};
  for (int s = 1; s <= 6; ++s) {
    gfx.ShowFretNote(12, s);
    // The box top 32 + 23(s - 1) plus the 3 rows above the text. Column 333 comes likewise from 33
    // + 27 * 11 + 3.
    const int y = 23 * s + 12;
    // Two character cells wide although the names have one letter: the second cell must show the
    // plain dot, with nothing left of the string or board beneath.
    EXPECT_TRUE(RegionMatches(canvas, {333, y, 333 + 15, y + 14},
                              NoteOver(333, y, open[s], [](int, int) { return WindowColour; })))
        << "string " << s;
  }
}

TEST_F(GfxTest, ShowFretNoteReadsTheCurrentTuning) {
  // One fret above C is C#, so the new name appears only if the Gfx looks at this array when it
  // draws and not at a copy made in its constructor.
  tuning[1] = 1;  // string 1 retuned to C after the Gfx was made
  gfx.ShowFretNote(1, 1);
  EXPECT_TRUE(
      RegionMatches(canvas, {36, 35, 51, 49}, NoteOver(36, 35, "C#", [](int, int) { return WindowColour; })));
}

TEST_F(GfxTest, ClearFretNoteRestoresTheFretboard) {
  gfx.DrawFretboard();
  const auto before = Snapshot(canvas);
  for (int f = 1; f <= 24; ++f) {
    for (int s = 1; s <= 6; ++s) {
      gfx.ShowFretNote(f, s);
      // Guards the comparison below: if showing the dot changed nothing, clearing it would seem to
      // work without being tested.
      ASSERT_NE(Snapshot(canvas), before);
      gfx.ClearFretNote(f, s);
      // The snapshots are compared directly first, and the pixel report is built only on a
      // difference.
      if (Snapshot(canvas) != before) {
        ADD_FAILURE() << "fret " << f << ", string " << s << ": "
                      << RegionEquals(canvas, test::WholeCanvas, before).message();
        // Stops at the first failure, because damage left on the canvas would make the following
        // dots fail too.
        return;
      }
    }
  }
  // Every dot at once, then cleared one by one: no dot harms its neighbours.
  for (int f = 1; f <= 24; ++f) {
    // Dots are 22 by 21 pixels on a grid of 27 by 23, so they stand close but do not overlap.
    // Clearing one may therefore repaint no more than its own surroundings.
    for (int s = 1; s <= 6; ++s) gfx.ShowFretNote(f, s);
  }
  for (int f = 1; f <= 24; ++f) {
    for (int s = 1; s <= 6; ++s) gfx.ClearFretNote(f, s);
  }
  EXPECT_TRUE(RegionEquals(canvas, test::WholeCanvas, before));
}

// --- Keyboard -------------------------------------------------------------------------------------

constexpr std::array<int, 12> NoteOffsets = {0, 14, 27, 41, 54, 81, 95, 108, 122, 135, 149, 162};
// Indexed by semitone above C, as (key - 1) % 12, in step with NoteOffsets.
constexpr std::array<bool, 12> IsBlack = {false, true,  false, true,  false, false,
                                          true,  false, true,  false, true,  false};

TEST_F(GfxTest, DrawKeyboardDrawsEveryKeyUnlit) {
  gfx.DrawKeyboard();
  EXPECT_TRUE(RegionMatches(canvas, KeyboardArea, [&](int x, int y) {
    if (x < 30 || x > 678 || y < 200 || y > 339) return WindowColour;  // the name row is blank
    if (x == 30 || x == 678 || y == 200 || y == 339) return FrameColour;
    // Inside the outline any of the three key colours is accepted here; the loop below then checks
    // one pixel in the body of each key.
    const Rgb got = canvas.Pixel(x, y);
    return got == WhiteColour || got == BlackColour ? got : FrameColour;
  }));
  for (int key = 1; key <= 41; ++key) {
    // An octave is 189 pixels, seven white keys of 27. Key 40 has n = 3 in the fourth octave: x =
    // 30 + 567 + 41 = 638, and its middle is at 638 + 13 = 651.
    const int n = (key - 1) % 12, x = 30 + 189 * ((key - 1) / 12) + NoteOffsets[static_cast<std::size_t>(n)];
    // A black key's middle, or a white key's lower part.
    const bool black = IsBlack[static_cast<std::size_t>(n)];
    // Row 320 lies below the black keys, which end at row 290, so there a white key has its full
    // width. Row 250 crosses the black keys.
    EXPECT_EQ(canvas.Pixel(black ? x + 13 : x + 14, black ? 250 : 320), black ? BlackColour : WhiteColour)
        << "key " << key;
  }
}

// Inclusive rectangles of pixels.
struct Area {
  int X0, Y0, X1, Y1;
};

// The four sides as one-pixel rectangles. The corners belong to two sides each, which does no harm
// as the areas are only checked.
std::vector<Area> Ring(int x0, int y0, int x1, int y1) {
  return {{x0, y0, x1, y0}, {x0, y1, x1, y1}, {x0, y0, x0, y1}, {x1, y0, x1, y1}};
}

struct LitKeyCase {
  int Key;
  // The parts of the key's face that change colour, without the border. A white key has two: the
  // narrower part beside the black keys and the wide part below them.
  std::vector<Area> Lit;
  const char* Name;
  int NameColumn;
  std::vector<Area> Frame;  // border pixels that must stay FrameColour
};
void PrintTo(const LitKeyCase& c, std::ostream* os) { *os << "key " << c.Key; }

// Keys 1 and 41 touch the outer border, 2 and 40 are the outermost black keys, and 13, 25 and 37
// repeat key 1 in steps of 189: its left column 31 becomes 220, 409 and 598.
const LitKeyCase LitKeyCases[] = {
    {1,
     {{31, 201, 48, 290}, {31, 291, 56, 338}},
     "C",
     40,
     {{30, 200, 49, 200},
      {30, 200, 30, 339},
      {49, 200, 49, 290},
      {49, 290, 57, 290},
      {57, 290, 57, 339},
      {30, 339, 57, 339}}},
    {2, {{50, 201, 64, 289}}, "C#", 49, Ring(49, 200, 65, 290)},
    {3, {{66, 201, 75, 290}, {58, 291, 83, 338}}, "D", 67, {}},
    {5, {{93, 201, 110, 290}, {85, 291, 110, 338}}, "E", 94, {}},
    {12, {{201, 201, 218, 290}, {193, 291, 218, 338}}, "B", 202, {}},
    {13, {{220, 201, 237, 290}, {220, 291, 245, 338}}, "C", 229, {}},
    {25, {{409, 201, 426, 290}, {409, 291, 434, 338}}, "C", 418, {}},
    {37, {{598, 201, 615, 290}, {598, 291, 623, 338}}, "C", 607, {}},
    {40, {{644, 201, 658, 289}}, "D#", 643, Ring(643, 200, 659, 290)},
    {41,
     {{660, 201, 677, 290}, {652, 291, 677, 338}},
     "E",
     661,
     {{659, 200, 678, 200},
      {678, 200, 678, 339},
      {659, 200, 659, 290},
      {651, 290, 659, 290},
      {651, 290, 651, 339},
      {651, 339, 678, 339}}},
};

class LitKeyTest : public GfxTest, public ::testing::WithParamInterface<LitKeyCase> {};

TEST_P(LitKeyTest, FillsTheKeyAndNamesIt) {
  const auto& c = GetParam();
  gfx.DrawKeyboard();
  const auto before = Snapshot(canvas);
  gfx.LightKey(c.Key);
  // Three layers, topmost first: the name above the keys, the lit parts, then the keyboard as it
  // was. A lit pixel spilling over a border or into a neighbour therefore fails.
  EXPECT_TRUE(RegionMatches(canvas, KeyboardArea, NoteOver(c.NameColumn, 178, c.Name, [&](int x, int y) {
                              for (const auto& a : c.Lit) {
                                if (x >= a.X0 && x <= a.X1 && y >= a.Y0 && y <= a.Y1) return LitColour;
                              }
                              return test::At(before, x, y);
                            })));
  // The check above only says that the border did not change; this one also fixes its colour. An
  // empty list adds no check.
  for (const auto& line : c.Frame) {
    EXPECT_TRUE(
        RegionMatches(canvas, {line.X0, line.Y0, line.X1, line.Y1}, [](int, int) { return FrameColour; }));
  }
}

INSTANTIATE_TEST_SUITE_P(Keys, LitKeyTest, ::testing::ValuesIn(LitKeyCases));

TEST_F(GfxTest, LightingThenUnlightingAnyKeyRestoresTheKeyboard) {
  gfx.DrawKeyboard();
  const auto before = Snapshot(canvas);
  for (int key = 1; key <= 41; ++key) {
    gfx.LightKey(key);
    ASSERT_NE(Snapshot(canvas), before) << "key " << key;
    gfx.UnlightKey(key);
    if (Snapshot(canvas) != before) {
      // The loop goes on after a failure, so pixels left behind by one key can show up in the
      // reports of later keys too. Read the first one first.
      ADD_FAILURE() << "key " << key << ": " << RegionEquals(canvas, test::WholeCanvas, before).message();
    }
  }
}

// A key lit beside a lit neighbour and then unlit must leave the neighbour whole: the keys
// share their border columns.
TEST_F(GfxTest, UnlightingAKeyLeavesItsLitNeighbourWhole) {
  for (int key = 1; key < 41; ++key) {
    // Both orders of each pair, since the shared border may be repainted differently from the left
    // and from the right.
    for (const auto& [stay, toggled] : {std::pair{key + 1, key}, std::pair{key, key + 1}}) {
      canvas.Fill(WindowColour);
      gfx.DrawKeyboard();
      gfx.LightKey(stay);
      // The reference has just the one key lit. Lighting and unlighting the other must lead back
      // to exactly this picture.
      const auto expected = Snapshot(canvas);
      gfx.LightKey(toggled);
      gfx.UnlightKey(toggled);
      if (Snapshot(canvas) != expected) {
        ADD_FAILURE() << "key " << stay << " lit, key " << toggled
                      << " toggled: " << RegionEquals(canvas, KeyboardArea, expected).message();
      }
    }
  }
}

// --- Text -----------------------------------------------------------------------------------------

struct TextBoxCase {
  const char* Name;
  // Pointers to the drawing method and to its text getter let one set of tests run on all three
  // boxes.
  void (Gfx::*Show)(std::string_view);
  const std::string& (Gfx::*Text)() const;
  // Half-open like the dot's box: the last column is R - 1 and the last row B - 1. The text starts
  // 8 columns and 4 rows inside.
  int L, T, R, B, TextX, TextY;
};
void PrintTo(const TextBoxCase& c, std::ostream* os) { *os << c.Name; }

const TextBoxCase TextBoxCases[] = {
    {"Chord", &Gfx::ShowChordBox, &Gfx::ChordBoxText, 408, 370, 679, 401, 416, 374},
    {"Inversion", &Gfx::ShowInversionBox, &Gfx::InversionBoxText, 408, 423, 679, 454, 416, 427},
    {"Scale", &Gfx::ShowScaleBox, &Gfx::ScaleBoxText, 408, 476, 679, 507, 416, 480},
};

class TextBoxTest : public GfxTest, public ::testing::WithParamInterface<TextBoxCase> {
 protected:
  // The box over a canvas of junk: black border, board inside, `textWidth` x 24 of white text.
  void Check(std::string_view text, int textWidth) {
    const auto& c = GetParam();
    // With junk beneath, the box passes only if it paints its whole inside itself and nothing
    // beyond its border.
    canvas.Fill(Junk);
    (gfx.*c.Show)(text);
    EXPECT_TRUE(RegionMatches(canvas, {c.L - 4, c.T - 4, c.R + 3, c.B + 3}, [&](int x, int y) {
      if (x < c.L || x >= c.R || y < c.T || y >= c.B) return Junk;
      if (x == c.L || x == c.R - 1 || y == c.T || y == c.B - 1) return BlackColour;
      // The fixture's renderer is expected to give a solid block, 12 pixels for each letter at
      // height 24, so "Am7" is 36 wide. With a width of 0 this condition never holds.
      if (x >= c.TextX && x < c.TextX + textWidth && y >= c.TextY && y < c.TextY + 24) return WhiteColour;
      return BoardColour;
    }));
    EXPECT_EQ(canvas.Face(), FontFace::Fixed);
    EXPECT_EQ(canvas.FontHeight(), 9);
  }
};

TEST_P(TextBoxTest, EmptyTextLeavesTheBoxCleared) { Check("", 0); }

TEST_P(TextBoxTest, WritesTheTextInTheLargeFont) { Check("Am7", 36); }

// The second call must replace the first text, and neither may reach the getters of the other two
// boxes.
TEST_P(TextBoxTest, KeepsTheLastTextOfItsOwnBoxOnly) {
  const auto& c = GetParam();
  (gfx.*c.Show)("Am7");
  (gfx.*c.Show)("C/E");
  for (const auto& box : TextBoxCases) {
    EXPECT_EQ((gfx.*box.Text)(), box.Show == c.Show ? "C/E" : "") << box.Name;
  }
}

INSTANTIATE_TEST_SUITE_P(Boxes, TextBoxTest, ::testing::ValuesIn(TextBoxCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(GfxTest, WriteNoteIsFixedWhiteOnTheWindowColour) {
  canvas.Fill(Junk);
  canvas.SetFont(FontFace::Sans, 24);  // whatever was left, notes are in the fixed font
  gfx.WriteNote(7, 35, "C#");
  // The text covers columns 7..22 and rows 35..49. Inside them the note must paint its own
  // background over the junk; the margin around must stay junk.
  EXPECT_TRUE(RegionMatches(canvas, {3, 31, 27, 53}, NoteOver(7, 35, "C#", [](int, int) { return Junk; })));
}

// Ink on the even columns of each half-height-wide cell, none on the odd ones, so the brush
// shows between the strokes.
class StripedRenderer final : public TextRenderer {
 public:
  TextMask Render(std::string_view text, int cellHeight) const override {
    // The width is half the height, rounded down, for each letter: "Root" at height 12 gives 4 * 6
    // = 24 columns.
    TextMask mask{cellHeight / 2 * static_cast<int>(text.size()), cellHeight, {}};
    for (int y = 0; y < mask.Height; ++y) {
      // Coverage is filled row by row, Width values for each, with 255 for full ink and 0 for
      // none.
      for (int x = 0; x < mask.Width; ++x) mask.Coverage.push_back(x % 2 == 0 ? 255 : 0);
    }
    return mask;
  }
};

struct SansCase {
  const char* Name;
  std::function<void(Gfx&)> Draw;
  int X, Y, Width, Height;  // the text's box
  Rgb Ink, Brush, Around;   // Around: what lies just outside the text's box
};
void PrintTo(const SansCase& c, std::ostream* os) { *os << c.Name; }

// Does not use GfxTest, whose canvas is tied to the other renderer. A solid block would hide the
// brush, so these tests need a canvas made with the stripes.
class SansTextTest : public ::testing::TestWithParam<SansCase> {};

TEST_P(SansTextTest, DrawsInkOverTheBrushInsideTheTextBox) {
  const auto& c = GetParam();
  StripedRenderer striped;
  Canvas canvas{striped};
  std::array<int, 7> tuning = StartTuning;
  Gfx gfx{canvas, tuning};
  canvas.Fill(Junk);
  c.Draw(gfx);
  EXPECT_TRUE(
      RegionMatches(canvas, {c.X - 2, c.Y - 2, c.X + c.Width + 1, c.Y + c.Height + 1}, [&](int x, int y) {
        if (x < c.X || x >= c.X + c.Width || y < c.Y || y >= c.Y + c.Height) return c.Around;
        // Counted from the text's left edge, not from the canvas: the label at column 33 has ink
        // in 33 and brush in 34. A shift by one column swaps the two and fails.
        return (x - c.X) % 2 == 0 ? c.Ink : c.Brush;
      }));
}

// The label is drawn straight on the junk, so junk surrounds it. The chord text lies inside its
// box, and the two-pixel margin, rows 372..399, stays within the border rows 370 and 400.
INSTANTIATE_TEST_SUITE_P(Texts, SansTextTest,
                         ::testing::Values(SansCase{"Label", [](Gfx& g) { g.WriteLabel(33, 358, "Root"); },
                                                    33, 358, 24, 12, FrameColour, WindowColour, Junk},
                                           SansCase{"ChordBox", [](Gfx& g) { g.ShowChordBox("Am"); }, 416,
                                                    374, 24, 24, WhiteColour, BoardColour, BoardColour}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(GfxTest, EveryOperationLeavesTheRestingFont) {
  const std::pair<const char*, std::function<void()>> operations[] = {
      {"DrawFretboard", [&] { gfx.DrawFretboard(); }},
      {"DrawKeyboard", [&] { gfx.DrawKeyboard(); }},
      {"LightKey", [&] { gfx.LightKey(7); }},
      {"UnlightKey", [&] { gfx.UnlightKey(7); }},
      {"ShowFretNote", [&] { gfx.ShowFretNote(5, 3); }},
      {"ClearFretNote", [&] { gfx.ClearFretNote(5, 3); }},
      {"ShowChordBox", [&] { gfx.ShowChordBox("C"); }},
      {"ShowInversionBox", [&] { gfx.ShowInversionBox("C/E"); }},
      {"ShowScaleBox", [&] { gfx.ShowScaleBox("Major"); }},
      {"WriteNote", [&] { gfx.WriteNote(7, 35, "E"); }},
      {"WriteLabel", [&] { gfx.WriteLabel(411, 358, "Chord"); }},
  };
  // The operations share one canvas and the font is not reset between them. Each is checked right
  // after it runs, so the first name reported is the one that left another font behind.
  for (const auto& [name, run] : operations) {
    run();
    EXPECT_EQ(canvas.Face(), FontFace::Fixed) << name;
    EXPECT_EQ(canvas.FontHeight(), 9) << name;
  }
}

}  // namespace
}  // namespace velmora

// The listed line columns and rows against the lines the main window's drawing really makes.
#include "screen/CanvasLines.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "globals/Globals.h"
#include "screen/Gfx.h"

namespace velmora {
namespace {

// Longer than any glyph stroke of the fixed font: only real lines are this long. The black
// keys' lower edge is the shortest: 7 pixels either side of the border leaving its middle.
constexpr int LeastColumnLength = 14, LeastRowLength = 7;

// Whether (x, y) stands apart from both neighbours across the line's direction.
bool ApartFrom(const Canvas& c, int x, int y, int dx, int dy) {
  const Rgb p = c.Pixel(x, y);
  return p != c.Pixel(x - dx, y - dy) && p != c.Pixel(x + dx, y + dy);
}

// Columns (across = 1, 0) or rows (0, 1) holding a run of one-pixel line of one colour.
std::vector<int> FoundLines(const Canvas& c, bool columns) {
  const int count = columns ? CanvasWidth : CanvasHeight, along = columns ? CanvasHeight : CanvasWidth;
  std::vector<int> found;
  for (int i = 1; i + 1 < count; ++i) {
    int run = 0;
    bool line = false;
    for (int j = 0; j < along && !line; ++j) {
      const int x = columns ? i : j, y = columns ? j : i;
      const bool continues = run > 0 && c.Pixel(x, y) == c.Pixel(columns ? x : x - 1, columns ? y - 1 : y);
      if (ApartFrom(c, x, y, columns ? 1 : 0, columns ? 0 : 1)) {
        run = continues ? run + 1 : 1;
      } else {
        run = 0;
      }
      line = run >= (columns ? LeastColumnLength : LeastRowLength);
    }
    if (line) found.push_back(i);
  }
  return found;
}

TEST(CanvasLinesTest, NamesExactlyTheLinesOfTheDrawnPicture) {
  BoxTextRenderer sans;
  Canvas canvas{sans};
  canvas.Fill(WindowColour);
  std::array<int, 7> tuning = StartTuning;
  Gfx gfx{canvas, tuning};
  gfx.DrawFretboard();
  gfx.DrawKeyboard();
  gfx.ShowChordBox("");
  gfx.ShowInversionBox("");
  gfx.ShowScaleBox("");
  EXPECT_EQ(FoundLines(canvas, true), geometry::CanvasLineColumns());
  EXPECT_EQ(FoundLines(canvas, false), geometry::CanvasLineRows());
}

}  // namespace
}  // namespace velmora

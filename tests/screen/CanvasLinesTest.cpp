// The listed line columns and rows against the lines the main window's drawing really makes.
#include "screen/CanvasLines.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "globals/Globals.h"
#include "screen/Gfx.h"
#include "screen/PictureLines.h"

namespace velmora {
namespace {

// Longer than any glyph stroke of the fixed font: only real lines are this long. The black
// keys' lower edge is the shortest: 7 pixels either side of the border leaving its middle.
constexpr int LeastColumnLength = 14, LeastRowLength = 7;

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
  const std::uint32_t* pixels = canvas.Bits();
  EXPECT_EQ(LineColumnsOf(pixels, CanvasWidth, CanvasHeight, LeastColumnLength),
            geometry::CanvasLineColumns());
  EXPECT_EQ(LineRowsOf(pixels, CanvasWidth, CanvasHeight, LeastRowLength), geometry::CanvasLineRows());
}

}  // namespace
}  // namespace velmora

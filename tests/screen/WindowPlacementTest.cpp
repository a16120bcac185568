// A second window beside the main one on screens of every size.
#include "screen/WindowPlacement.h"

#include <gtest/gtest.h>

#include <ostream>

namespace velmora {

// As X geometry is written: WIDTHxHEIGHT+LEFT+TOP.
void PrintTo(const ScreenRect& r, std::ostream* os) {
  *os << r.Width << "x" << r.Height << "+" << r.Left << "+" << r.Top;
}

namespace {

// Strict comparisons, so rectangles that only share an edge do not overlap: a window starting at
// column 708 may stand against a main window that spans 0 to 708.
bool Overlaps(const ScreenRect& a, const ScreenRect& b) {
  return a.Left < b.Right() && b.Left < a.Right() && a.Top < b.Bottom() && b.Top < a.Bottom();
}

// Edges may coincide with the screen's: at left 908 and 1012 wide, a window ends at 1920, exactly
// where a work area of 200 + 1720 does.
bool Inside(const ScreenRect& a, const ScreenRect& screen) {
  return a.Left >= screen.Left && a.Top >= screen.Top && a.Right() <= screen.Right() &&
         a.Bottom() <= screen.Bottom();
}

// The main window's canvas, below its menu bar of 19 rows.
ScreenRect DrawingOf(const ScreenRect& main) { return {main.Left, main.Top + 19, 708, 536}; }

TEST(WindowPlacementTest, RightOfTheMainWindowElseBelowNeverOverItsDrawing) {
  // The main window (708 x 555) where it starts, centred, or where the user moved it.
  const struct {
    const char* What;
    // Screen need not start at 0: with a panel at the left its Left is 200, and a moved main
    // window stops there.
    ScreenRect Screen, Main;
    // The window asks for 1100 x 700 in every case; a smaller size here means the space ran out.
    // Centred on 1920 columns, it starts at 1920 - 1100 = 820, so the main window goes to 820 -
    // 708 = 112.
    ScreenRect Expected;
    std::optional<ScreenRect> MainMoved;
  } cases[] = {
      {"moved to the left edge of a wide screen: right of it, at its top",
       {0, 0, 1920, 1080},
       {0, 100, 708, 555},
       {708, 100, 1100, 700},
       std::nullopt},
      {"centred on it: the main window moves left just as far as the whole window needs",
       {0, 0, 1920, 1080},
       {606, 262, 708, 555},
       {820, 262, 1100, 700},
       ScreenRect{112, 262, 708, 555}},
      {"never past the edge of the screen's work area, a panel at its left: the window takes the rest",
       {200, 0, 1720, 1080},
       {706, 262, 708, 555},
       {908, 262, 1012, 700},
       ScreenRect{200, 262, 708, 555}},
      {"a screen too narrow for it beside, tall enough below",
       {0, 0, 1280, 1600},
       {286, 100, 708, 555},
       {180, 655, 1100, 700},
       std::nullopt},
      {"no room for the whole window: the space that leaves it larger, below",
       {0, 0, 1280, 1024},
       {0, 0, 708, 555},
       {0, 555, 1100, 469},
       std::nullopt},
      {"centred on a small screen: the main window moves to the left edge, the window takes the rest",
       {0, 0, 1280, 1024},
       {286, 234, 708, 555},
       {708, 234, 572, 700},
       ScreenRect{0, 234, 708, 555}},
      {"a laptop's screen",
       {0, 0, 1366, 768},
       {329, 106, 708, 555},
       {708, 68, 658, 700},
       ScreenRect{0, 106, 708, 555}},
      {"a screen too narrow for both side by side: the main window moves up for the least height below",
       {0, 0, 1024, 1000},
       {158, 222, 708, 555},
       {0, 680, 1024, 320},
       ScreenRect{158, 125, 708, 555}},
  };
  for (const auto& c : cases) {
    const Placement placed = PlaceBeside(c.Main, DrawingOf(c.Main), 1100, 700, c.Screen);
    EXPECT_EQ(placed.Window, c.Expected) << c.What;
    // Compares optionals, so a main window moved without need fails as well as one moved to the
    // wrong place.
    EXPECT_EQ(placed.Main, c.MainMoved) << c.What;
    // The checks below need the main window where it ends up: its new place if it was moved, else
    // the old one.
    const ScreenRect main = placed.Main.value_or(c.Main);
    EXPECT_FALSE(Overlaps(placed.Window, DrawingOf(main))) << c.What;
    EXPECT_FALSE(Overlaps(placed.Window, main)) << c.What;
    EXPECT_TRUE(Inside(placed.Window, c.Screen)) << c.What;
    EXPECT_TRUE(Inside(main, c.Screen)) << c.What;
  }
}

// Beside the main window at most 800 - 708 = 92 columns could be free, below it 600 - 555 = 45
// rows. A window 480 wide at the right edge starts at column 320, left of the main window's right
// edge at 754, so overlap is not checked here.
TEST(WindowPlacementTest, OnAScreenTooSmallForBothItStandsAtTheRightEdge) {
  const ScreenRect screen{0, 0, 800, 600}, main{46, 22, 708, 555};
  const Placement placed = PlaceBeside(main, DrawingOf(main), 1100, 700, screen);
  // An empty Main means that the main window stays where it is.
  EXPECT_FALSE(placed.Main);
  EXPECT_TRUE(Inside(placed.Window, screen));
  EXPECT_EQ(placed.Window.Width, 480);
  EXPECT_EQ(placed.Window.Right(), screen.Right());
}

}  // namespace
}  // namespace velmora

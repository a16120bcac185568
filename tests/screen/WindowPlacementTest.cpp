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

// Strict comparisons let two rectangles share an edge: a window starting at 708 is clear of one
// that ends at 708.
bool Overlaps(const ScreenRect& a, const ScreenRect& b) {
  return a.Left < b.Right() && b.Left < a.Right() && a.Top < b.Bottom() && b.Top < a.Bottom();
}

// Touching the screen's edge still counts as inside, as with a window that ends at 1314 + 606 =
// 1920.
bool Inside(const ScreenRect& a, const ScreenRect& screen) {
  return a.Left >= screen.Left && a.Top >= screen.Top && a.Right() <= screen.Right() &&
         a.Bottom() <= screen.Bottom();
}

// The main window's canvas, below its menu bar of 19 rows.
ScreenRect DrawingOf(const ScreenRect& main) { return {main.Left, main.Top + 19, 708, 536}; }

// With no room for the whole window, the right would leave 572 x 700 and below leaves 1100 x 469,
// which is larger. Centred on the same screen, the main window moves from 286 to 92, because 92 +
// 708 + 480 = 1280.
TEST(WindowPlacementTest, RightOfTheMainWindowElseBelowNeverOverItsDrawing) {
  // The main window (708 x 555) where it starts, centred, or where the user moved it.
  const struct {
    const char* What;
    ScreenRect Screen, Main;
    ScreenRect Expected;
    // Empty when the main window must stay put, so a needless move fails the case too.
    std::optional<ScreenRect> MainMoved;
  } cases[] = {
      {"moved to the left edge of a wide screen: right of it, at its top",
       {0, 0, 1920, 1080},
       {0, 100, 708, 555},
       {708, 100, 1100, 700},
       std::nullopt},
      {"centred on it: right of it, as wide as the room there",
       {0, 0, 1920, 1080},
       {606, 262, 708, 555},
       {1314, 262, 606, 700},
       std::nullopt},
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
      {"centred on a small screen: the main window moves left as far as it must",
       {0, 0, 1280, 1024},
       {286, 234, 708, 555},
       {800, 234, 480, 700},
       ScreenRect{92, 234, 708, 555}},
      {"a laptop's screen",
       {0, 0, 1366, 768},
       {329, 106, 708, 555},
       {886, 68, 480, 700},
       ScreenRect{178, 106, 708, 555}},
  };
  for (const auto& c : cases) {
    const Placement placed = PlaceBeside(c.Main, DrawingOf(c.Main), 1100, 700, c.Screen);
    EXPECT_EQ(placed.Window, c.Expected) << c.What;
    EXPECT_EQ(placed.Main, c.MainMoved) << c.What;
    // The checks need the main window where it ends up: a second window at 800 would overlap the
    // old place, which reaches to 994, but not the moved one.
    const ScreenRect main = placed.Main.value_or(c.Main);
    EXPECT_FALSE(Overlaps(placed.Window, DrawingOf(main))) << c.What;
    EXPECT_FALSE(Overlaps(placed.Window, main)) << c.What;
    EXPECT_TRUE(Inside(placed.Window, c.Screen)) << c.What;
    EXPECT_TRUE(Inside(main, c.Screen)) << c.What;
  }
}

// Side by side the two would need 708 + 480 = 1188 columns and the screen has 800. The main window
// stays, and the second covers part of it, from 320 to 800.
TEST(WindowPlacementTest, OnAScreenTooSmallForBothItStandsAtTheRightEdge) {
  const ScreenRect screen{0, 0, 800, 600}, main{46, 22, 708, 555};
  const Placement placed = PlaceBeside(main, DrawingOf(main), 1100, 700, screen);
  EXPECT_FALSE(placed.Main);
  EXPECT_TRUE(Inside(placed.Window, screen));
  EXPECT_EQ(placed.Window.Width, 480);
  EXPECT_EQ(placed.Window.Right(), screen.Right());
}

}  // namespace
}  // namespace velmora

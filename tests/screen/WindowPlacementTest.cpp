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

bool Overlaps(const ScreenRect& a, const ScreenRect& b) {
  return a.Left < b.Right() && b.Left < a.Right() && a.Top < b.Bottom() && b.Top < a.Bottom();
}

bool Inside(const ScreenRect& a, const ScreenRect& screen) {
  return a.Left >= screen.Left && a.Top >= screen.Top && a.Right() <= screen.Right() &&
         a.Bottom() <= screen.Bottom();
}

TEST(WindowPlacementTest, RightOfTheMainWindowElseBelowNeverOverItsDrawing) {
  // The main window (708 x 555, its canvas below a 19-row menu bar) where it starts: centred.
  const struct {
    const char* What;
    ScreenRect Screen, Main;
    ScreenRect Expected;
  } cases[] = {
      {"moved to the left edge of a wide screen: right of it, at its top",
       {0, 0, 1920, 1080},
       {0, 100, 708, 555},
       {708, 100, 1100, 700}},
      {"centred on it: right of it, as wide as the room there",
       {0, 0, 1920, 1080},
       {606, 262, 708, 555},
       {1314, 262, 606, 700}},
      {"a screen too narrow for it beside, tall enough below",
       {0, 0, 1280, 1600},
       {286, 100, 708, 555},
       {180, 655, 1100, 700}},
      {"no room for the whole window: the space that leaves it larger, below",
       {0, 0, 1280, 1024},
       {0, 0, 708, 555},
       {0, 555, 1100, 469}},
  };
  for (const auto& c : cases) {
    const ScreenRect drawing{c.Main.Left, c.Main.Top + 19, 708, 536};
    const ScreenRect placed = PlaceBeside(c.Main, drawing, 1100, 700, c.Screen);
    EXPECT_EQ(placed, c.Expected) << c.What;
    EXPECT_FALSE(Overlaps(placed, drawing)) << c.What;
    EXPECT_TRUE(Inside(placed, c.Screen)) << c.What;
  }
}

TEST(WindowPlacementTest, OnAScreenWithNoRoomBesideItStaysClearOfTheDrawingWherePossible) {
  const ScreenRect screen{0, 0, 1024, 768}, main{158, 106, 708, 555};
  const ScreenRect drawing{158, 125, 708, 536};
  const ScreenRect placed = PlaceBeside(main, drawing, 1100, 700, screen);
  EXPECT_TRUE(Inside(placed, screen));
  EXPECT_GE(placed.Width, 480);
  EXPECT_EQ(placed.Right(), screen.Right());
}

}  // namespace
}  // namespace velmora

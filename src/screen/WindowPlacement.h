// Where a second window opens beside the main one: right of it where the screen has room, else
// below, and never over the main window's drawing area.
#pragma once

#include <optional>

namespace velmora {

// A rectangle of the screen in pixels: Left, Top and its size.
struct ScreenRect {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  int Right() const { return Left + Width; }
  int Bottom() const { return Top + Height; }
  bool operator==(const ScreenRect&) const = default;
};

struct Placement {
  ScreenRect Window;               // the frame of the window placed
  std::optional<ScreenRect> Main;  // where the main window moves to make room, when it must
  bool operator==(const Placement&) const = default;
};

// The frame of the window to place, of its wanted size where there is room (less where there is
// not, but never less than the least size). main is the main window's frame, drawing the part of
// it that must stay in view (the canvas), screen the area windows may use.
// - Right of the main window when the wanted width fits there; else below it when the wanted
//   height fits.
// - Else, where the main window can move left, it does, as far as the wanted width needs but not
//   past the screen's edge, when that leaves at least the least width right of it; the window
//   takes the room there.
// - Else cut to whichever of the two spaces holds the least size and leaves it the larger.
// - With no room for the least size on either side, the main window moves towards the screen's
//   top edge just as far as it must for the least size to fit below it.
// - On a screen too small for both, the window stands at the screen's right edge, over the main
//   window.
Placement PlaceBeside(const ScreenRect& main, const ScreenRect& drawing, int wantedWidth, int wantedHeight,
                      const ScreenRect& screen, int leastWidth = 480, int leastHeight = 320);

}  // namespace velmora

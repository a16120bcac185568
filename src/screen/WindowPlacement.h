// Where a second window opens beside the main one: right of it where the screen has room, else
// below, and never over the main window's drawing area.
#pragma once

namespace velmora {

// A rectangle of the screen in pixels: Left, Top and its size.
struct ScreenRect {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  int Right() const { return Left + Width; }
  int Bottom() const { return Top + Height; }
  bool operator==(const ScreenRect&) const = default;
};

// The frame of the window to place (its wanted size; the size it gets may be less). main is
// the main window's frame, drawing the part of it that must stay in view (the canvas), screen
// the area windows may use. Right of the main window when the wanted width fits there; else
// below it when the wanted height fits; else cut to the space (of the two that can hold the least
// size) that leaves it the larger; with no room for even that, right of the drawing area at the
// screen's edge.
ScreenRect PlaceBeside(const ScreenRect& main, const ScreenRect& drawing, int wantedWidth, int wantedHeight,
                       const ScreenRect& screen, int leastWidth = 480, int leastHeight = 320);

}  // namespace velmora

// Placing a window beside the main one.
#include "screen/WindowPlacement.h"

#include <algorithm>

namespace velmora {

namespace {

// Beside the main window where it stands now, or nothing without room for the least size.
std::optional<ScreenRect> Beside(const ScreenRect& main, int wantedWidth, int wantedHeight,
                                 const ScreenRect& screen, int leastWidth, int leastHeight) {
  const int roomRight = screen.Right() - main.Right();
  const int roomBelow = screen.Bottom() - main.Bottom();
  const int height = std::min(wantedHeight, screen.Height);
  const int width = std::min(wantedWidth, screen.Width);
  // The top or left kept on the screen when the window is as long as the screen allows.
  const int top = std::clamp(main.Top, screen.Top, std::max(screen.Top, screen.Bottom() - height));
  const int left = std::clamp(main.Left, screen.Left, std::max(screen.Left, screen.Right() - width));
  if (roomRight >= wantedWidth) return ScreenRect{main.Right(), top, wantedWidth, height};
  if (roomBelow >= wantedHeight) return ScreenRect{left, main.Bottom(), width, wantedHeight};
  // Cut to the space that leaves it the larger.
  const bool rightFits = roomRight >= leastWidth, belowFits = roomBelow >= leastHeight;
  const long long rightArea = rightFits ? static_cast<long long>(roomRight) * height : 0;
  const long long belowArea = belowFits ? static_cast<long long>(width) * roomBelow : 0;
  if (rightFits && rightArea >= belowArea) return ScreenRect{main.Right(), top, roomRight, height};
  if (belowFits) return ScreenRect{left, main.Bottom(), width, roomBelow};
  return std::nullopt;
}

}  // namespace

Placement PlaceBeside(const ScreenRect& main, const ScreenRect& drawing, int wantedWidth, int wantedHeight,
                      const ScreenRect& screen, int leastWidth, int leastHeight) {
  const bool wholeRight = screen.Right() - main.Right() >= wantedWidth;
  const bool wholeBelow = screen.Bottom() - main.Bottom() >= wantedHeight;
  if (!wholeRight && !wholeBelow) {
    // A window cut to the room beside a main window left where it opened (centred, mostly) is
    // too narrow to read a sheet in: the main window moves left, as far as the wanted width needs
    // and no further than the screen's edge, where that leaves room for the least width.
    ScreenRect moved = main;
    moved.Left = std::max(screen.Left, std::min(main.Left, screen.Right() - main.Width - wantedWidth));
    if (moved.Left < main.Left && screen.Right() - moved.Right() >= leastWidth) {
      if (const auto placed = Beside(moved, wantedWidth, wantedHeight, screen, leastWidth, leastHeight))
        return {*placed, moved};
    }
  }
  if (const auto placed = Beside(main, wantedWidth, wantedHeight, screen, leastWidth, leastHeight))
    return {*placed, std::nullopt};
  // Too narrow for both side by side: the main window moves up as little as it must, when the
  // screen is high enough for both one above the other.
  ScreenRect moved = main;
  if (screen.Height >= main.Height + leastHeight) {
    moved.Top = std::max(screen.Top, std::min(main.Top, screen.Bottom() - main.Height - leastHeight));
  }
  if (moved != main) {
    if (const auto placed = Beside(moved, wantedWidth, wantedHeight, screen, leastWidth, leastHeight))
      return {*placed, moved};
  }
  // No room for both: at the screen's right edge, clear of the drawing as far as the screen allows.
  const int width = std::min(std::max(leastWidth, screen.Right() - drawing.Right()), screen.Width);
  const int height = std::min(wantedHeight, screen.Height);
  return {{screen.Right() - width, std::clamp(main.Top, screen.Top, screen.Bottom() - height), width, height},
          std::nullopt};
}

}  // namespace velmora

// Placing a window beside the main one.
#include "screen/WindowPlacement.h"

#include <algorithm>

namespace velmora {

ScreenRect PlaceBeside(const ScreenRect& main, const ScreenRect& drawing, int wantedWidth, int wantedHeight,
                       const ScreenRect& screen, int leastWidth, int leastHeight) {
  const int roomRight = screen.Right() - main.Right();
  const int roomBelow = screen.Bottom() - main.Bottom();
  const int height = std::min(wantedHeight, screen.Height);
  const int width = std::min(wantedWidth, screen.Width);
  // The top or left kept on the screen when the window is as long as the screen allows.
  const int top = std::clamp(main.Top, screen.Top, std::max(screen.Top, screen.Bottom() - height));
  const int left = std::clamp(main.Left, screen.Left, std::max(screen.Left, screen.Right() - width));
  if (roomRight >= wantedWidth) return {main.Right(), top, wantedWidth, height};
  if (roomBelow >= wantedHeight) return {left, main.Bottom(), width, wantedHeight};
  // Cut to the space that leaves it the larger.
  const bool rightFits = roomRight >= leastWidth, belowFits = roomBelow >= leastHeight;
  const long long rightArea = rightFits ? static_cast<long long>(roomRight) * height : 0;
  const long long belowArea = belowFits ? static_cast<long long>(width) * roomBelow : 0;
  if (rightFits && rightArea >= belowArea) return {main.Right(), top, roomRight, height};
  if (belowFits) return {left, main.Bottom(), width, roomBelow};
  // No room beside the main window: over its right part, but clear of its drawing area where
  // the screen allows.
  const int x = std::min(drawing.Right(), screen.Right() - leastWidth);
  return {std::max(screen.Left, x), top, std::max(leastWidth, screen.Right() - std::max(screen.Left, x)),
          height};
}

}  // namespace velmora

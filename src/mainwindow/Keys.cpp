// The key-down event of the main window: the shortcut table of each mode.
#include "mainwindow/Logic.h"
#include "positions/Browsing.h"

namespace velmora {

void Logic::FormKeyDown(int key) {
  // The mode is read once: a key that switches it runs nothing of the new mode.
  if (G_.Mode != 1) return;
  switch (key) {
    case vk::Up:
      ShowNextPosition(G_, Finder_, Gfx_);
      break;
    case vk::Down:
      ShowPrevPosition(G_, Finder_, Gfx_);
      break;
    case vk::Left:
      FindPositions(3);
      break;
    case vk::Right:
      FindPositions(2);
      break;
    case vk::KeyF:
      ToggleFilter(G_, Shell_);
      break;
    default:
      break;
  }
}

}  // namespace velmora

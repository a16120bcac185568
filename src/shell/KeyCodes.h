// Qt key events to the Windows virtual-key codes the main window's shortcuts are bound to.
#pragma once

#include <optional>

#include <Qt>

namespace velmora {

// The virtual-key code of a key press, or nothing for a key the main window has no use for.
// The keypad digits (Num Lock on) have codes of their own, apart from the digit row.
std::optional<int> VirtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);

}  // namespace velmora

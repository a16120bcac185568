// The Qt key to virtual-key table.
#include "shell/KeyCodes.h"

#include <array>
#include <utility>

#include "screen/VirtualKeys.h"

namespace velmora {

namespace {

constexpr int VkDigit0 = 0x30;
constexpr int VkLetterA = 0x41;

constexpr std::array<std::pair<int, int>, 12> NamedKeys = {{
    {Qt::Key_Shift, vk::Shift},
    {Qt::Key_Control, vk::Control},
    {Qt::Key_PageUp, vk::PageUp},
    {Qt::Key_PageDown, vk::PageDown},
    {Qt::Key_End, vk::End},
    {Qt::Key_Home, vk::Home},
    {Qt::Key_Left, vk::Left},
    {Qt::Key_Up, vk::Up},
    {Qt::Key_Right, vk::Right},
    {Qt::Key_Down, vk::Down},
    {Qt::Key_Insert, vk::Insert},
    {Qt::Key_Delete, vk::Delete},
}};

}  // namespace

std::optional<int> VirtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers) {
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
    const int digit = qtKey - Qt::Key_0;
    // With Num Lock off the keypad sends the navigation keys instead, which the table maps.
    return (modifiers & Qt::KeypadModifier) ? vk::Numpad0 + digit : VkDigit0 + digit;
  }
  // Qt names letters by their capitals whatever Shift or Caps Lock say, as Windows does.
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return VkLetterA + (qtKey - Qt::Key_A);
  for (const auto& [key, code] : NamedKeys) {
    if (key == qtKey) return code;
  }
  return std::nullopt;
}

}  // namespace velmora

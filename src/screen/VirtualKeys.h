// The Windows virtual-key codes the main window's shortcuts are bound to.
#pragma once

namespace velmora::vk {

constexpr int Shift = 0x10;
constexpr int Control = 0x11;
constexpr int PageUp = 0x21;
constexpr int PageDown = 0x22;
constexpr int End = 0x23;
constexpr int Home = 0x24;
constexpr int Left = 0x25;
constexpr int Up = 0x26;
constexpr int Right = 0x27;
constexpr int Down = 0x28;
constexpr int Insert = 0x2D;
constexpr int Delete = 0x2E;
constexpr int KeyA = 0x41;
constexpr int KeyB = 0x42;
constexpr int KeyC = 0x43;
constexpr int KeyD = 0x44;
constexpr int KeyF = 0x46;
constexpr int KeyK = 0x4B;
constexpr int KeyP = 0x50;
constexpr int Numpad0 = 0x60;

}  // namespace velmora::vk

namespace velmora {
// Mouse buttons as the handlers receive them.
enum class MouseButton { Left = 0, Right = 1, Middle = 2 };
}  // namespace velmora

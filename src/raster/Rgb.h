// A 24-bit colour and the six colours the main window is drawn with.
#pragma once

#include <cstdint>

namespace velmora {

struct Rgb {
  std::uint8_t R = 0, G = 0, B = 0;
  constexpr bool operator==(const Rgb&) const = default;
  constexpr std::uint32_t Argb() const {
    return 0xFF000000U | static_cast<std::uint32_t>(R) << 16 | static_cast<std::uint32_t>(G) << 8 | B;
  }
  static constexpr Rgb FromArgb(std::uint32_t p) {
    return {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
            static_cast<std::uint8_t>(p)};
  }
};

inline constexpr Rgb WindowColour{56, 52, 48};
inline constexpr Rgb BoardColour{128, 120, 112};
inline constexpr Rgb FrameColour{200, 192, 184};
inline constexpr Rgb WhiteColour{248, 248, 248};
inline constexpr Rgb LitColour{240, 0, 0};
inline constexpr Rgb BlackColour{0, 0, 0};
// The list boxes' item text is pure white, unlike the drawn text.
inline constexpr Rgb ListTextColour{255, 255, 255};

}  // namespace velmora

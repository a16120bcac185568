// The 8 x 15 bitmap font (Lat15-Fixed15, public domain) with Windows-1252 bytes mapped to glyphs.
#pragma once

#include <array>
#include <cstdint>

namespace velmora {

inline constexpr int FixedCellWidth = 8;
inline constexpr int FixedCellHeight = 15;

class FixedFont {
 public:
  // The font shipped in resources/, embedded in the program.
  static const FixedFont& Shipped();

  // Row r (0..14) of the glyph for Windows-1252 byte c; bit 7 is the leftmost pixel.
  std::uint8_t Row(unsigned char c, int r) const { return Glyphs_[c][static_cast<std::size_t>(r)]; }

 private:
  FixedFont() = default;
  std::array<std::array<std::uint8_t, FixedCellHeight>, 256> Glyphs_{};
  friend FixedFont LoadFixedFont();
};

}  // namespace velmora

// The 8 x 15 bitmap font (Lat15-Fixed15, public domain) with Windows-1252 bytes mapped to glyphs.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace velmora {

inline constexpr int FixedCellWidth = 8;
inline constexpr int FixedCellHeight = 15;

// The font file's bytes, embedded by the build.
extern const std::uint8_t FixedFontData[];
extern const std::size_t FixedFontDataSize;

class FixedFont {
 public:
  // The font shipped in resources/, embedded in the program.
  static const FixedFont& Shipped();

  // Reads a PSF1 font of 8 x 15 glyphs. Bytes map through Windows-1252 and the font's Unicode
  // table; a byte without a glyph gets the replacement glyph (U+FFFD), else '?', and the
  // control bytes 0..31 stay blank. Throws std::invalid_argument on a malformed file.
  static FixedFont FromPsf(const std::uint8_t* data, std::size_t size);

  // Row r (0..14) of the glyph for Windows-1252 byte c; bit 7 is the leftmost pixel.
  std::uint8_t Row(unsigned char c, int r) const { return Glyphs_[c][static_cast<std::size_t>(r)]; }

 private:
  FixedFont() = default;
  std::array<std::array<std::uint8_t, FixedCellHeight>, 256> Glyphs_{};
};

}  // namespace velmora

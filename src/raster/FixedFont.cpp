// Reads the PSF1 console font and maps every Windows-1252 byte to one of its glyphs.
#include "raster/FixedFont.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>

#include "raster/Cp1252Map.h"

namespace velmora {

namespace {

constexpr std::uint8_t PsfMagic0 = 0x36, PsfMagic1 = 0x04;
constexpr std::uint8_t Mode512 = 0x01, ModeHasTable = 0x02;
constexpr std::size_t HeaderSize = 4;
constexpr std::uint16_t StartSequences = 0xFFFE, EndOfGlyph = 0xFFFF;
constexpr char32_t Replacement = 0xFFFD;

[[noreturn]] void Malformed(const std::string& why) { throw std::invalid_argument("fixed font: " + why); }

// Code point -> glyph index from the Unicode table; the first glyph that lists a code point
// wins. Multi-code-point sequences (after 0xFFFE) name composed characters and are skipped.
std::map<char32_t, std::size_t> ReadUnicodeTable(const std::uint8_t* data, std::size_t size,
                                                 std::size_t offset, std::size_t glyphCount) {
  std::map<char32_t, std::size_t> table;
  std::size_t glyph = 0;
  bool inSequences = false;
  while (glyph < glyphCount) {
    if (offset + 2 > size) Malformed("the Unicode table ends early");
    const auto value = static_cast<std::uint16_t>(data[offset] | data[offset + 1] << 8);
    offset += 2;
    if (value == EndOfGlyph) {
      ++glyph;
      inSequences = false;
    } else if (value == StartSequences) {
      inSequences = true;
    } else if (!inSequences) {
      table.emplace(value, glyph);
    }
  }
  return table;
}

}  // namespace

FixedFont FixedFont::FromPsf(const std::uint8_t* data, std::size_t size) {
  if (size < HeaderSize || data[0] != PsfMagic0 || data[1] != PsfMagic1) Malformed("not a PSF1 file");
  const std::uint8_t mode = data[2];
  const std::size_t charSize = data[3];
  if (charSize != FixedCellHeight) Malformed("glyphs are not 15 rows high");
  const std::size_t glyphCount = (mode & Mode512) ? 512 : 256;
  const std::size_t tableOffset = HeaderSize + glyphCount * charSize;
  if (size < tableOffset) Malformed("the glyphs end early");

  std::map<char32_t, std::size_t> table;
  if (mode & ModeHasTable) {
    table = ReadUnicodeTable(data, size, tableOffset, glyphCount);
  } else {
    // Without a table the glyphs stand in code point order.
    for (std::size_t g = 0; g < glyphCount; ++g) table.emplace(static_cast<char32_t>(g), g);
  }
  auto find = [&table](char32_t cp) -> const std::size_t* {
    const auto it = table.find(cp);
    return it == table.end() ? nullptr : &it->second;
  };
  const std::size_t* fallback = find(Replacement);
  if (fallback == nullptr) fallback = find(U'?');

  FixedFont font;
  for (int c = 0x20; c < 256; ++c) {
    const std::size_t* glyph = find(Cp1252CodePoint(static_cast<unsigned char>(c)));
    if (glyph == nullptr) glyph = fallback;
    if (glyph == nullptr) continue;  // a font with neither: the byte draws a blank cell
    const std::uint8_t* rows = data + HeaderSize + *glyph * charSize;
    std::copy(rows, rows + FixedCellHeight, font.Glyphs_[static_cast<std::size_t>(c)].begin());
  }
  return font;
}

const FixedFont& FixedFont::Shipped() {
  static const FixedFont font = FromPsf(FixedFontData, FixedFontDataSize);
  return font;
}

}  // namespace velmora

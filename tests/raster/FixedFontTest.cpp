// The fixed font: the shipped glyphs behind Windows-1252 bytes, and the PSF1 reader's mapping.
#include "raster/FixedFont.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace velmora {
namespace {

using Rows = std::array<std::uint8_t, FixedCellHeight>;

// Collects all rows of one glyph into an array, so that a single comparison covers the whole cell.
Rows GlyphOf(const FixedFont& font, unsigned char c) {
  Rows rows{};
  for (int r = 0; r < FixedCellHeight; ++r) rows[static_cast<std::size_t>(r)] = font.Row(c, r);
  return rows;
}

struct ShippedCase {
  const char* Name;
  unsigned char Byte;
  Rows Expected;
};

void PrintTo(const ShippedCase& c, std::ostream* os) { *os << c.Name; }

// Rows as they stand in resources/Lat15-Fixed15.psf.
constexpr Rows GlyphA = {0x00, 0x00, 0x08, 0x14, 0x22, 0x41, 0x41, 0x41,
                         0x7f, 0x41, 0x41, 0x41, 0x00, 0x00, 0x00};
constexpr Rows GlyphF = {0x00, 0x00, 0x7f, 0x20, 0x20, 0x20, 0x3c, 0x20,
                         0x20, 0x20, 0x20, 0x20, 0x00, 0x00, 0x00};
constexpr Rows GlyphOrdinal = {0x00, 0x00, 0x38, 0x44, 0x44, 0x38, 0x00, 0x7c,
                               0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
constexpr Rows GlyphEuro = {0x00, 0x00, 0x00, 0x0e, 0x11, 0x20, 0x7c, 0x20,
                            0x7c, 0x20, 0x11, 0x0e, 0x00, 0x00, 0x00};
constexpr Rows GlyphReplacement = {0x00, 0x08, 0x1c, 0x1c, 0x3e, 0x3e, 0x7f, 0x3e,
                                   0x3e, 0x1c, 0x1c, 0x08, 0x00, 0x00, 0x00};
// Value-initialised, so every row is zero.
constexpr Rows Blank{};

// Each entry takes a different route through the mapping. An unassigned byte such as 0x81 shows
// the replacement glyph, while a control byte such as 0x07 shows nothing.
const ShippedCase ShippedCases[] = {
    {"A", 'A', GlyphA},
    {"F", 'F', GlyphF},
    {"MasculineOrdinal", 0xBA, GlyphOrdinal},  // the diminished-seventh sign of chord names
    {"EuroFromCp1252", 0x80, GlyphEuro},       // 0x80 is U+20AC, not Latin-1's C1 control
    {"UnassignedByte", 0x81, GlyphReplacement},
    {"Space", ' ', Blank},
    {"ControlByte", 0x07, Blank},
};

class ShippedFont : public ::testing::TestWithParam<ShippedCase> {};

TEST_P(ShippedFont, MapsTheByteToItsGlyph) {
  EXPECT_EQ(GlyphOf(FixedFont::Shipped(), GetParam().Byte), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Glyphs, ShippedFont, ::testing::ValuesIn(ShippedCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Compares the two glyphs directly, so a font that draws both signs alike fails even if the
// expected rows above are changed to match it.
TEST(ShippedFontTest, OrdinalIsNotTheLetterO) {
  EXPECT_NE(GlyphOf(FixedFont::Shipped(), 0xBA), GlyphOf(FixedFont::Shipped(), 'o'));
}

// A synthetic 256-glyph PSF1 font whose glyph g has every row equal to g, so a row read back
// names the glyph a byte was mapped to.
class PsfBuilder {
 public:
  explicit PsfBuilder(bool withTable = true) : Entries_(256) {
    // The PSF1 header: two magic bytes, the mode, where 0x02 announces a Unicode table, and the
    // glyph height. With 256 glyphs of 15 rows, header and glyphs take 4 + 3840 = 3844 bytes.
    Bytes_ = {0x36, 0x04, static_cast<std::uint8_t>(withTable ? 0x02 : 0x00), FixedCellHeight};
    for (int g = 0; g < 256; ++g) Bytes_.insert(Bytes_.end(), FixedCellHeight, static_cast<std::uint8_t>(g));
    WithTable_ = withTable;
  }
  // Replaces the glyph's whole entry list, so a second call for the same glyph drops the first.
  // Returns the builder for chaining.
  PsfBuilder& Map(int glyph, std::vector<std::uint16_t> entries) {
    Entries_[static_cast<std::size_t>(glyph)] = std::move(entries);
    return *this;
  }
  std::vector<std::uint8_t> Build() const {
    std::vector<std::uint8_t> out = Bytes_;
    if (!WithTable_) return out;
    // Glyphs without entries still get their 0xFFFF terminator, because a list belongs to a glyph
    // purely by its position in the table.
    for (const auto& entries : Entries_) {
      for (std::uint16_t v : entries) Put(out, v);
      Put(out, 0xFFFF);
    }
    return out;
  }

 private:
  static void Put(std::vector<std::uint8_t>& out, std::uint16_t v) {
    // PSF1 stores table values with the low byte first.
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
  }
  std::vector<std::uint8_t> Bytes_;
  std::vector<std::vector<std::uint16_t>> Entries_;
  bool WithTable_ = true;
};

// Meaningful just for PsfBuilder fonts, where row 0 equals the glyph number. A result of 0 can
// mean glyph 0 or a blank cell, which look the same.
int GlyphIndex(const FixedFont& font, unsigned char c) { return font.Row(c, 0); }

// Callers pass temporary vectors and use the font afterwards, so the font must keep its own copy
// of the rows.
FixedFont Read(const std::vector<std::uint8_t>& bytes) {
  return FixedFont::FromPsf(bytes.data(), bytes.size());
}

// Byte 0x80 becomes U+20AC, which glyphs 70 and 71 both claim, and the first wins. The 0xFFFE
// entry starts a sequence, so 'C' has no glyph of its own and falls to glyph 7, mapped to U+FFFD.
// Byte 0x01 stays blank although glyph 1 claims it.
TEST(PsfReaderTest, MapsThroughCp1252AndTheUnicodeTable) {
  const FixedFont font = Read(PsfBuilder()
                                  .Map(65, {'A'})
                                  .Map(66, {'B', 0xFFFE, 'C', 0x0301})  // "C" only in a sequence
                                  .Map(70, {0x20AC})
                                  .Map(71, {0x20AC})  // a later glyph does not take it over
                                  .Map(7, {0xFFFD})
                                  .Map(63, {'?'})
                                  .Map(1, {0x01})
                                  .Build());
  EXPECT_EQ(GlyphIndex(font, 'A'), 65);
  EXPECT_EQ(GlyphIndex(font, 'B'), 66);
  EXPECT_EQ(GlyphIndex(font, 0x80), 70);
  EXPECT_EQ(GlyphIndex(font, 'C'), 7) << "sequences must not map single code points";
  EXPECT_EQ(GlyphIndex(font, 0xBA), 7) << "a byte without a glyph takes the replacement glyph";
  EXPECT_EQ(GlyphIndex(font, 0x01), 0) << "control bytes stay blank";
}

// Neither font maps U+FFFD. The first falls back to glyph 63 for '?', and the second, lacking that
// too, gives blank rows.
TEST(PsfReaderTest, FallsBackToQuestionMarkThenBlank) {
  EXPECT_EQ(GlyphIndex(Read(PsfBuilder().Map(65, {'A'}).Map(63, {'?'}).Build()), 'Z'), 63);
  EXPECT_EQ(GlyphIndex(Read(PsfBuilder().Map(65, {'A'}).Build()), 'Z'), 0);
}

// The byte still goes through Windows-1252 first: 0xE9 is U+00E9 and picks glyph 233, but 0x80
// becomes 8364, past glyph 255. U+FFFD is out of range as well, which leaves '?'.
TEST(PsfReaderTest, WithoutATableGlyphsStandInCodePointOrder) {
  const FixedFont font = Read(PsfBuilder(false).Build());
  EXPECT_EQ(GlyphIndex(font, 'A'), 'A');
  EXPECT_EQ(GlyphIndex(font, 0xE9), 0xE9);
  EXPECT_EQ(GlyphIndex(font, 0x80), '?') << "U+20AC lies beyond the 256 glyphs";
}

// Each bad file is the good one with a single change, and the last check shows that the unchanged
// file is accepted, so a rejection comes from that change.
TEST(PsfReaderTest, RejectsMalformedFiles) {
  const std::vector<std::uint8_t> good = PsfBuilder().Map(65, {'A'}).Build();
  std::vector<std::uint8_t> badMagic = good;
  badMagic[0] = 0x72;
  std::vector<std::uint8_t> tallGlyphs = good;
  // The file has 4358 bytes, more than the 4100 that a header and 256 glyphs of 16 rows need, so a
  // length check on the glyphs alone would not reject it.
  tallGlyphs[3] = 16;
  const std::vector<std::uint8_t> shortGlyphs(good.begin(),
                                              good.begin() + 4 + std::ptrdiff_t{100} * FixedCellHeight);
  // Dropping three bytes removes the terminator of glyph 255 and half of the one for glyph 254.
  const std::vector<std::uint8_t> shortTable(good.begin(), good.end() - 3);
  const std::vector<std::uint8_t> tooShort(good.begin(), good.begin() + 2);
  const std::vector<std::uint8_t>* malformed[] = {&badMagic, &tallGlyphs, &shortGlyphs, &shortTable,
                                                  &tooShort};
  for (const auto* bytes : malformed) {
    EXPECT_THROW(Read(*bytes), std::invalid_argument) << "file of " << bytes->size() << " bytes";
  }
  EXPECT_NO_THROW(Read(good));
}

}  // namespace
}  // namespace velmora

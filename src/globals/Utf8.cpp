// Walking and cutting UTF-8.
#include "globals/Utf8.h"

#include <algorithm>

namespace velmora {

// Decodes UTF-8 strictly, and repairs, measures, cuts and converts text. ValidUtf8 and Utf8Width
// step by the Length that Utf8At gives and, where it gives nothing, by one byte, so their loops
// always end. Utf8CutAt and the two UTF-16 conversions look only at lead and continuation bits, so
// their results fall on whole characters only in valid text.
std::optional<Utf8Char> Utf8At(std::string_view text, std::size_t i) {
  if (i >= text.size()) return std::nullopt;
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) return Utf8Char{lead, 1};
  std::size_t length = 0;
  char32_t cp = 0;
  // C0 and C1 could only start overlong forms, so two-byte leads begin at C2.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, cp = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, cp = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, cp = lead & 0x07;
  } else {
    return std::nullopt;
  }
  if (i + length > text.size()) return std::nullopt;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return std::nullopt;
    cp = cp << 6 | (byte(i + k) & 0x3F);
  }
  // The least code point that needs this length: E0 80 80 decodes to 0, under 0x800, and is
  // refused as overlong.
  const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
  // F4 90 80 80 gives 0x110000, so the lead's range alone does not keep the upper limit.
  if (cp < least || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return std::nullopt;
  return Utf8Char{cp, length};
}

std::string ValidUtf8(std::string_view text, std::string_view replacement) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (const auto c = Utf8At(text, i)) {
      out.append(text, i, c->Length);
      i += c->Length;
    } else {
      // One replacement for each bad byte: a three-byte character without its last byte gives two.
      out += replacement;
      ++i;
    }
  }
  return out;
}

std::size_t Utf8CutAt(std::string_view text, std::size_t most) {
  if (text.size() <= most) return text.size();
  // The byte at the cut is the first one left out; while it continues a character, the cut moves
  // back to the lead, so that character is dropped whole.
  std::size_t cut = most;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return cut;
}

namespace {

bool Wide(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0x33FF) ||
         (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
         (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
         (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

bool Combining(char32_t c) {
  return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
         (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F) || c == 0x200B || c == 0x200D ||
         c == 0xFE0F;
}

}  // namespace

int Utf8CharWidth(char32_t codePoint) { return Combining(codePoint) ? 0 : Wide(codePoint) ? 2 : 1; }

int Utf8Width(std::string_view text) {
  int width = 0;
  for (std::size_t i = 0; i < text.size();) {
    const auto c = Utf8At(text, i);
    if (!c) {
      ++width;
      ++i;
      continue;
    }
    width += Utf8CharWidth(c->CodePoint);
    i += c->Length;
  }
  return width;
}

std::string Utf8Of(char32_t cp) {
  std::string out;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return out;
}

namespace {

// The UTF-16 units of the character whose lead byte this is; none for a continuation byte.
std::size_t UnitsOfLead(unsigned char byte) {
  if ((byte & 0xC0) == 0x80) return 0;
  // Leads from F0 up stand for code points beyond 0xFFFF, which take a surrogate pair.
  return byte >= 0xF0 ? 2 : 1;
}

}  // namespace

std::size_t Utf16Units(std::string_view text, std::size_t offset) {
  offset = std::min(offset, text.size());
  // An offset inside a character goes back to its lead, so that character is not counted.
  while (offset > 0 && offset < text.size() && UnitsOfLead(static_cast<unsigned char>(text[offset])) == 0)
    --offset;
  std::size_t units = 0;
  for (std::size_t i = 0; i < offset; ++i) units += UnitsOfLead(static_cast<unsigned char>(text[i]));
  return units;
}

std::size_t Utf8Offset(std::string_view text, std::size_t units) {
  std::size_t i = 0, counted = 0;
  for (; i < text.size(); ++i) {
    const std::size_t own = UnitsOfLead(static_cast<unsigned char>(text[i]));
    // Continuation bytes add nothing and are passed over after their lead, so i stops at a
    // character's start; units ending inside a surrogate pair stop before that character.
    if (own > 0 && counted + own > units) break;
    counted += own;
  }
  return i;
}

}  // namespace velmora

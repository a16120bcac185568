// The text of a song file's bytes.
#include "songs/SongFileText.h"

#include "globals/Utf8.h"

namespace velmora {

namespace {

// Chooses the decoding by the first two bytes: after a UTF-16 mark the units are rebuilt in that
// byte order and written as UTF-8, otherwise the bytes are copied or refused.
std::string FromUtf16(std::string_view bytes, bool bigEndian) {
  const auto unit = [&](std::size_t i) {
    const auto hi = static_cast<unsigned char>(bytes[bigEndian ? i : i + 1]);
    const auto lo = static_cast<unsigned char>(bytes[bigEndian ? i + 1 : i]);
    return static_cast<char32_t>(hi << 8 | lo);
  };
  constexpr char32_t Replacement = 0xFFFD;
  std::string text;
  text.reserve(bytes.size() / 2);
  for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
    const char32_t u = unit(i);
    if (u >= 0xD800 && u <= 0xDBFF && i + 3 < bytes.size()) {
      const char32_t low = unit(i + 2);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
        text += Utf8Of(0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
        i += 2;
        continue;
      }
    }
    // A lone surrogate uses up one unit only, so the unit after it is still read.
    text += Utf8Of(u >= 0xD800 && u <= 0xDFFF ? Replacement : u);
  }
  if (bytes.size() % 2 != 0) text += Utf8Of(Replacement);
  return text;
}

}  // namespace

std::optional<std::string> SongFileText(std::string_view bytes) {
  if (bytes.starts_with("\xFF\xFE")) return FromUtf16(bytes, false);
  if (bytes.starts_with("\xFE\xFF")) return FromUtf16(bytes, true);
  // Tested after the marks, since plain letters in UTF-16 hold NUL bytes too.
  if (bytes.find('\0') != std::string_view::npos) return std::nullopt;
  return std::string(bytes);
}

}  // namespace velmora

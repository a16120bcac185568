// Windows-1252 text to UTF-8.
#include "globals/Cp1252.h"

#include "globals/Utf8.h"

namespace velmora {

// Maps each byte to a code point and writes that as one to three UTF-8 bytes: U+20AC, for example,
// becomes E2 82 AC.
std::string Cp1252ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    const char32_t cp = Cp1252CodePoint(static_cast<unsigned char>(ch));
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

std::string Utf8ToCp1252(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = lead < 0x80         ? 1
                       : lead >> 5 == 0x6  ? 2
                       : lead >> 4 == 0xE  ? 3
                       : lead >> 3 == 0x1E ? 4
                                           : 0;
    // A byte that cannot lead, or a sequence running past the end, costs one '?' and one byte,
    // which also keeps the reads below in range.
    if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
      out += '?';
      ++i;
      continue;
    }
    // The shifted mask keeps the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for
    // four.
    char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    bool valid = true;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      valid = valid && (next & 0xC0) == 0x80;
      cp = cp << 6 | (next & 0x3F);
    }
    char byte = '?';
    if (valid) {
      // Searches the byte-to-code-point map backwards; a valid character without a match becomes a
      // single '?', however many bytes it had.
      for (int c = 0; c < 256; ++c) {
        if (Cp1252CodePoint(static_cast<unsigned char>(c)) == cp) {
          byte = static_cast<char>(c);
          break;
        }
      }
    }
    out += byte;
    // After a broken sequence only the lead is passed over, so the bytes behind it are tried
    // afresh: E2 41 42 gives "?AB".
    i += valid ? static_cast<std::size_t>(length) : 1;
  }
  return out;
}

std::string Utf8ReadingCp1252(std::string_view bytes, bool* foreign) {
  std::string out;
  out.reserve(bytes.size());
  bool found = false;
  for (std::size_t i = 0; i < bytes.size();) {
    if (const auto c = Utf8At(bytes, i)) {
      out.append(bytes, i, c->Length);
      i += c->Length;
      continue;
    }
    found = true;
    // One byte is converted at a time, so a valid sequence right after it is still recognised. A
    // lone E9 comes out as C3 A9.
    out += Cp1252ToUtf8(bytes.substr(i, 1));
    ++i;
  }
  if (foreign != nullptr) *foreign = found;
  return out;
}

}  // namespace velmora

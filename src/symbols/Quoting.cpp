// Quoting typed words in the symbol reader's messages.
#include "symbols/Quoting.h"

#include <cstdio>

namespace velmora {

std::string QuotedWord(std::string_view word) {
  constexpr std::size_t Most = 64;
  std::size_t cut = word.size();
  // If byte 64 continues a character, the cut moves back to that character's first byte and drops
  // it whole.
  if (cut > Most) {
    cut = Most;
    while (cut > 0 && (static_cast<unsigned char>(word[cut]) & 0xC0) == 0x80) --cut;
  }
  std::string out;
  for (char c : word.substr(0, cut)) {
    // Where char is signed, UTF-8 bytes from 0x80 up would be negative and pass for control bytes.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned>(byte));
      out += hex;
    } else {
      out += c;
    }
  }
  return cut < word.size() ? out + "..." : out;
}

}  // namespace velmora

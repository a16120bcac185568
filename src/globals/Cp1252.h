// Windows-1252 text (the program's own) to UTF-8, for the edges that need Unicode.
#pragma once

#include <string>
#include <string_view>

namespace velmora {

// The Unicode code point of a Windows-1252 byte; the five unassigned bytes map to themselves
// as C1 controls, so no byte is lost.
char32_t Cp1252CodePoint(unsigned char c);
std::string Cp1252ToUtf8(std::string_view text);

}  // namespace velmora

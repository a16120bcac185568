// Text of ASCII words as the readers of typed text compare and split it: letters in either case,
// words between blanks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The text with the ASCII letters A..Z in lower case; every other byte as it is.
std::string AsciiLower(std::string_view text);

// Whether the two texts differ at most in the case of ASCII letters.
bool SameIgnoringCase(std::string_view a, std::string_view b);

// The text without the bytes of `blanks` at either end.
std::string_view Trimmed(std::string_view text, std::string_view blanks = " \t");

// The runs of the text between bytes of `blanks`, in order, none empty.
std::vector<std::string_view> WordsBetween(std::string_view text, std::string_view blanks = " \t");

}  // namespace velmora

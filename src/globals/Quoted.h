// A word the user gave, as a message quotes it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velmora {

// No word is quoted longer than this: a message stays one readable line.
inline constexpr std::size_t MostQuotedBytes = 64;

// The word cut after its first 64 bytes (never inside a UTF-8 character) and then followed by
// "...". The bytes stay as they are: the terminal edge makes them safe.
std::string Shortened(std::string_view word);

// Shortened(word) between two marks.
std::string Quoted(std::string_view word, char mark = '\'');

}  // namespace velmora

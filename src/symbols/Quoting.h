// Words the user typed, as the messages of the symbol reader quote them.
#pragma once

#include <string>
#include <string_view>

namespace velmora {

// At most the word's first 64 bytes (then "..."), never cutting a UTF-8 character, with control
// bytes written as \xHH so a message stays one line.
std::string QuotedWord(std::string_view word);

}  // namespace velmora

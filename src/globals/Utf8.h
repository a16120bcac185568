// UTF-8 as the text beyond chords.cfg is kept (symbols, titles, lyrics, file names): walking it
// character by character and cutting it without splitting one.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

struct Utf8Char {
  char32_t CodePoint = 0;
  std::size_t Length = 0;  // bytes, 1..4
};

// The character at text[i] when a valid, shortest-form UTF-8 sequence of a Unicode scalar value
// starts there; nothing for a stray, overlong, surrogate or truncated sequence.
std::optional<Utf8Char> Utf8At(std::string_view text, std::size_t i);

// text with every byte that is not part of valid UTF-8 replaced by `replacement`.
std::string ValidUtf8(std::string_view text, std::string_view replacement = "\xEF\xBF\xBD");

// The longest prefix of at most `most` bytes that ends on a character boundary.
std::size_t Utf8CutAt(std::string_view text, std::size_t most);

// The width of text in units of an average Latin letter: one for most characters, two for the
// wide East Asian ones (CJK ideographs, kana, Hangul, full-width forms), none for combining marks.
int Utf8Width(std::string_view text);
// The same for one character.
int Utf8CharWidth(char32_t codePoint);

// One code point as UTF-8.
std::string Utf8Of(char32_t codePoint);

// Where a toolkit that counts UTF-16 code units (an editor's cursor) stands in valid UTF-8 text:
// the units before byte `offset`, and the byte where `units` units end (a four-byte character
// is two units). An offset inside a character counts as its start; both stop at the text's end.
std::size_t Utf16Units(std::string_view text, std::size_t offset);
std::size_t Utf8Offset(std::string_view text, std::size_t units);

}  // namespace velmora

// Case and words of ASCII text.
#include "globals/AsciiText.h"

namespace velmora {

// Lowers, compares, trims and splits text byte by byte, whatever the locale; the trimmed text and
// the words are views into the caller's text, which must outlive them.
std::string AsciiLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && AsciiLower(a) == AsciiLower(b);
}

std::string_view Trimmed(std::string_view text, std::string_view blanks) {
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  // Some byte outside blanks exists here, so the second search succeeds: two spaces, "ab" and a
  // space give 2 and 3, a length of 2.
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string_view> WordsBetween(std::string_view text, std::string_view blanks) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && blanks.find(text[i]) != std::string_view::npos) ++i;
    const std::size_t start = i;
    while (i < text.size() && blanks.find(text[i]) == std::string_view::npos) ++i;
    // Blanks at the end of the text leave an empty run.
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

}  // namespace velmora

// Fingerings and finger numbers to and from their one-line text.
#include "fingering/FretsText.h"

#include <vector>

namespace velmora {

namespace {

// Walks from string 6 down to 1, since the arrays are indexed by string number. The fingers flag
// keeps a fret that happens to equal Thumb from being printed as T.
std::string SixTokens(const std::array<int, 7>& values, bool fingers) {
  std::string text;
  for (int s = StringCount; s >= 1; --s) {
    text += values[s] < 0 ? "x" : fingers && values[s] == Thumb ? "T" : std::to_string(values[s]);
    if (s > 1) text += ' ';
  }
  return text;
}

}  // namespace

std::string FretsText(const Position& frets) { return SixTokens(frets, false); }

std::string FingersText(const std::optional<HandShape>& hand) {
  return hand ? SixTokens(hand->Finger, true) : "none";
}

std::optional<Position> ReadFrets(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  for (const char c : text) {
    if (c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n') {
      // Empty words are dropped, so a run of separators such as a comma and a blank counts as one.
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  // The last word has no separator after it to push it.
  if (!word.empty()) words.push_back(word);
  if (words.size() != StringCount) return std::nullopt;
  Position frets{};
  for (int i = 0; i < StringCount; ++i) {
    const std::string& w = words[static_cast<std::size_t>(i)];
    int value = 0;
    if (w == "x" || w == "X" || w == "-1") {
      value = -1;
    } else if (!w.empty() && w.size() <= 2 && w.find_first_not_of("0123456789") == std::string::npos &&
               (w.size() == 1 || w[0] != '0')) {
      // At most two digits get here, so stoi cannot throw or overflow; 07 was already refused for
      // its leading zero.
      value = std::stoi(w);
      if (value > FretCount) return std::nullopt;
    } else {
      return std::nullopt;
    }
    // Word 0 goes to string 6 and word 5 to string 1; the unused [0] stays 0.
    frets[static_cast<std::size_t>(StringCount - i)] = value;
  }
  return frets;
}

}  // namespace velmora

// Finding an entry of a configuration table by the name a user typed.
#pragma once

#include <cstddef>
#include <string>

#include "globals/Cp1252.h"

namespace velmora::cli {

// True when the two names differ at most in the case of ASCII letters.
bool SameNameIgnoringCase(const std::string& a, const std::string& b);
// Whether text ends in `end`, letters in either case (a file name's ".pdf" or ".WAV").
bool EndsWithIgnoringCase(const std::string& text, const std::string& end);

// The slot (1..count) of the entry named text (UTF-8), or 0 for none. An exact name wins over one
// that differs only in case, so two entries that differ only in case can both be reached.
template <typename Table>
int FindByName(const Table& table, int count, const std::string& text) {
  for (bool exact : {true, false}) {
    for (int i = 1; i <= count; ++i) {
      const std::string name = Cp1252ToUtf8(table[static_cast<std::size_t>(i)].Name);
      if (exact ? name == text : SameNameIgnoringCase(name, text)) return i;
    }
  }
  return 0;
}

// The names of entries 1..count in UTF-8, separated by ", ", for a message.
template <typename Table>
std::string NameList(const Table& table, int count) {
  std::string names;
  for (int i = 1; i <= count; ++i) {
    if (i > 1) names += ", ";
    names += Cp1252ToUtf8(table[static_cast<std::size_t>(i)].Name);
  }
  return names;
}

}  // namespace velmora::cli

// Comparing configuration names with typed ones.
#include "cli/ConfigNames.h"

#include <cctype>

namespace velmora::cli {

bool EndsWithIgnoringCase(const std::string& text, const std::string& end) {
  // The size test comes first because the subtraction would wrap around for a text shorter than
  // its ending.
  return text.size() >= end.size() && SameNameIgnoringCase(text.substr(text.size() - end.size()), end);
}

bool SameNameIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // tolower is undefined for negative values, which bytes above 0x7F become where char is
    // signed.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

}  // namespace velmora::cli

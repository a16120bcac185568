// Paper sizes and names.
#include "sheet/Pages.h"

#include <cctype>

namespace velmora {

// Gives a paper's portrait size and reads a paper's name; a name that matches neither paper gives
// nothing.
PaperSize SizeOf(Paper paper) {
  return paper == Paper::Letter ? PaperSize{2159, 2794} : PaperSize{2100, 2970};
}

std::optional<Paper> PaperNamed(std::string_view name) {
  std::string lower;
  // std::tolower is undefined for negative values, hence the cast.
  for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower == "a4") return Paper::A4;
  if (lower == "letter") return Paper::Letter;
  return std::nullopt;
}

}  // namespace velmora

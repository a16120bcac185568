// Reading the fret of --capo.
#include "cli/CapoOption.h"

#include "fingering/RankedFingerings.h"

namespace velmora::cli {

// Only one or two digits reach std::stoi, so it cannot throw; "0" and "+5" both give nothing.
std::optional<int> CapoFret(const std::string& text) {
  if (text.empty() || text.size() > 2 || text.find_first_not_of("0123456789") != std::string::npos) {
    return std::nullopt;
  }
  const int fret = std::stoi(text);
  if (fret < 1 || fret > MaxCapo) return std::nullopt;
  return fret;
}

}  // namespace velmora::cli

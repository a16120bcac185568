// The diagram text written again from its chord diagrams: for a capo
// (no fret beyond the neck above it) and for chord symbols (each diagram named as typed).
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "diagrams/DiagramText.h"

namespace velmora {

// Diagrams From..To-1 of the text are to be called Name (Windows-1252).
struct DiagramNames {
  std::size_t From = 0, To = 0;
  std::string Name;
};

// The symbol as typed in Windows-1252, when that holds every one of its characters.
std::optional<std::string> DiagramNameOf(const std::string& typedSymbol);

// A freshly cleared text in the tuning with the chord diagrams of text written again in order,
// laid out as the diagram commands lay them out: those with a fret above topFret left out, the
// named ones under their new names. With nothing left out or renamed it is text itself.
DiagramText RewrittenDiagrams(const DiagramText& text, const std::array<int, 7>& tuning, int topFret,
                              const std::vector<DiagramNames>& names);

}  // namespace velmora

// Writing a diagram text again, diagram by diagram, with the diagram commands' own layout.
#include "diagrams/DiagramRewrite.h"

#include <algorithm>

#include "diagrams/Diagrams.h"
#include "globals/Cp1252.h"
#include "globals/Globals.h"

namespace velmora {

std::optional<std::string> DiagramNameOf(const std::string& typedSymbol) {
  std::string name = Utf8ToCp1252(typedSymbol);
  if (Cp1252ToUtf8(name) != typedSymbol) return std::nullopt;
  return name;
}

DiagramText RewrittenDiagrams(const DiagramText& text, const std::array<int, 7>& tuning, int topFret,
                              const std::vector<DiagramNames>& names) {
  std::vector<ChordDiagram> diagrams = text.ChordDiagrams();
  for (const DiagramNames& named : names) {
    for (std::size_t i = named.From; i < named.To && i < diagrams.size(); ++i) diagrams[i].Name = named.Name;
  }
  Globals g;  // only the tuning of the header and the line the next diagram goes to
  g.Tuning = tuning;
  DiagramText rewritten;
  ClearDiagrams(g, rewritten);
  for (const ChordDiagram& d : diagrams) {
    if (*std::max_element(d.Frets.begin() + 1, d.Frets.end()) <= topFret) AppendChordDiagram(g, rewritten, d);
  }
  return rewritten;
}

}  // namespace velmora
